#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/HillRing.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

Vector3 At(const PrimitiveMesh& mesh, std::uint16_t index) {
    const float* p = mesh.vertices[index].position;
    return {p[0], p[1], p[2]};
}

// The ring starts under the ground's edge (no wall where the ground ends),
// never rises past its crest, and every triangle faces up: the renderer culls
// back faces, so one wound the wrong way is a hole in the hills.
TEST(HillRing, StartsUnderTheGroundAndFacesUp) {
    for (int step = 0; step < 64; ++step) {
        const float angle = 2 * Mathf::PI * float(step) / 64;
        EXPECT_LT(HillRing::HeightAt(1, angle), 0) << angle;
        for (float r = 1; r <= HillRing::kOuterRadius; r += 0.1f)
            EXPECT_LE(HillRing::HeightAt(r, angle), HillRing::kHighestCrest) << r << " " << angle;
    }
    const PrimitiveMesh mesh = HillRing::Build(6, 40);
    ASSERT_EQ(mesh.vertices.size(), 7u * 41u);
    ASSERT_EQ(mesh.indices.size(), 6u * 40u * 6u);
    float highest = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const Vector3 a = At(mesh, mesh.indices[i]), b = At(mesh, mesh.indices[i + 1]),
                      c = At(mesh, mesh.indices[i + 2]);
        EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0) << "triangle " << i / 3;
        highest = std::max({highest, a.y, b.y, c.y});
    }
    for (const MeshVertex& v : mesh.vertices) EXPECT_GT(v.normal[1], 0.5f);
    // Hills, not a flat ring.
    EXPECT_GT(highest, HillRing::kHighestCrest * 0.5f);
}

}  // namespace
}  // namespace furrow
