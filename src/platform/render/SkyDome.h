#pragma once

#include "platform/render/PrimitiveMesh.h"

namespace furrow {

// A sphere of unit directions, `segments` round and `rings` from straight up
// to `lowestDegrees` below the horizon (90: straight down), for the sky; its
// triangles face inwards (clockwise seen from the centre), though the sky is
// drawn without culling.
struct SkyDome {
    static PrimitiveMesh Build(int segments, int rings, float lowestDegrees = 90);
};

}  // namespace furrow
