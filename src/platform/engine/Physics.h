#pragma once

namespace furrow {

class Engine;
class GameObject;

// Colliders, rigid bodies and the trigger/collision events of each fixed step.
class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}
    Physics(const Physics&) = delete;

    // One fixed step of dt seconds, after every FixedUpdate of that step.
    void Step(float dt);
    // The object (or an ancestor) moved or was re-parented.
    void OnTransformChanged(GameObject& object);

private:
    Engine& engine_;
};

} // namespace furrow
