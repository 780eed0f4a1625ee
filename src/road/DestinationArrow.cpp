/*
 * Keeps the arrow above the chase camera's vehicle and turns it to the target each frame. With no
 * vehicle or no target it is left as it was.
 */
#include "road/DestinationArrow.h"

#include "driving/Velk_Camera.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void DestinationArrow::LateUpdate() {
    const Velk_Camera* camera = chase.get();
    const GameObject* car = camera != nullptr ? camera->playerCar.get() : nullptr;
    const GameObject* goal = target.get();
    if (car == nullptr || goal == nullptr) return;
    const Vector3 from = car->transform().position();
    Vector3 toward = goal->transform().position() - from;
    // Height is dropped, so the arrow stays level and hideWithin measures ground distance only.
    toward.y = 0;
    const bool show = toward.magnitude() > hideWithin;
    // Only the children are switched; the arrow's own object stays active and can show them again.
    for (Transform* child : transform().children())
        if (child->gameObject().activeSelf() != show) child->gameObject().SetActive(show);
    transform().SetPosition(from + Vector3::up() * height);
    if (show) transform().SetRotation(Quaternion::LookRotation(toward.normalized()));
}

FURROW_REGISTER(DestinationArrow, [](auto& t) {
    t.Field("chase", &DestinationArrow::chase);
    t.Field("target", &DestinationArrow::target);
    t.Field("height", &DestinationArrow::height);
    t.Field("hideWithin", &DestinationArrow::hideWithin);
});

}  // namespace furrow
