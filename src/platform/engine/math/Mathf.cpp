/*
 * Implements the damped spring step, using a rational approximation of the exponential decay and
 * returning the new position while updating the caller's velocity.
 */
#include "platform/engine/math/Mathf.h"

namespace furrow {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Written as a negation so that a NaN deltaTime also returns early.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // Cheap, accurate stand-in for exp(-omega * deltaTime).
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Caps the speed by limiting the distance the spring sees: maxSpeed 10 with smoothTime 0.5
    // allows a gap of 5 at most.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;

    // Never overshoot the real target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

}  // namespace furrow
