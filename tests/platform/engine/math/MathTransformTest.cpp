/*
 * Checks the functions that carry points and directions between local and world space, given
 * position, rotation and scale as plain values. Worked points fix the order of the steps, and
 * round trips show that each inverse undoes its partner. The last tests cover a scale of zero and
 * the rotation that faces a target.
 */
#include "platform/engine/math/MathTransform.h"

#include <cmath>
#include <gtest/gtest.h>

namespace furrow {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(Vector3::Distance(actual, expected), 0.0f, kTolerance)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), want (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(MathTransform, TransformPointScalesThenRotatesThenMoves) {
    // (0, 0, 1) scaled to (0, 0, 3), yawed onto (3, 0, 0), then moved by (1, 2, 3).
    ExpectNear(TransformPoint({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 1, 3}, {0, 0, 1}), {4, 2, 3});
    // (1, 1, 0) scaled to (2, 1, 0), then yawed so that x points back.
    ExpectNear(TransformPoint({0, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 1, 3}, {1, 1, 0}), {0, 1, -2});
    // The steps run backwards: less the position it is (3, 0, 0), turned back (0, 0, 3), divided
    // by the scale (0, 0, 1).
    ExpectNear(InverseTransformPoint({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 1, 3}, {4, 2, 3}), {0, 0, 1});
}

TEST(MathTransform, PointsRoundTripThroughRotationAndUnevenScale) {
    struct Case {
        Vector3 position;
        Vector3 eulerDegrees;
        Vector3 scale;
        Vector3 point;
    };
    // The last case mirrors x with a negative scale and shrinks z to a tenth, which the inverse
    // must undo as well.
    const Case cases[] = {
        {{1, 2, 3}, {30, 45, 60}, {2, 0.5f, 3}, {1, -1, 4}},
        {{-5, 0, 8}, {0, 200, 0}, {1, 1, 1}, {0.25f, 7, -3}},
        {{0, 10, 0}, {80, -30, 15}, {-1, 4, 0.1f}, {-2, 0.5f, 6}},
    };
    for (const auto& c : cases) {
        const Quaternion rotation = Quaternion::Euler(c.eulerDegrees);
        const Vector3 world = TransformPoint(c.position, rotation, c.scale, c.point);
        ExpectNear(InverseTransformPoint(c.position, rotation, c.scale, world), c.point);
        // The same point is now taken as a world point, so the inverse is also tested when it goes
        // first.
        const Vector3 local = InverseTransformPoint(c.position, rotation, c.scale, c.point);
        ExpectNear(TransformPoint(c.position, rotation, c.scale, local), c.point);
    }
}

TEST(MathTransform, ZeroScaleAxisMapsBackToZero) {
    // x is 4 / 2 = 2 and z is 6 / 1 = 6; y would be 5 / 0, and gives 0 instead of an infinity or
    // NaN.
    const Vector3 local = InverseTransformPoint({0, 0, 0}, Quaternion::identity(), {2, 0, 1}, {4, 5, 6});
    EXPECT_FALSE(std::isnan(local.y));
    ExpectNear(local, {2, 0, 6});
}

TEST(MathTransform, DirectionsIgnorePositionAndScale) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    ExpectNear(TransformDirection(yaw, Vector3::forward()), Vector3::right());
    ExpectNear(InverseTransformDirection(yaw, Vector3::right()), Vector3::forward());
    const Vector3 direction{1, -2, 3};
    const Quaternion rotation = Quaternion::Euler(30, 45, 60);
    ExpectNear(InverseTransformDirection(rotation, TransformDirection(rotation, direction)), direction);
}

TEST(MathTransform, LookAtRotationPointsAtTheTarget) {
    // Looking along +z with y up is the unturned pose, and it must come out exactly, without a
    // tolerance.
    EXPECT_EQ(LookAtRotation({1, 0, 1}, {1, 0, 5}, Vector3::up()), Quaternion::identity());
    ExpectNear(LookAtRotation({2, 0, 0}, {7, 0, 0}, Vector3::up()) * Vector3::forward(), Vector3::right());
    // The way to the target is (0, -3, 4), of length 5, hence (0, -0.6, 0.8).
    ExpectNear(LookAtRotation({0, 3, 0}, {0, 0, 4}, Vector3::up()) * Vector3::forward(), {0, -0.6f, 0.8f});
}

}  // namespace
}  // namespace furrow
