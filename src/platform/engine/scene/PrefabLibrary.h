#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/SceneDescription.h"
#include "platform/engine/scene/SceneReader.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace furrow {

class Engine;
class GameObject;
class Transform;

// The prefabs of a run: those of data/prefabs and those the current scene
// defines (which win on a name clash). Reached as engine.Service<PrefabLibrary>().
class PrefabLibrary {
public:
    explicit PrefabLibrary(Engine& engine) : engine_(engine) {}

    // Reads every NAME.json in `directory` as the prefab NAME; a faulty file is
    // logged and skipped. Returns how many were added.
    std::size_t LoadDirectory(const std::string& directory);
    void Add(std::shared_ptr<const PrefabDescription> prefab);
    // The prefabs of the scene being loaded replace those of the previous one.
    void SetScenePrefabs(std::map<std::string, std::shared_ptr<const PrefabDescription>> prefabs);

    const PrefabDescription* Find(std::string_view name) const;
    SceneReader::PrefabLookup Lookup() const;

    // A new copy of the prefab, awake at once (or with the scene, during a
    // load); null with a log line when there is no such prefab.
    GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

private:
    using Table = std::map<std::string, std::shared_ptr<const PrefabDescription>, std::less<>>;
    Engine& engine_;
    Table library_;
    Table scene_;
};

}  // namespace furrow
