#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow {

class Velk_Camera;

// An arrow floating over the player's vehicle, turned toward the route's
// destination; hidden (its children) once the vehicle is within `hideWithin`.
class DestinationArrow : public Component {
    FURROW_COMPONENT(DestinationArrow)

public:
    Ref<Velk_Camera> chase;  // whose followed vehicle carries the arrow
    Ref<GameObject> target;
    float height = 4.5f;
    float hideWithin = 6;

    void LateUpdate() override;
};

}  // namespace furrow
