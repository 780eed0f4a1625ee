/*
 * Hands a vehicle's own camera distances to whoever asks for them.
 */
#include "platform/vehicles/VehicleCameraConfig.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

// Overwrites both arguments, so the caller's earlier values are lost.
void VehicleCameraConfig::ApplyTo(float& chaseDistance, float& chaseHeight) const {
    chaseDistance = distance;
    chaseHeight = height;
}

FURROW_REGISTER(VehicleCameraConfig, [](auto& t) {
    t.Field("distance", &VehicleCameraConfig::distance);
    t.Field("height", &VehicleCameraConfig::height);
});

}  // namespace furrow
