#pragma once

#include "platform/engine/math/Vector3.h"

#include <limits>

namespace furrow {

// An axis-aligned box in world space, by its corners.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds FromCenterExtents(Vector3 center, Vector3 extents) { return {center - extents, center + extents}; }
    // Intersects nothing; the start of a union.
    static Bounds Empty() {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {{inf, inf, inf}, {-inf, -inf, -inf}};
    }

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }

    // Grows to hold `o`; a NaN corner of `o` is left out, as it intersects nothing.
    void Encapsulate(const Bounds& o) {
        auto lower = [](float a, float b) { return b < a ? b : a; };
        auto higher = [](float a, float b) { return b > a ? b : a; };
        min = {lower(min.x, o.min.x), lower(min.y, o.min.y), lower(min.z, o.min.z)};
        max = {higher(max.x, o.max.x), higher(max.y, o.max.y), higher(max.z, o.max.z)};
    }

    // Boxes that only touch do not intersect.
    bool Intersects(const Bounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
               o.min.z < max.z;
    }
};

} // namespace furrow
