#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class CarController;

// Drives `car` the way the shop's specification bars of vehicle `vehicle`
// promise (top speed, acceleration, grip, braking). Applied when the scene is
// created, before the car first moves.
class ShopVehicleHandling : public Component {
    FURROW_COMPONENT(ShopVehicleHandling)

public:
    Ref<CarController> car;
    int vehicle = 0;  // index into the shop's vehicles

    void Awake() override;
};

}  // namespace furrow
