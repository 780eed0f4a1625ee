/*
 * Drives a CarController with on-screen buttons and keys in fixed steps of 0.02 s and measures
 * speed, distance and yaw. DrivingYard builds the panel, its five buttons and one car; a test
 * presses a button, calls StepUntil with a condition or a time limit, and compares. Buttons stay
 * pressed until released, so input carries over from one StepUntil to the next. Speeds are in km/h
 * while positions and body velocities are in metres, hence the factor 3.6.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// A machine on flat ground (no gravity needed) and the on-screen controls.
struct DrivingYard {
    DrivingYard() {
        engine.log().SetEcho(false);
        Engine::ConstructionScope scope(engine);
        panel = engine.CreateObject("Controls").AddComponent<MobileButtonPanel>();
        for (DriveControl c : {DriveControl::Gas, DriveControl::Brake, DriveControl::Left, DriveControl::Right,
                               DriveControl::Handbrake}) {
            MobileDriveButton* b = engine.CreateObject(DriveControlName(c)).AddComponent<MobileDriveButton>();
            b->control = c;
            // Stores the button in the panel's field for its control, which is where Button looks
            // it up later through the panel.
            Slot(c) = b;
        }
        car = AddCar("Tractor");
    }
    CarController* AddCar(const std::string& name) {
        Engine::ConstructionScope scope(engine);
        GameObject& o = engine.CreateObject(name);
        o.AddComponent<Rigidbody>()->SetUseGravity(false);
        return o.AddComponent<CarController>();
    }
    Ref<MobileDriveButton>& Slot(DriveControl c) {
        switch (c) {
        case DriveControl::Gas: return panel->gasButton;
        case DriveControl::Brake: return panel->brakeButton;
        case DriveControl::Left: return panel->leftButton;
        case DriveControl::Right: return panel->rightButton;
        // Leaves the switch so that the handbrake return below also serves as the function's final
        // return.
        case DriveControl::Handbrake: break;
        }
        return panel->handbrakeButton;
    }
    MobileDriveButton& Button(DriveControl c) { return *panel->Button(c); }
    // Fixed steps of game time until `done` holds; the seconds it took.
    template <class F>
    double StepUntil(F done, double limit = 60) {
        double t = 0;
        while (!done() && t < limit) {
            engine.Tick(0.02);
            t += 0.02;
        }
        return t;
    }
    Vector3 position() const { return car->transform().position(); }
    float yaw() const { return car->transform().eulerAngles().y; }

    Engine engine;
    MobileButtonPanel* panel = nullptr;
    CarController* car = nullptr;
};

struct CarControllerTest : DrivingYard, ::testing::Test {};

TEST_F(CarControllerTest, FullThrottleReachesTwentyFiveInAFewSecondsAndNoFaster) {
    Button(DriveControl::Gas).Press();
    const double seconds = StepUntil([&] { return car->speed() >= 25 - 1e-3f; });
    // The pull falls off with speed, so the last km/h come slower than the first.
    EXPECT_GT(seconds, 3.0);
    EXPECT_LT(seconds, 4.5);
    // Twenty more seconds at full throttle would expose any creep past the top speed.
    StepUntil([] { return false; }, 20);
    EXPECT_NEAR(car->speed(), 25, 1e-3);
    // The rigid body has to agree with the controller: 25 km/h is about 6.94 m/s.
    EXPECT_NEAR(car->gameObject().GetComponent<Rigidbody>()->velocity().magnitude(), 25 / 3.6f, 1e-3);
}

TEST_F(CarControllerTest, BrakingFromTopSpeedStopsInAFewMetres) {
    Button(DriveControl::Gas).Press();
    StepUntil([&] { return car->speed() >= 25 - 1e-3f; });
    Button(DriveControl::Gas).Release();
    Button(DriveControl::Brake).Press();
    const Vector3 from = position();
    // Stops just above zero because the same pedal reverses once the car stands. From 25 down to
    // 0.5 at 20 km/h per second takes about 1.23 s.
    const double seconds = StepUntil([&] { return car->signedSpeed() <= 0.5f; });
    const float metres = (position() - from).magnitude();
    // 25 km/h at 20 km/h per second: 1.25 s and v^2 / 2a = 4.3 m.
    EXPECT_NEAR(seconds, 1.2, 0.1);
    EXPECT_NEAR(metres, 4.3, 0.3);
}

TEST_F(CarControllerTest, ALetGoPedalRollsToAStop) {
    Button(DriveControl::Gas).Press();
    StepUntil([&] { return car->speed() >= 25 - 1e-3f; });
    Button(DriveControl::Gas).Release();
    const Vector3 from = position();
    const double seconds = StepUntil([&] { return car->speed() == 0; });
    // Losing 25 km/h in 5 s is 5 km/h per second. The average speed is half of 6.94 m/s, so the
    // car rolls about 17.4 m.
    EXPECT_NEAR(seconds, 5, 0.1);
    EXPECT_NEAR((position() - from).magnitude(), 17.4, 0.5);
}

TEST_F(CarControllerTest, TheBackPedalReversesFromStandstillUpToTheReverseLimit) {
    Button(DriveControl::Brake).Press();
    StepUntil([] { return false; }, 5);
    EXPECT_NEAR(car->signedSpeed(), -car->maxReverseSpeed, 1e-3);
    // The car faces +z, so reversing takes z below zero.
    EXPECT_LT(position().z, -5);
}

TEST_F(CarControllerTest, ATopSpeedOfZeroStopsTheMachineDead) {
    Button(DriveControl::Gas).Press();
    StepUntil([&] { return car->speed() >= 20; });
    car->maxspeed = 0;
    // A single step has to be enough. Ordinary braking at 20 km/h per second would take off only
    // 0.4 km/h in that time.
    engine.Tick(0.02);
    const Vector3 at = position();
    EXPECT_EQ(car->speed(), 0);
    // The brake doubles as the reverse pedal, so this checks that a limit of zero holds backwards
    // too.
    Button(DriveControl::Brake).Press();
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(car->speed(), 0);
    EXPECT_FLOAT_EQ((position() - at).magnitude(), 0);
}

TEST_F(CarControllerTest, SteeringBitesHarderAtLowSpeed) {
    auto yawRateAt = [&](float kmh) {
        // Each measurement gets its own yard, so the second speed does not start with the heading
        // and speed left by the first.
        DrivingYard t;
        t.Button(DriveControl::Gas).Press();
        t.StepUntil([&] { return t.car->speed() >= kmh; });
        // Gas is still held here. With both rates at zero it neither speeds the car up nor lets it
        // slow down.
        t.car->acceleration = t.car->rollingDeceleration = 0;  // hold the speed while measuring
        t.Button(DriveControl::Right).Press();
        const float before = t.yaw();
        t.StepUntil([] { return false; }, 0.5);
        // A plain difference works because the car starts at yaw 0 and turns towards larger
        // angles; a turn to the left could wrap round.
        return (t.yaw() - before) / 0.5f;
    };
    const float slow = yawRateAt(5), fast = yawRateAt(25);
    EXPECT_GT(slow, 0);  // right turns the nose clockwise seen from above
    EXPECT_GT(slow, fast * 1.5f);
    // A car at rest must not spin on the spot, however long the steering is held.
    DrivingYard standing;
    standing.Button(DriveControl::Left).Press();
    standing.StepUntil([] { return false; }, 1);
    EXPECT_FLOAT_EQ(standing.yaw(), 0);
}

TEST_F(CarControllerTest, TheKeyboardDrivesToo) {
    engine.input().Press(KeyCode::W);
    StepUntil([] { return false; }, 1);
    EXPECT_GT(car->speed(), 5);
    EXPECT_EQ(car->throttleInput(), 1);
}

TEST_F(CarControllerTest, AMachineThatMayNotBeControlledIgnoresEveryInput) {
    car->canControl = false;
    Button(DriveControl::Gas).Press();
    engine.input().Press(KeyCode::Up);
    StepUntil([] { return false; }, 1);
    EXPECT_EQ(car->speed(), 0);
}

TEST_F(CarControllerTest, TheControlsSteerOnlyTheListedCars) {
    CarController* harvester = AddCar("Harvester");
    // The other tests leave this list alone and their car still answers, so the limit comes from
    // naming a car here.
    panel->controlledCars = {car};
    Button(DriveControl::Gas).Press();
    StepUntil([] { return false; }, 1);
    EXPECT_GT(car->speed(), 5);
    EXPECT_EQ(harvester->speed(), 0);
    // Gas stays pressed, so the harvester picks up speed without a new press. The tractor may
    // still be rolling and is not checked.
    panel->SetControlledCar(*harvester);
    StepUntil([] { return false; }, 1);
    EXPECT_GT(harvester->speed(), 5);
    // The call replaces the list rather than adding to it.
    EXPECT_EQ(panel->controlledCars.size(), 1u);
}

TEST_F(CarControllerTest, AFrozenMachineIsKinematicAndStopsWhereItStands) {
    Button(DriveControl::Gas).Press();
    StepUntil([] { return false; }, 2);
    car->Freeze(true);
    // Taken before any step has run, so even one step of leftover motion would show up as
    // distance.
    const Vector3 at = position();
    StepUntil([] { return false; }, 1);
    EXPECT_TRUE(car->frozen());
    EXPECT_FALSE(car->canControl);
    EXPECT_FLOAT_EQ((position() - at).magnitude(), 0);
    car->Freeze(false);
    StepUntil([] { return false; }, 1);
    // Gas was held throughout, so thawing must give control back as well as motion for the car to
    // drive off again.
    EXPECT_GT(car->speed(), 5);
}

TEST_F(CarControllerTest, AHiddenControlLetsGo) {
    MobileDriveButton& gas = Button(DriveControl::Gas);
    gas.Press();
    gas.gameObject().SetActive(false);
    // No step runs in between, so the release has to happen during deactivation itself.
    EXPECT_FALSE(gas.pressed());
}

}  // namespace
}  // namespace furrow::test
