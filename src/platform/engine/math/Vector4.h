/*
 * Float quadruple with the same value-style arithmetic as the smaller vectors, treating w as an
 * ordinary fourth component in sums, lengths and comparisons. The compound operators rely on the
 * binary ones, and magnitude relies on sqrMagnitude, which is the dot product of the vector with
 * itself.
 */
#pragma once

#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace furrow {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Nothing checks the divisor, so s must not be 0.
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector4&) const = default;

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // All four components, w included, move by the same clamped fraction: t = -1 gives a.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
};

constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

}  // namespace furrow
