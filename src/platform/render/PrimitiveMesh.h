#pragma once

#include "platform/engine/graphics/PrimitiveShape.h"

#include <cstdint>
#include <vector>

namespace furrow {

struct MeshVertex {
    float position[3];
    float normal[3];
};

// Triangles of one built-in shape, one unit across (see PrimitiveShape), with
// flat normals on box faces and caps and smooth ones on curved surfaces. Every
// triangle runs clockwise seen from the side its normals point to, the front
// face in the engine's left-handed axes, so the back ones can be culled.
struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;

    // Round shapes go `roundSegments` times around (at least 4), spheres in
    // half as many rings from pole to pole.
    static PrimitiveMesh Build(PrimitiveShape shape, int roundSegments);
};

}  // namespace furrow
