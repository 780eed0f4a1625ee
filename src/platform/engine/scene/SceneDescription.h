#pragma once

#include "platform/engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace furrow {

class FieldInfo;
class TypeInfo;

// What a scene or prefab file says, checked and ready to build. Values left
// out of the file are left out here too (a writer writes nothing for them).

struct ComponentDescription {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    // Field values as the file writes them, in file order; references are
    // file ids, resolved when the objects exist.
    std::vector<std::pair<const FieldInfo*, nlohmann::json>> fields;
};

// A field setting for one component of a prefab copy, written on the instance
// in the scene: `object` is a path of names below the copy's root ("" for the
// root itself), and references are ids of the scene.
struct PrefabOverride {
    std::string object;
    ComponentDescription component;
};

struct ObjectDescription {
    std::int64_t id = 0;
    // For an instance of a prefab these override the prefab's root; for a
    // plain object, absent means the default (name "GameObject", tag
    // "Untagged", active, identity transform).
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<std::string> layer;  // a name of PhysicsLayers
    std::optional<bool> active;
    bool persistent = false;
    std::optional<std::int64_t> parent;
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;  // Euler degrees
    std::optional<Vector3> scale;
    std::string prefab;  // empty: a plain object with these components
    std::vector<ComponentDescription> components;
    std::vector<PrefabOverride> overrides;  // an instance of a prefab only
    // Scene ids given to parts of a prefab copy (path below the root, id), so
    // that scene references and buttons can point at them.
    std::vector<std::pair<std::string, std::int64_t>> partIds;
};

// Copies of a prefab laid out on the x/z plane: count[0] along x, count[1]
// along z, starting at `origin` (local to the parent).
struct GridDescription {
    std::string prefab;
    Vector3 origin;
    int count[2] = {0, 0};
    float spacing[2] = {1, 1};
    std::optional<std::int64_t> parent;
    std::optional<std::string> name;  // else the prefab's name
    std::optional<std::string> tag;   // else the prefab's tag: one item prefab serves every field
};

// A prefab: its first object is the root, the rest descend from it.
struct PrefabDescription {
    std::string name;
    std::vector<ObjectDescription> objects;
};

struct SceneDescription {
    // Objects and grids in file order: the order objects are created and wake.
    std::vector<std::variant<ObjectDescription, GridDescription>> entries;
    std::map<std::string, std::shared_ptr<const PrefabDescription>> prefabs;
};

} // namespace furrow
