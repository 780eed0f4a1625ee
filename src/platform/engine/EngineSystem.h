#pragma once

namespace furrow {

class GameObject;

// A part of the run that lives in its own folder (physics, scenes) and that
// the engine drives from its frame without knowing its type: the folder
// builds on the engine, never the other way round.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // One fixed step of dt seconds, after every FixedUpdate of that step.
    virtual void FixedStep(float /*dt*/) {}
    // The object moved, turned, was scaled or re-parented (its children with it).
    virtual void TransformChanged(GameObject& /*object*/) {}
    // The object has a new parent (sent before TransformChanged), so what its
    // subtree inherits from its ancestors may differ.
    virtual void ParentChanged(GameObject& /*object*/) {}
    // The object's physics layer changed.
    virtual void LayerChanged(GameObject& /*object*/) {}
    // The very end of a frame, after the queued destroys.
    virtual void EndOfFrame() {}
};

}  // namespace furrow
