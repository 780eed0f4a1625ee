/*
 * Turns the shop's bars for one vehicle into handling values and applies them to the car as the
 * component wakes. A missing car or an index outside the table ends the work early with a log
 * line, and the car stays as it was.
 */
#include "driving/ShopVehicleHandling.h"

#include "core/VehicleBars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/VehicleHandling.h"
#include "session/FuelSystem.h"

#include <string>

namespace furrow {

void ShopVehicleHandling::Awake() {
    CarController* driven = car.get();
    if (driven == nullptr) {
        log().Info("ShopVehicleHandling: " + gameObject().name() + " names no car to set up");
        return;
    }
    // The sign is tested before the index is cast to an unsigned type, where -1 would become a
    // huge number.
    if (vehicle < 0 || vehicle >= int(kShopVehicleBars.size())) {
        log().Info("ShopVehicleHandling: vehicle " + std::to_string(vehicle) + " is not one of the shop's " +
                   std::to_string(kShopVehicleBars.size()) + "; " + driven->gameObject().name() +
                   " keeps its handling");
        return;
    }
    const VehicleBars& bars = kShopVehicleBars[std::size_t(vehicle)];
    const VehicleHandling handling =
        VehicleHandling::FromBars(bars.topSpeed, bars.acceleration, bars.grip, bars.braking);
    // Applied before the tank is updated, so car and tank both take their top speed from the same
    // handling.
    handling.ApplyTo(*driven);
    // The fuel system holds a car with fuel to its own top speed.
    if (FuelSystem* tank = driven->gameObject().GetComponent<FuelSystem>()) tank->topSpeedWithFuel = handling.topSpeed;
}

FURROW_REGISTER(ShopVehicleHandling, [](auto& t) {
    t.Field("car", &ShopVehicleHandling::car);
    t.Field("vehicle", &ShopVehicleHandling::vehicle);
});

}  // namespace furrow
