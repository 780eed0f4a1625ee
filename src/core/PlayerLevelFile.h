#pragma once

#include "platform/engine/scene/SceneDescription.h"
#include "platform/engine/scene/SceneReader.h"
#include "platform/text/ExpectedFwd.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// A farm level a player made: a file in the levels folder written like a
// level of the shipped farm scenes, one object a line:
//   {"objects": [
//     {"id": 1, "name": "MyField", "components": [{"type": "LevelSetup", "fields": {"Timer": 240, "objective":
//     "..."}}]},
//     {"id": 2, "prefab": "Plough", "parent": 1, "transform": {"position": [0, 0.5, -5.5]}},
//     {"id": 3, "prefab": "Gate", "name": "Crop Gate", "tag": "Crop Gate", "parent": 1, ...},
//     {"id": 4, "name": "Field", "parent": 1, "components": [{"type": "FarmField", "fields": {..., "gate": {"ref":
//     3}}}]},
//     {"grid": {"prefab": "MeadowTuft", "name": "Flower", "tag": "Flower", "parent": 4, ...}}]}
// Its first object is the level's root; its task follows from the implement
// parked in it (none: the harvester's). A file never reaches outside its
// level: only the prefabs and components of a farm level, no prefabs of its
// own, no settings of a prefab's parts, no object that outlives the scene,
// no reference outside the file and no text that looks like a path.
class PlayerLevelFile {
public:
    static constexpr int kLevel = 0;                               // the level index a player's level plays as
    static constexpr const char* kFolderSetting = "paths.levels";  // the setting naming the levels folder
    static constexpr int kMostItems = 5000;  // the largest shipped field has 200; a game stays playable well past it

    struct Task {
        const char* name;
        const char* implement;  // the prefab parked for it; empty: the harvester in the scene
        const char* itemPrefab;
        const char* itemTag;
        const char* gateTag;
        bool delivers;  // the work is brought somewhere afterwards (a mission with a finish)
        // The farm scene it plays in: the one whose tractor hitches its implement.
        const char* scene;
    };
    static const std::vector<Task>& Tasks();
    static const Task* FindTask(std::string_view name);

    // A name for a new level file: a plain file name, without folders or "..".
    static Expected<> CheckName(const std::string& name);
    // A starting level of the task that passes every check.
    static std::string StartingText(const Task& task);

    struct Read {
        std::optional<SceneDescription> scene;  // nothing when it has faults
        const Task* task = nullptr;
        // Each fault is "FILE: JSON path: reason", in file order.
        std::vector<std::string> faults;
        // Where in the file each named object or grid is written (first of a name).
        std::map<std::string, std::string> pathOfName;
    };
    // `file` names it in faults; `library` finds the prefabs it may use.
    static Read FromText(std::string_view text, const std::string& file, const SceneReader::PrefabLookup& library);
    static Read FromFile(const std::string& path, const SceneReader::PrefabLookup& library);

    // The level files of a folder, in name order (none when it is no folder).
    static std::vector<std::string> FilesIn(const std::string& folder);

private:
    class Checker;
    static void Check(std::string_view text, const std::string& file, const SceneReader::PrefabLookup& library,
                      Checker& check, Read& out);
};

}  // namespace furrow
