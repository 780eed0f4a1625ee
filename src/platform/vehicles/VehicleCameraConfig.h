#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

// A vehicle's own chase distances: a combine needs the camera further back
// and higher than a pickup does. The chase camera hands over its values when
// it takes the vehicle.
class VehicleCameraConfig : public Component {
    FURROW_COMPONENT(VehicleCameraConfig)

public:
    float distance = 6;
    float height = 2;

    void ApplyTo(float& chaseDistance, float& chaseHeight) const;
};

}  // namespace furrow
