#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Collider;
class GameObject;

// Hides a group of stones until the player's vehicle drives into this
// volume; then they stay.
class StoneTrigger : public Component {
    FURROW_COMPONENT(StoneTrigger)

public:
    Ref<GameObject> Stones;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace furrow
