#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/WorldShape.h"

namespace furrow {

// How deep two shapes overlap: moving `a` by normal * depth separates them.
struct Penetration {
    bool overlapping = false;
    Vector3 normal;  // unit, from b towards a
    float depth = 0;
};

// Exact for every pair of oriented boxes and spheres (separating axes for two
// boxes, closest point for a sphere and a box). Shapes that only touch do not
// overlap.
Penetration FindPenetration(const WorldShape& a, const WorldShape& b);
// The same for two boxes that are not turned, given as their bounds: a few
// comparisons, where most of a farm's pairs would pay for the general test.
Penetration FindPenetration(const Bounds& a, const Bounds& b);

} // namespace furrow
