#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class MobileButtonPanel;
class Rigidbody;

// Arcade driving for a heavy farm machine on the ground plane. It reads the
// on-screen drive controls (when they steer this car) and the keyboard
// (W/A/S/D and the arrows) while `canControl` is set, and moves the rigid body
// on its object every fixed step: throttle pulls up to the top speed, brake
// and reverse share the back pedal, steering is sharper at low speed, and a
// released pedal lets the machine roll to a stop.
class CarController : public Component {
    FURROW_COMPONENT(CarController)

public:
    // The pull falls to this share of `acceleration` at the top speed.
    static constexpr float kPullAtTopSpeed = 0.4f;

    // Speeds are km/h, accelerations km/h per second.
    float maxspeed = 25;  // top speed forward; 0 holds the machine still
    float maxReverseSpeed = 8;
    float acceleration = 10;  // at standstill; falls off towards the top speed
    float brakeDeceleration = 20;
    float rollingDeceleration = 5;
    float handbrakeDeceleration = 30;
    float steerRateLowSpeed = 60;  // degrees of yaw per second at walking pace
    float steerRateFast = 20;      // degrees of yaw per second from steerFadeSpeed up
    float steerFadeSpeed = 25;
    bool canControl = true;

    // Signed speed along the machine's forward axis, km/h (negative reversing).
    float signedSpeed() const { return speed_; }
    // Speed over the ground, km/h.
    float speed() const;

    // The machine no longer takes input; a frozen one is also made kinematic
    // and stopped where it stands (parked machines, a hitched tractor).
    void Freeze(bool frozen);
    bool frozen() const;

    // Driver input of the last fixed step: throttle and brake in [0, 1],
    // steering in [-1, 1] (right positive).
    float throttleInput() const { return throttle_; }
    float brakeInput() const { return brake_; }
    float steerInput() const { return steer_; }
    bool handbrakeInput() const { return handbrake_; }

    void Start() override;
    void FixedUpdate() override;

private:
    void ReadInput();
    void Drive(float dt);

    Ref<Rigidbody> body_;
    Ref<MobileButtonPanel> panel_;
    float speed_ = 0;
    float throttle_ = 0, brake_ = 0, steer_ = 0;
    bool handbrake_ = false;
};

}  // namespace furrow
