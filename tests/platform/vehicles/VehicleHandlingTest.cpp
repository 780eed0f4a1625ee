/*
 * Turns four bars into handling values and checks them both as numbers and by driving a car.
 * BarCar applies the handling before the first step, then holds the forward key, and SecondsTo
 * steps the engine until a speed is reached. The measured times and speeds are compared with the
 * values the handling itself promises.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/VehicleHandling.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// A car set up from four bars, driven flat out from standstill on the keyboard.
struct BarCar {
    explicit BarCar(const VehicleHandling& handling) {
        engine.log().SetEcho(false);
        Engine::ConstructionScope scope(engine);
        GameObject& o = engine.CreateObject("Car");
        o.AddComponent<Rigidbody>()->SetUseGravity(false);
        car = o.AddComponent<CarController>();
        handling.ApplyTo(*car);
        // One step passes without input, so the car has been through an update before the key goes
        // down.
        engine.Tick(0.02);
        engine.input().Press(KeyCode::W);
    }
    // Seconds of fixed steps until the car reaches `kmh` (at most a minute).
    double SecondsTo(float kmh) {
        double t = 0;
        while (car->speed() < kmh && t < 60) {
            engine.Tick(0.02);
            t += 0.02;
        }
        return t;
    }
    Engine engine;
    CarController* car = nullptr;
};

TEST(VehicleHandling, FullerBarsMakeAFasterQuickerGrippierHarderBrakingCar) {
    const VehicleHandling empty = VehicleHandling::FromBars(0, 0, 0, 0);
    const VehicleHandling half = VehicleHandling::FromBars(0.5f, 0.5f, 0.5f, 0.5f);
    const VehicleHandling full = VehicleHandling::FromBars(1, 1, 1, 1);
    EXPECT_LT(empty.topSpeed, half.topSpeed);
    EXPECT_LT(half.topSpeed, full.topSpeed);
    EXPECT_GT(empty.zeroToFifty, half.zeroToFifty);
    EXPECT_GT(half.zeroToFifty, full.zeroToFifty);
    EXPECT_LT(empty.grip, full.grip);
    EXPECT_LT(empty.brakeDeceleration, full.brakeDeceleration);
    // A bar past full is full.
    EXPECT_FLOAT_EQ(VehicleHandling::FromBars(1.5f, 2, 3, 4).topSpeed, full.topSpeed);
}

TEST(VehicleHandling, TheCarReachesFiftyInItsTimeAndStopsAtItsTopSpeed) {
    for (float bar : {0.f, 0.55f, 0.77f, 0.88f, 1.f}) {
        SCOPED_TRACE(bar);
        const VehicleHandling handling = VehicleHandling::FromBars(bar, bar, bar, bar);
        BarCar drive(handling);
        // The tolerance is two and a half steps, which covers the rounding of the measured time.
        EXPECT_NEAR(drive.SecondsTo(50), handling.zeroToFifty, 0.05);
        // No bar setting is expected to reach 1000 km/h, so this just holds the key for a minute
        // and lets the speed settle at its limit.
        drive.SecondsTo(1000);
        EXPECT_NEAR(drive.car->speed(), handling.topSpeed, 1e-3);
    }
}

TEST(VehicleHandling, GripTurnsTheCarFasterAtSpeed) {
    // These controllers belong to no object or engine, so ApplyTo has to work on the bare
    // component.
    CarController slippery, grippy;
    // The two cars differ in the third bar alone, so any difference in steering comes from grip.
    VehicleHandling::FromBars(0.7f, 0.7f, 0.2f, 0.7f).ApplyTo(slippery);
    VehicleHandling::FromBars(0.7f, 0.7f, 0.9f, 0.7f).ApplyTo(grippy);
    EXPECT_LT(slippery.steerRateFast, grippy.steerRateFast);
    EXPECT_LT(slippery.steerRateLowSpeed, grippy.steerRateLowSpeed);
}

}  // namespace
}  // namespace furrow::test
