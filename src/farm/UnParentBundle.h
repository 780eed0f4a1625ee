#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Rigidbody;

// On a bale the baler spawned: at the end of its eject animation the bale
// leaves the baler, falls under a physics body for 3 s of game time, then
// lies still where it landed.
class UnParentBundle : public Component {
    FURROW_COMPONENT(UnParentBundle)

public:
    static constexpr Vector3 kDroppedScale{3.5f, 1.7f, 1.0f};
    static constexpr float kFallSeconds = 3;

    // Bound to the end of the eject animation (an animation event).
    void Unparent();

private:
    void Settle();

    Ref<Rigidbody> fallingBody_;
};

}  // namespace furrow
