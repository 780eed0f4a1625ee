#include "platform/engine/math/Vector3.h"
#include "platform/render/SkyDome.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

// The sky is drawn from these directions at the far plane: every one of unit
// length, from straight up to as far below the horizon as asked (the whole
// sphere by default), and every index within the vertices.
TEST(SkyDome, UnitDirectionsFromStraightUpToTheLowestAsked) {
    struct Case {
        float lowestDegrees;
        float lowestY;
    };
    for (const Case c : {Case{90, -1}, Case{12, -0.2079f}, Case{0, 0}}) {
        SCOPED_TRACE(c.lowestDegrees);
        const PrimitiveMesh mesh =
            c.lowestDegrees == 90 ? SkyDome::Build(12, 6) : SkyDome::Build(12, 6, c.lowestDegrees);
        ASSERT_EQ(mesh.vertices.size(), 13u * 7u);
        ASSERT_EQ(mesh.indices.size(), 12u * 6u * 6u);
        float highest = -2, lowest = 2;
        for (const MeshVertex& v : mesh.vertices) {
            const Vector3 d{v.position[0], v.position[1], v.position[2]};
            EXPECT_NEAR(d.magnitude(), 1, 1e-5f);
            highest = std::max(highest, d.y);
            lowest = std::min(lowest, d.y);
        }
        EXPECT_NEAR(highest, 1, 1e-5f);
        EXPECT_NEAR(lowest, c.lowestY, 1e-4f);
        for (std::uint16_t index : mesh.indices) EXPECT_LT(index, mesh.vertices.size());
    }
}

}  // namespace
}  // namespace furrow
