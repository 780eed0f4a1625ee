#pragma once

namespace furrow {

class CarController;

// How a car drives, in the terms a player reads off a specification panel:
// top speed, the time from standstill to 50 km/h, grip (how sharply it turns
// at speed) and braking. FromBars turns four bar fills in [0, 1] into figures,
// so a fuller bar is always a faster, quicker, grippier or harder-braking car.
struct VehicleHandling {
    float topSpeed = 25;           // km/h
    float zeroToFifty = 5;         // seconds from standstill to 50 km/h (or to the top speed, if lower)
    float grip = 0.5f;             // 0..1
    float brakeDeceleration = 20;  // km/h per second

    static VehicleHandling FromBars(float speedBar, float accelerationBar, float gripBar, float brakingBar);

    // Sets the controller's top speed, pull, steering and brakes so that it
    // drives with these figures.
    void ApplyTo(CarController& car) const;

    // The pull at standstill (km/h per second) that reaches 50 km/h (or the
    // top speed) in zeroToFifty, given how the controller's pull fades towards
    // the top speed.
    float StandstillAcceleration() const;
};

}  // namespace furrow
