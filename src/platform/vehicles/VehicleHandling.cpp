/*
 * Turns four bar fills into driving figures and writes those figures into a car controller.
 * FromBars yields a plain value and touches no car; ApplyTo then copies it over, asking
 * StandstillAcceleration for the pull, since the controller takes an acceleration and not a time.
 */
#include "platform/vehicles/VehicleHandling.h"

#include "platform/engine/math/Mathf.h"
#include "platform/vehicles/CarController.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {
// What an empty and a full bar stand for.
constexpr float kTopSpeedEmpty = 60, kTopSpeedFull = 180;
// The empty figure is the larger one, because a fuller bar means fewer seconds: half a bar gives
// 5.5.
constexpr float kZeroToFiftyEmpty = 9, kZeroToFiftyFull = 2;
constexpr float kBrakeEmpty = 20, kBrakeFull = 80;
constexpr float kSteerLowEmpty = 40, kSteerLowFull = 80;
constexpr float kSteerFastEmpty = 12, kSteerFastFull = 48;
constexpr float kSteerFadeKmh = 40;
constexpr float kMeasureKmh = 50;
}  // namespace

VehicleHandling VehicleHandling::FromBars(float speedBar, float accelerationBar, float gripBar, float brakingBar) {
    const auto fill = [](float bar) { return std::clamp(bar, 0.f, 1.f); };
    VehicleHandling h;
    h.topSpeed = Mathf::Lerp(kTopSpeedEmpty, kTopSpeedFull, fill(speedBar));
    h.zeroToFifty = Mathf::Lerp(kZeroToFiftyEmpty, kZeroToFiftyFull, fill(accelerationBar));
    h.grip = fill(gripBar);
    h.brakeDeceleration = Mathf::Lerp(kBrakeEmpty, kBrakeFull, fill(brakingBar));
    return h;
}

float VehicleHandling::StandstillAcceleration() const {
    // The controller pulls a * (1 - fade * v / top): solved for the a that
    // takes zeroToFifty from 0 to the measured speed.
    const float fade = 1 - CarController::kPullAtTopSpeed;
    const float top = std::max(1.f, topSpeed);
    // Staying just below the top speed keeps the logarithm's argument above zero even with a fade
    // of 1: a top speed of 25 aims for 24.75 and leaves 0.01.
    const float target = std::min(kMeasureKmh, 0.99f * top);
    const float seconds = std::max(0.1f, zeroToFifty);
    return -(top / (fade * seconds)) * std::log(1 - fade * target / top);
}

void VehicleHandling::ApplyTo(CarController& car) const {
    car.maxspeed = topSpeed;
    car.acceleration = StandstillAcceleration();
    car.brakeDeceleration = brakeDeceleration;
    car.steerRateLowSpeed = Mathf::Lerp(kSteerLowEmpty, kSteerLowFull, grip);
    car.steerRateFast = Mathf::Lerp(kSteerFastEmpty, kSteerFastFull, grip);
    car.steerFadeSpeed = kSteerFadeKmh;
}

}  // namespace furrow
