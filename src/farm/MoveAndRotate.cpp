/*
 * Adds a time-scaled step to the object's local position and rotation in each frame whose game
 * time advances.
 */
#include "farm/MoveAndRotate.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void MoveAndRotate::Update() {
    const float dt = time().deltaTime;
    if (dt == 0) return;
    Transform& t = transform();
    // The step runs along the parent's axes, since local position is measured there; the object's
    // own turning does not bend it.
    t.SetLocalPosition(t.localPosition() + moveUnitsPerSecond * dt);
    t.SetLocalRotation(t.localRotation() * Quaternion::Euler(rotateDegreesPerSecond * dt));
}

FURROW_REGISTER(MoveAndRotate, [](auto& t) {
    t.Field("moveUnitsPerSecond", &MoveAndRotate::moveUnitsPerSecond);
    t.Field("rotateDegreesPerSecond", &MoveAndRotate::rotateDegreesPerSecond);
});

}  // namespace furrow
