/*
 * Watches the driven car on each physics step and completes the level once it has stood properly
 * in the bay for long enough. The position is measured along the bay's own axes, so the bay may be
 * turned any way in the scene.
 */
#include "road/ParkingBay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/DrivenCar.h"
#include "session/GamePlayHandlerNew.h"

#include <cmath>
#include <numbers>

namespace furrow {

void ParkingBay::FixedUpdate() {
    if (parked_) return;
    const CarController* car = DrivenCar(engine());
    bool inside = false;
    if (car != nullptr) {
        const Transform& bay = transform();
        const Vector3 offset = car->transform().position() - bay.position();
        const float across = Vector3::Dot(offset, bay.right()), lengthwise = Vector3::Dot(offset, bay.forward());
        // The absolute value accepts a car parked nose first or tail first.
        const float facing = std::fabs(Vector3::Dot(car->transform().forward(), bay.forward()));
        // With the default size and margin the centre may be 1.5 off across and 3.5 lengthwise.
        inside = std::fabs(across) <= size.x / 2 - margin && std::fabs(lengthwise) <= size.y / 2 - margin &&
                 facing >= std::cos(maxAngle * std::numbers::pi_v<float> / 180) && car->speed() < maxSpeed;
    }
    // One step outside the limits starts the count again from zero.
    held_ = inside ? held_ + time().deltaTime : 0;
    if (held_ < holdSeconds) return;
    // Set before the session is told, so the level is completed once only.
    parked_ = true;
    log().Info("Parked in the bay");
    if (GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine())) session->ShowGameComplete();
    else log().Info("ParkingBay: no level session to complete");
}

FURROW_REGISTER(ParkingBay, [](auto& t) {
    t.Field("size", &ParkingBay::size);
    t.Field("margin", &ParkingBay::margin);
    t.Field("maxAngle", &ParkingBay::maxAngle);
    t.Field("maxSpeed", &ParkingBay::maxSpeed);
    t.Field("holdSeconds", &ParkingBay::holdSeconds);
    t.ReadOnly("parked", &ParkingBay::parked);
    t.ReadOnly("held", &ParkingBay::held);
});

}  // namespace furrow
