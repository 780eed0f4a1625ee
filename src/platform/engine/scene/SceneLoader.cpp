#include "platform/engine/scene/SceneLoader.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneBuilder.h"
#include "platform/engine/scene/SceneReader.h"

#include <memory>

namespace furrow {

namespace {

std::optional<ScenePopulate> Populate(Engine& engine, Expected<SceneDescription, Faults> scene) {
    for (const std::string& e : scene.faults()) engine.log().Error(e);
    if (!scene) return std::nullopt;
    auto description = std::make_shared<const SceneDescription>(std::move(*scene));
    return ScenePopulate([description](Engine& e) {
        auto& prefabs = e.Service<PrefabLibrary>();
        prefabs.SetScenePrefabs(description->prefabs);
        SceneBuilder(e, prefabs).BuildScene(*description);
    });
}

}  // namespace

std::optional<ScenePopulate> PrepareSceneFile(Engine& engine, const std::string& path) {
    return Populate(engine, SceneReader::ReadFile(path, engine.Service<PrefabLibrary>().Lookup()));
}

std::optional<ScenePopulate> PrepareSceneText(Engine& engine, std::string_view text, const std::string& file) {
    return Populate(engine, SceneReader::Read(text, file, engine.Service<PrefabLibrary>().Lookup()));
}

}  // namespace furrow
