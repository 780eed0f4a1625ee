#pragma once

#include "platform/render/PrimitiveMesh.h"

namespace furrow {

// Gentle hills all round the farm: a ring from radius 1 to `kOuterRadius`
// (scaled to the ground's size when drawn) whose inner edge lies just under
// the ground, rising to low rounded crests that vary along the ring. Every
// triangle faces up.
struct HillRing {
    static constexpr float kOuterRadius = 2.6f;
    // Of the inner radius.
    static constexpr float kHighestCrest = 0.07f;
    static constexpr float kInnerEdgeHeight = -0.004f;

    static float HeightAt(float radius, float angle);
    static PrimitiveMesh Build(int rings, int segments);
};

}  // namespace furrow
