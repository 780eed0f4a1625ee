#pragma once

#include "platform/engine/math/Vector3.h"

namespace furrow {

// An axis-aligned box in world space, by its corners.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds FromCenterExtents(Vector3 center, Vector3 extents) { return {center - extents, center + extents}; }

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }

    // Boxes that only touch do not intersect.
    bool Intersects(const Bounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
               o.min.z < max.z;
    }
};

} // namespace furrow
