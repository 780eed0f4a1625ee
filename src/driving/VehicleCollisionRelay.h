#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Velk_Camera;

// Hands a vehicle's collisions to the chase camera, which kicks on a hard
// knock. The camera adds one to the vehicle it takes; a vehicle the camera no
// longer follows keeps its relay but passes nothing on.
class VehicleCollisionRelay : public Component {
    FURROW_COMPONENT(VehicleCollisionRelay)

public:
    Ref<Velk_Camera> chaseCamera;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace furrow
