#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/objects/GameObject.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(Vector3::Distance(actual, expected), 0.0f, 1e-4f)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), want (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// The matrix of a transform chain maps points exactly as the transforms do,
// including a child turned under a parent with an uneven scale, and its
// inverse brings them back.
TEST(GraphicsMatrix4x4, LocalToWorldMatchesTheTransformChainAndInverts) {
    Engine engine;
    GameObject& parent = engine.CreateObject("Parent");
    parent.transform().SetLocalPosition({3, -1, 2});
    parent.transform().SetLocalRotation(Quaternion::Euler(10, 70, -20));
    parent.transform().SetLocalScale({2, 0.5f, 3});
    GameObject& child = engine.CreateObject("Child", &parent.transform());
    child.transform().SetLocalPosition({1, 4, -2});
    child.transform().SetLocalRotation(Quaternion::Euler(-35, 15, 80));
    child.transform().SetLocalScale({0.25f, 2, 1});

    const Matrix4x4 toWorld = LocalToWorldMatrix(child.transform());
    const Matrix4x4 toLocal = toWorld.inverse();
    for (Vector3 point : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{-2, 5, 0.5f}, Vector3{0.3f, -0.7f, 9}}) {
        ExpectNear(toWorld.MultiplyPoint3x4(point), child.transform().TransformPoint(point));
        ExpectNear(toLocal.MultiplyPoint3x4(toWorld.MultiplyPoint3x4(point)), point);
    }
}

TEST(GraphicsMatrix4x4, ZeroScaleHasNoInverse) {
    const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    EXPECT_EQ(flat.inverse().m, Matrix4x4{}.m);
}

// Depth runs from -1 on the near plane to +1 on the far plane, the edges of
// the field of view land on the edges of clip space, and x right stays right.
TEST(GraphicsMatrix4x4, PerspectiveMapsTheViewVolumeOntoClipSpace) {
    const float nearPlane = 0.5f, farPlane = 100, aspect = 2;
    const Matrix4x4 projection = Matrix4x4::Perspective(90, aspect, nearPlane, farPlane);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, nearPlane}).z, -1, 1e-5f);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, farPlane}).z, 1, 1e-4f);
    // A 90 degree field of view reaches as high as it is deep.
    ExpectNear(projection.MultiplyPoint({0, 10, 10}), {0, 1, projection.MultiplyPoint({0, 0, 10}).z});
    ExpectNear(projection.MultiplyPoint({20, 0, 10}), {1, 0, projection.MultiplyPoint({0, 0, 10}).z});
}

}  // namespace
}  // namespace furrow
