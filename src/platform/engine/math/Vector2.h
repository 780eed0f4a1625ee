/*
 * Float pair with value-style arithmetic. The compound operators are built on the binary ones, so
 * a change to + also changes +=. Length, distance and normalizing all go through sqrMagnitude,
 * which needs no square root and so stays constexpr.
 */
#pragma once

#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace furrow {

struct Vector2 {
    float x = 0, y = 0;

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Compares exactly, with no tolerance, so results of different calculations rarely match.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to give a reliable direction.
    Vector2 normalized() const {
        const float length = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails this test too and gives
        // zero.
        return length > 1e-5f ? *this / length : zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // From 2 to 6 with t = 0.25 gives 3; t = 1.5 counts as 1.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace furrow
