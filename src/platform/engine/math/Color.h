#pragma once

#include "platform/engine/math/Mathf.h"

#include <cstdint>

namespace furrow {

struct Color32;

// Linear RGBA, components nominally 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // A warm yellow that reads better on screen than pure (1, 1, 0).
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Component-wise tint.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Mathf::Clamp01(t); }

    // Each component clamped to 0..1 and rounded to the nearest of 0..255.
    constexpr operator Color32() const;
};

constexpr Color operator*(float s, Color c) { return c * s; }

// Four bytes per colour, as textures and saved colours hold them.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color32&) const = default;

    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

constexpr Color::operator Color32() const {
    const auto toByte = [](float component) {
        return static_cast<std::uint8_t>(Mathf::Clamp01(component) * 255.0f + 0.5f);
    };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

}  // namespace furrow
