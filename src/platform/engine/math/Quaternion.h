#pragma once

#include "platform/engine/math/Vector3.h"

#include <cmath>

namespace furrow {

// Unit quaternion rotation. Positive angles turn clockwise when looking along the axis
// towards the origin from its positive end in our left-handed axes: a yaw of +90 turns
// forward into right, a pitch of +90 turns forward into down.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Degrees, applied z first, then x, then y (roll, pitch, yaw).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Degrees, each in [0, 360). Inverse of Euler while the pitch stays within +-90.
    Vector3 eulerAngles() const;

    // An axis of no length gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Turns forward onto the given direction, keeping the local up as close to up as it can.
    // A zero direction gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The smallest rotation that turns the direction from onto the direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Quaternion Inverse(Quaternion q);
    // Spherical interpolation the short way round, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Normalized linear interpolation the short way round, t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Degrees between the two orientations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    // Turns from towards to by at most maxDegrees, never past it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    // The identity when there is nothing to normalize.
    Quaternion normalized() const;

    // (a * b) applies b first, then a.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }

    constexpr Vector3 operator*(Vector3 v) const {
        // v + 2w(u x v) + 2u x (u x v), with u the vector part.
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace furrow
