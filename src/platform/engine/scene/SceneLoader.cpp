#include "platform/engine/scene/SceneLoader.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneBuilder.h"
#include "platform/engine/scene/SceneReader.h"

#include <memory>

namespace furrow {

namespace {

std::optional<ScenePopulate> Populate(Engine& engine, std::optional<SceneDescription> scene,
                                      const std::vector<std::string>& errors) {
    for (const std::string& e : errors) engine.log().Error(e);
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
    std::vector<std::string> errors;
    auto scene = SceneReader::ReadFile(path, engine.Service<PrefabLibrary>().Lookup(), errors);
    return Populate(engine, std::move(scene), errors);
}

std::optional<ScenePopulate> PrepareSceneText(Engine& engine, std::string_view text, const std::string& file) {
    std::vector<std::string> errors;
    auto scene = SceneReader::Read(text, file, engine.Service<PrefabLibrary>().Lookup(), errors);
    return Populate(engine, std::move(scene), errors);
}

}  // namespace furrow
