#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

// Moves and turns its object at a steady rate in its own (local) frame while
// enabled, in game time: the harvester's reel spins with it, and stops with
// the game when it is paused.
class MoveAndRotate : public Component {
    FURROW_COMPONENT(MoveAndRotate)

public:
    Vector3 moveUnitsPerSecond;
    Vector3 rotateDegreesPerSecond;

    void Update() override;
};

}  // namespace furrow
