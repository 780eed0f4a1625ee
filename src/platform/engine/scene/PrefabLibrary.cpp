/*
 * Keeps two name tables of shared, read-only prefab descriptions and builds copies from them. Find
 * searches the scene's table before the library's, and Lookup hands that same search to the scene
 * reader as a function. LoadDirectory fills the library table through Add, while SetScenePrefabs
 * replaces the scene's table as a whole.
 */
#include "platform/engine/scene/PrefabLibrary.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/SceneBuilder.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <filesystem>

namespace furrow {

std::size_t PrefabLibrary::LoadDirectory(const std::string& directory) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        engine_.log().Error("Prefabs: " + directory + " cannot be read: " + ec.message());
        return 0;
    }
    // A directory is listed in no particular order; sorting gives the same load and log order on
    // every run.
    std::sort(files.begin(), files.end());
    std::size_t added = 0;
    for (const auto& path : files) {
        const Expected<std::string> text = ReadTextFile(path.string());
        if (!text) {
            engine_.log().Error("Prefabs: " + Quoted(path.string()) + " " + text.error());
            continue;
        }
        // The stem names the prefab: "Plough.json" becomes "Plough".
        auto prefab = SceneReader::ReadPrefab(*text, path.string(), path.stem().string());
        for (const std::string& e : prefab.faults()) engine_.log().Error(e);
        if (prefab) Add(std::make_shared<const PrefabDescription>(std::move(*prefab))), ++added;
    }
    return added;
}

void PrefabLibrary::Add(std::shared_ptr<const PrefabDescription> prefab) {
    // A second prefab of the same name replaces the first in the table.
    const std::string name = prefab->name;
    library_[name] = std::move(prefab);
}

void PrefabLibrary::SetScenePrefabs(std::map<std::string, std::shared_ptr<const PrefabDescription>> prefabs) {
    scene_ = Table(prefabs.begin(), prefabs.end());
}

const PrefabDescription* PrefabLibrary::Find(std::string_view name) const {
    if (auto it = scene_.find(name); it != scene_.end()) return it->second.get();
    if (auto it = library_.find(name); it != library_.end()) return it->second.get();
    return nullptr;
}

SceneReader::PrefabLookup PrefabLibrary::Lookup() const {
    // The function keeps a pointer to this library, so it must not outlive it, and it sees later
    // changes to both tables.
    return [this](std::string_view name) { return Find(name); };
}

GameObject* PrefabLibrary::Instantiate(std::string_view name, Transform* parent) {
    const PrefabDescription* prefab = Find(name);
    if (!prefab) {
        engine_.log().Error("Instantiate: there is no prefab named " + Quoted(name));
        return nullptr;
    }
    Engine::ConstructionScope scope(engine_);
    return &SceneBuilder(engine_, *this).BuildPrefab(*prefab, parent);
}

GameObject* PrefabLibrary::Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation,
                                       Transform* parent) {
    // This scope stays open around the inner Instantiate and its own scope, so the copy is already
    // in position when it wakes.
    Engine::ConstructionScope scope(engine_);
    GameObject* copy = Instantiate(name, parent);
    if (copy) copy->transform().SetPositionAndRotation(position, rotation);
    return copy;
}

}  // namespace furrow
