#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Animation;
class Collider;
class Engine;
class GameObject;
class NavMeshAgent;

// A figure that walks over the ground towards a target point, stops at a
// ramp and leaves when the player's vehicle reaches it. Needs a navigation
// agent and a clip player on its own object.
class TargetDestinationScript : public Component {
    FURROW_COMPONENT(TargetDestinationScript)

public:
    // The first figure created in this run, or null.
    static TargetDestinationScript* instance(Engine& engine);

    Ref<GameObject> targetPos;
    Ref<GameObject> DummyBus;

    // Records DummyBus as the target and walks on (towards the first target:
    // the destination is only given before the first frame).
    void SetDes();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace furrow
