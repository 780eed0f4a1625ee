#pragma once

#include "platform/engine/math/Vector2.h"

namespace furrow {

// Axis-aligned rectangle from its minimum corner (x, y) and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }

    // The minimum edges belong to the rectangle, the maximum edges to its neighbour, so a
    // point on a shared edge of a grid of cells lies in exactly one cell.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Rectangles that only touch along an edge do not overlap.
    constexpr bool Overlaps(Rect other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace furrow
