#pragma once

#include "platform/engine/scene/SceneDescription.h"

namespace furrow {

class Engine;
class GameObject;
class PrefabLibrary;
class Transform;

// Builds checked descriptions into an Engine. The caller holds a construction
// scope, so nothing wakes before every object, parent and field is in place.
class SceneBuilder {
public:
    SceneBuilder(Engine& engine, const PrefabLibrary& prefabs) : engine_(engine), prefabs_(prefabs) {}

    // A scene's objects and grids, in file order; references resolved last.
    // Objects and grids the file gives no parent go under `under` (if any).
    void BuildScene(const SceneDescription& scene, Transform* under = nullptr);
    // One copy of a prefab, its references resolved inside the copy.
    GameObject& BuildPrefab(const PrefabDescription& prefab, Transform* parent);

private:
    Engine& engine_;
    const PrefabLibrary& prefabs_;
};

}  // namespace furrow
