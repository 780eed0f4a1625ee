/*
 * Splits a scene load into reading and building. Populate passes on the reader's faults, or wraps
 * the checked description in a function that installs the scene's prefabs and then builds its
 * objects. Nothing in the engine's scene changes until that function is called.
 */
#include "platform/engine/scene/SceneLoader.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneBuilder.h"
#include "platform/engine/scene/SceneReader.h"
#include "platform/text/Expected.h"

#include <memory>

namespace furrow {

namespace {

Expected<ScenePopulate, Faults> Populate(Expected<SceneDescription, Faults> scene) {
    if (!scene) return scene.faults();
    // Shared because std::function may be copied; the copies then use one description.
    auto description = std::make_shared<const SceneDescription>(std::move(*scene));
    return ScenePopulate([description](Engine& e) {
        auto& prefabs = e.Service<PrefabLibrary>();
        // Must precede the build, which finds prefabs by name through this library.
        prefabs.SetScenePrefabs(description->prefabs);
        SceneBuilder(e, prefabs).BuildScene(*description);
    });
}

}  // namespace

Expected<ScenePopulate, Faults> PrepareSceneFile(Engine& engine, const std::string& path) {
    return Populate(SceneReader::ReadFile(path, engine.Service<PrefabLibrary>().Lookup()));
}

Expected<ScenePopulate, Faults> PrepareSceneText(Engine& engine, std::string_view text, const std::string& file) {
    return Populate(SceneReader::Read(text, file, engine.Service<PrefabLibrary>().Lookup()));
}

}  // namespace furrow
