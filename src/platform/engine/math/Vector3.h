/*
 * Float triple for positions, directions and scales, with its geometry built up from a few
 * primitives. Dot and sqrMagnitude feed the projections and Angle, while magnitude feeds
 * normalized, Distance and MoveTowards. The methods return new values, and only the compound
 * operators change the vector they are called on.
 */
#pragma once

#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace furrow {

// Left-handed world axes: x right, y up, z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to give a reliable direction.
    Vector3 normalized() const {
        const float length = magnitude();
        return length > 1e-5f ? *this / length : zero();
    }

    // With left-handed axes Cross(right, up) is forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // The order of the arguments matters: swapping a and b negates the result. Parallel
        // vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15, where Lerp stops at 10.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    // Steps towards target by at most maxDelta, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        const Vector3 toTarget = target - current;
        const float distance = toTarget.magnitude();
        // Returning target itself makes arrival exact, free of rounding. The test for 0 matters
        // when maxDelta is negative: without it, equal points would reach the division below.
        if (distance <= maxDelta || distance == 0.0f) return target;
        // From (0, 0, 0) to (10, 0, 0) with maxDelta 3 this gives (3, 0, 0). A negative maxDelta
        // moves away from target.
        return current + toTarget / distance * maxDelta;
    }

    // The part of v along onNormal; zero when onNormal has no length.
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        const float lengthSq = onNormal.sqrMagnitude();
        if (lengthSq < 1e-15f) return zero();
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto
        // (2, 0, 0) is 6 / 4 = 1.5 times (2, 0, 0), which is (3, 0, 0).
        return onNormal * (Dot(v, onNormal) / lengthSq);
    }
    // What is left after removing the part along the normal. A normal of no length removes
    // nothing, so v comes back unchanged.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

    // Unsigned angle in degrees, 0..180; 0 when either vector has no length.
    static float Angle(Vector3 from, Vector3 to) {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the quotient just past 1 for parallel vectors, and acos would then
        // return NaN. For (1, 0, 0) and (1, 1, 0) the cosine is about 0.707, which gives 45
        // degrees.
        const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace furrow
