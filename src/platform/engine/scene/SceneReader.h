#pragma once

#include "platform/engine/scene/SceneDescription.h"
#include "platform/text/ExpectedFwd.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// Reads scene and prefab files and checks everything a load relies on before
// anything is built: malformed JSON (with line and column), unknown keys and
// component types, bad fields (unknown name or wrong value), duplicate ids,
// dangling references and parents. Each fault is one line
// "<file>: <JSON path>: <reason>", e.g.
// "menu.json: objects[3].components[1].fields.WaitTime: expected a number, got string".
//
// A scene file:
//   {"prefabs": {"Flower": {"objects": [...]}},
//    "objects": [
//      {"id": 1, "name": "Canvas", "tag": "UI", "active": false, "persistent": true,
//       "parent": 2, "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//       "components": [{"type": "LoadingWait_New", "enabled": false,
//                       "fields": {"WaitTime": 3, "fillImage": {"ref": 4, "component": "Image"}}}]},
//      {"id": 5, "prefab": "Tractor", "name": "Player", "transform": {"position": [4, 0, 0]}},
//      {"grid": {"prefab": "Flower", "origin": [0, 0, 0], "count": [9, 9], "spacing": [2, 2], "parent": 1}}]}
// A prefab file (data/prefabs/NAME.json) is {"objects": [...]}: its first object
// is the root, the others name a parent inside the prefab, and references stay
// inside the prefab.
class SceneReader {
public:
    // Prefabs the file may use without defining them (the prefab library).
    using PrefabLookup = std::function<const PrefabDescription*(std::string_view name)>;

    // The file's faults, each a line, when it has any.
    static Expected<SceneDescription, Faults> Read(std::string_view text, const std::string& file,
                                                   const PrefabLookup& library);
    static Expected<SceneDescription, Faults> ReadFile(const std::string& path, const PrefabLookup& library);
    static Expected<PrefabDescription, Faults> ReadPrefab(std::string_view text, const std::string& file,
                                                          const std::string& name);

    // At most this many faults are listed for one file.
    static constexpr std::size_t kMaxErrors = 20;
    // Grids larger than this are refused.
    static constexpr std::int64_t kMaxGridObjects = 1'000'000;
};

}  // namespace furrow
