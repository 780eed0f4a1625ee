/*
 * Compares the relay's own object with the camera's current player car at each collision, so a
 * relay left on an earlier vehicle stays silent.
 */
#include "driving/VehicleCollisionRelay.h"

#include "driving/Velk_Camera.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void VehicleCollisionRelay::OnCollisionEnter(const Collision& collision) {
    Velk_Camera* camera = chaseCamera.get();
    if (camera != nullptr && camera->_playerCar() == &gameObject()) camera->Collision(collision);
}

FURROW_REGISTER(VehicleCollisionRelay, [](auto& t) { t.Field("chaseCamera", &VehicleCollisionRelay::chaseCamera); });

}  // namespace furrow
