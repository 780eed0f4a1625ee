#pragma once

namespace furrow {

// The built-in shapes a MeshRenderer draws, each one unit across so that the
// transform's scale is the size: a cube of side 1, a sphere of diameter 1, an
// upright cylinder of diameter 1 and height 1, and a flat square of side 1 in
// the x-z plane facing up. All are centred on their object.
enum class PrimitiveShape { Box, Sphere, Cylinder, Plane };

}  // namespace furrow
