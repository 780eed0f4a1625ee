/*
 * Turns the build list file into entries of the engine's scene list. LoadBuildList reads and
 * checks the whole list first, then loads the prefab directory, and only then clears and refills
 * the scene list. The scene files are not opened here: each entry holds a function that reads its
 * file again on every load.
 */
#include "platform/engine/scene/BuildList.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace furrow {

std::string SceneFilePath(const std::string& dataDir, const std::string& name) {
    return dataDir + "/scenes/" + name + ".json";
}

Expected<> LoadBuildList(Engine& engine, const std::string& dataDir) {
    const std::string path = dataDir + "/scenes/build.json";
    const Expected<nlohmann::json> read = ReadJsonFile(path);
    if (!read) return Fail(Escaped(path) + ": " + read.error() + "; no scenes are known");
    const nlohmann::json& list = *read;
    const auto scenes = list.find("scenes");
    if (scenes == list.end() || !scenes->is_array())
        return Fail(path + ": expected {\"scenes\": [names in build order]}");
    // Collected before anything is registered, because a fault in a later element must return with
    // the earlier build list still in place.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const nlohmann::json& name = (*scenes)[i];
        if (!name.is_string() || name.get_ref<const std::string&>().empty())
            return Fail(path + ": scenes[" + std::to_string(i) + "]: expected a scene name");
        names.push_back(name.get<std::string>());
    }
    const std::string prefabs = dataDir + "/prefabs";
    if (std::filesystem::is_directory(prefabs)) engine.Service<PrefabLibrary>().LoadDirectory(prefabs);
    engine.scenes().ClearBuildList();
    for (const std::string& name : names) {
        const std::string file = SceneFilePath(dataDir, name);
        // The path is captured by value, since the function is kept in the scene list after this
        // loop ends.
        engine.scenes().AddScene(name, [file](Engine& e) { return PrepareSceneFile(e, file); });
    }
    return {};
}

}  // namespace furrow
