#include "platform/engine/math/Vector3.h"
#include "platform/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

Vector3 At(const PrimitiveMesh& mesh, std::uint16_t index) {
    const float* p = mesh.vertices[index].position;
    return {p[0], p[1], p[2]};
}

// The window culls back faces, so a triangle wound the wrong way is a hole.
TEST(PrimitiveMesh, EveryTriangleIsAFrontFaceSeenFromWhereItsNormalsPoint) {
    for (PrimitiveShape shape :
         {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Cylinder, PrimitiveShape::Plane})
        for (int segments : {5, 32}) {
            const PrimitiveMesh mesh = PrimitiveMesh::Build(shape, segments);
            ASSERT_FALSE(mesh.indices.empty());
            int frontFaces = 0;
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const Vector3 a = At(mesh, mesh.indices[i]), b = At(mesh, mesh.indices[i + 1]),
                              c = At(mesh, mesh.indices[i + 2]);
                const Vector3 winding = Vector3::Cross(b - a, c - a);
                if (winding.sqrMagnitude() < 1e-10f) continue;  // the sphere's poles
                const float* n = mesh.vertices[mesh.indices[i]].normal;
                // Clockwise seen from the front in left-handed axes: the cross product points towards the viewer.
                EXPECT_GT(Vector3::Dot(winding, {n[0], n[1], n[2]}), 0)
                    << "shape " << int(shape) << " in " << segments << ", triangle " << i / 3;
                ++frontFaces;
            }
            EXPECT_GT(frontFaces, 0) << "shape " << int(shape) << " in " << segments;
        }
}

}  // namespace
}  // namespace furrow
