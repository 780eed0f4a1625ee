/*
 * Drives a machine from a single signed speed in km/h. Each FixedUpdate runs ReadInput, which
 * turns keys and panel buttons into pedal and steering values, and then Drive, which works out the
 * new speed, turns the machine and sets the body's velocity, or moves the transform when there is
 * no body. Start looks up the body and the panel that both steps use.
 */
#include "platform/vehicles/CarController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/vehicles/MobileButtonPanel.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {
constexpr float kKmhPerMetrePerSecond = 3.6f;
// Below this the back pedal stops braking and starts reversing.
constexpr float kStandstillKmh = 0.5f;
// Steering bites fully from this speed; a standing machine does not turn.
constexpr float kFullSteerKmh = 3;
}  // namespace

float CarController::speed() const { return std::fabs(speed_); }

// Unfreezing gives control back and starts from rest. Without a body only `canControl` and the
// speed change, and frozen() stays false.
void CarController::Freeze(bool frozen) {
    canControl = !frozen;
    speed_ = 0;
    if (Rigidbody* body = body_.get()) {
        body->SetKinematic(frozen);
        body->SetVelocity({});
    }
}

bool CarController::frozen() const {
    const Rigidbody* body = body_.get();
    return body != nullptr && body->isKinematic();
}

void CarController::Start() {
    body_ = gameObject().GetComponent<Rigidbody>();
    panel_ = MobileButtonPanel::Find(engine());
}

void CarController::FixedUpdate() {
    ReadInput();
    Drive(time().deltaTime);
}

void CarController::ReadInput() {
    // Cleared before the control check, so a car that loses control rolls to a stop instead of
    // keeping its last pedals.
    throttle_ = brake_ = steer_ = 0;
    handbrake_ = false;
    if (!canControl) return;
    const Input& keys = engine().input();
    bool gas = keys.GetKey(KeyCode::W) || keys.GetKey(KeyCode::Up);
    bool back = keys.GetKey(KeyCode::S) || keys.GetKey(KeyCode::Down);
    bool left = keys.GetKey(KeyCode::A) || keys.GetKey(KeyCode::Left);
    bool right = keys.GetKey(KeyCode::D) || keys.GetKey(KeyCode::Right);
    bool hand = keys.GetKey(KeyCode::Space);
    // Panel buttons add to the keys: either one is enough to press a control.
    if (const MobileButtonPanel* panel = panel_.get(); panel != nullptr && panel->Steers(*this)) {
        gas = gas || panel->Pressed(DriveControl::Gas);
        back = back || panel->Pressed(DriveControl::Brake);
        left = left || panel->Pressed(DriveControl::Left);
        right = right || panel->Pressed(DriveControl::Right);
        hand = hand || panel->Pressed(DriveControl::Handbrake);
    }
    throttle_ = gas ? 1.f : 0.f;
    brake_ = back ? 1.f : 0.f;
    // Left and right together cancel out: 1 - 1 = 0.
    steer_ = (right ? 1.f : 0.f) - (left ? 1.f : 0.f);
    handbrake_ = hand;
}

void CarController::Drive(float dt) {
    Rigidbody* body = body_.get();
    if (body != nullptr && body->isKinematic()) {
        speed_ = 0;
        return;
    }
    Transform& t = transform();
    if (body != nullptr) {
        // Whatever the last physics step did to the body (a wall) is the speed we continue from.
        const Vector3 v = body->velocity();
        const Vector3 f = t.forward();
        // Only the ground velocity along the forward axis counts, so sideways motion is dropped.
        // On level ground 5 m/s straight ahead gives 18 km/h.
        speed_ = (v.x * f.x + v.z * f.z) * kKmhPerMetrePerSecond;
    }
    const float top = std::max(0.f, maxspeed);
    // Reverse is capped by the forward top speed, so a `maxspeed` of 0 holds the machine in both
    // directions.
    const float reverseTop = std::min(std::max(0.f, maxReverseSpeed), top);

    float v = speed_;
    // Gas is tested before the back pedal and wins when both are pressed. While the machine
    // reverses faster than the standstill speed, gas brakes it first.
    if (throttle_ > 0 && v >= -kStandstillKmh) {
        // At 12.5 of 25 km/h the share is 0.5 and the pull 1 - 0.6 * 0.5 = 0.7 of `acceleration`,
        // or 7 km/h per second by default. A top speed of 0 takes the other branch to avoid
        // dividing by zero.
        const float share = top > 0 ? std::clamp(v / top, 0.f, 1.f) : 1.f;
        v += acceleration * throttle_ * (1 - (1 - kPullAtTopSpeed) * share) * dt;
    } else if (throttle_ > 0) {
        v = Mathf::MoveTowards(v, 0, brakeDeceleration * throttle_ * dt);
    } else if (brake_ > 0 && v > kStandstillKmh) {
        v = Mathf::MoveTowards(v, 0, brakeDeceleration * brake_ * dt);
    } else if (brake_ > 0) {
        v -= acceleration * brake_ * dt;
    } else {
        v = Mathf::MoveTowards(v, 0, rollingDeceleration * dt);
    }
    // Works on top of the pedals. With the default values gas adds at most 10 km/h per second and
    // this takes off up to 30, so a standing machine stays put.
    if (handbrake_) v = Mathf::MoveTowards(v, 0, handbrakeDeceleration * dt);
    speed_ = std::clamp(v, -reverseTop, top);

    if (steer_ != 0 && speed_ != 0) {
        const float share = steerFadeSpeed > 0 ? std::fabs(speed_) / steerFadeSpeed : 1.f;
        // With the default values at 1.5 km/h, the share is 0.06 and the blended rate 57.6, halved
        // because 1.5 is half of the full steering speed: 28.8 degrees per second.
        const float rate =
            Mathf::Lerp(steerRateLowSpeed, steerRateFast, share) * std::min(1.f, std::fabs(speed_) / kFullSteerKmh);
        // The sign turns the yaw round in reverse.
        t.Rotate({0, steer_ * rate * Mathf::Sign(speed_) * dt, 0});
    }

    // Read again after the turn, so that the machine moves along its new heading.
    const Vector3 f = t.forward();
    const float metres = speed_ / kKmhPerMetrePerSecond;
    if (body != nullptr) {
        // The vertical velocity is kept, so that driving does not cancel a fall.
        body->SetVelocity({f.x * metres, body->velocity().y, f.z * metres});
    } else {
        t.Translate({f.x * metres * dt, 0, f.z * metres * dt});
    }
}

FURROW_REGISTER(CarController, [](auto& t) {
    t.Field("maxspeed", &CarController::maxspeed);
    t.Field("maxReverseSpeed", &CarController::maxReverseSpeed);
    t.Field("acceleration", &CarController::acceleration);
    t.Field("brakeDeceleration", &CarController::brakeDeceleration);
    t.Field("rollingDeceleration", &CarController::rollingDeceleration);
    t.Field("handbrakeDeceleration", &CarController::handbrakeDeceleration);
    t.Field("steerRateLowSpeed", &CarController::steerRateLowSpeed);
    t.Field("steerRateFast", &CarController::steerRateFast);
    t.Field("steerFadeSpeed", &CarController::steerFadeSpeed);
    t.Field("canControl", &CarController::canControl);
    t.ReadOnly("speed", &CarController::speed);
});

}  // namespace furrow
