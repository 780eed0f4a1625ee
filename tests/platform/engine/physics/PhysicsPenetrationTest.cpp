/*
 * Checks FindPenetration, which tells whether two shapes overlap and, if so, in which direction
 * and how far the first must move to come free. One table holds cases worked out by hand. Two
 * randomized tests then compare the overload for bounds with the general one, and check that the
 * reported normal and depth really separate turned boxes. Each random test starts its generator
 * from a fixed number and reports the trial, so that a failing pair can be found again.
 */
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Penetration.h"
#include "platform/engine/services/Random.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

// The sizes are half extents: by default this is a unit cube, and two unturned ones overlap when
// their centres are less than 1 apart on every axis.
WorldShape Box(Vector3 center, Quaternion rotation = Quaternion::identity(), Vector3 half = {0.5f, 0.5f, 0.5f}) {
    return WorldShape::Box(center, rotation, half);
}

WorldShape Sphere(Vector3 center, float radius) { return WorldShape::Sphere(center, radius); }

const Quaternion kYaw45 = Quaternion::Euler(0, 45, 0);
// The square root of 0.5, which is how far a unit box yawed by 45 degrees reaches along world x
// and z.
const float kHalfDiagonal = 0.70710678f;

TEST(PhysicsPenetration, WorkedCases) {
    struct Case {
        const char* name;
        WorldShape a, b;
        bool overlapping;
        Vector3 normal;
        float depth;
    };
    // The normal is the way out for a, and the depth is the smallest such move. Two unit boxes 0.8
    // apart overlap by 0.5 + 0.5 - 0.8 = 0.2. The small box at z = -0.2 needs 0.2 + 1 - 0.2 = 1.0
    // to leave backwards but 1.2 sideways, so back wins. A sphere centred inside a box must cover
    // the distance to the face plus its radius: 0.1 + 0.1 = 0.2. With one shared centre all axes
    // tie at 1.0, and positive x is expected.
    const Case cases[] = {
        {"boxes overlapping along x", Box({0.8f, 0, 0}), Box({}), true, Vector3::right(), 0.2f},
        {"boxes only touching", Box({1, 0, 0}), Box({}), false, {}, 0},
        {"box inside a bigger box leaves by the nearer face",
         Box({0, 0, -0.2f}, Quaternion::identity(), {0.2f, 0.2f, 0.2f}), Box({}, Quaternion::identity(), {1, 1, 1}),
         true, Vector3::back(), 1.0f},
        {"boxes with one centre leave along x", Box({}), Box({}), true, Vector3::right(), 1.0f},
        {"yawed box whose corner reaches into a box", Box({}, kYaw45), Box({1.15f, 0, 0}), true, Vector3::left(),
         kHalfDiagonal + 0.5f - 1.15f},
        {"yawed boxes whose bounds overlap but not the boxes", Box({}, kYaw45), Box({1.1f, 0, 1.1f}), false, {}, 0},
        {"boxes yawed alike, overlapping along their own x", Box(kYaw45 * Vector3{0.8f, 0, 0.1f}, kYaw45),
         Box({}, kYaw45), true, kYaw45 * Vector3::right(), 0.2f},
        {"boxes yawed alike, apart along their own z though their bounds overlap",
         Box(kYaw45 * Vector3{0.3f, 0, 1.05f}, kYaw45),
         Box({}, kYaw45),
         false,
         {},
         0},
        {"sphere at a yawed box's corner", Sphere({0.9f, 0, 0}, 0.3f), Box({}, kYaw45), true, Vector3::right(),
         0.3f - (0.9f - kHalfDiagonal)},
        {"sphere beside a yawed box's face, inside its bounds",
         Sphere({0.65f, 0, 0.65f}, 0.2f),
         Box({}, kYaw45),
         false,
         {},
         0},
        {"sphere centre inside a box leaves by the nearest face", Sphere({0.4f, 0, 0.1f}, 0.1f), Box({}), true,
         Vector3::right(), 0.2f},
        {"box and sphere give the opposite normal", Box({}), Sphere({0, 0.8f, 0}, 0.5f), true, Vector3::down(), 0.2f},
        {"spheres", Sphere({0, 0, 0.8f}, 0.5f), Sphere({}, 0.5f), true, Vector3::forward(), 0.2f},
        {"spheres apart", Sphere({0, 0, 1.01f}, 0.5f), Sphere({}, 0.5f), false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Penetration p = FindPenetration(c.a, c.b);
        // A wrong outcome leaves no normal or depth worth comparing, so it ends the test here.
        ASSERT_EQ(p.overlapping, c.overlapping);
        if (!c.overlapping) continue;
        // The distance between the two normals checks all three components at once; a normal
        // pointing the opposite way would give 2.
        EXPECT_NEAR(Vector3::Distance(p.normal, c.normal), 0.0f, 1e-4f)
            << "(" << p.normal.x << ", " << p.normal.y << ", " << p.normal.z << ")";
        EXPECT_NEAR(p.depth, c.depth, 1e-4f);
        // Only an unturned box fills its bounds exactly. A yawed one has larger bounds, which
        // would give another depth or even an overlap that is not there.
        if (c.a.IsAxisAlignedBox() && c.b.IsAxisAlignedBox()) {
            const Penetration fromBounds = FindPenetration(c.a.bounds(), c.b.bounds());
            EXPECT_EQ(fromBounds.normal, p.normal) << "unturned boxes by their bounds";
            EXPECT_NEAR(fromBounds.depth, p.depth, 1e-6f) << "unturned boxes by their bounds";
        }
    }
}

// Unturned boxes, as most of a farm is, take the short test on their bounds:
// it must give what the general test gives.
TEST(PhysicsPenetration, UnturnedBoxesByTheirBoundsAgreeWithTheGeneralTest) {
    Random random(11);
    auto half = [&] { return Vector3{random.Range(0.1f, 2.0f), random.Range(0.1f, 2.0f), random.Range(0.1f, 2.0f)}; };
    for (int trial = 0; trial < 2000; ++trial) {
        const WorldShape a = Box(random.insideUnitSphere() * 3, Quaternion::identity(), half());
        const WorldShape b = Box(random.insideUnitSphere() * 3, Quaternion::identity(), half());
        const Penetration general = FindPenetration(a, b);
        const Penetration fromBounds = FindPenetration(a.bounds(), b.bounds());
        ASSERT_EQ(fromBounds.overlapping, general.overlapping) << "trial " << trial;
        if (!general.overlapping) continue;
        // The normal must match exactly, since both routes have to pick the same axis and sign;
        // only the depth may differ by rounding.
        EXPECT_EQ(fromBounds.normal, general.normal) << "trial " << trial;
        EXPECT_NEAR(fromBounds.depth, general.depth, 1e-5f) << "trial " << trial;
    }
}

// For boxes in any orientation: moving a out along the normal by the depth
// separates the pair, and moving it by a little less does not; while no
// point of a separated box lies inside the other.
TEST(PhysicsPenetration, DepthIsTheShallowestWayOutForTurnedBoxes) {
    Random random(7);
    auto turned = [&] {
        return Quaternion::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
    };
    auto half = [&] { return Vector3{random.Range(0.2f, 1.5f), random.Range(0.2f, 1.5f), random.Range(0.2f, 1.5f)}; };
    // Projects the offset from the centre onto each axis of the box. A point is outside as soon as
    // one projection exceeds the half extent, and a point on the surface counts as inside.
    auto inside = [](const WorldShape& box, Vector3 p) {
        for (int i = 0; i < 3; ++i)
            if (Mathf::Abs(Vector3::Dot(p - box.center, box.axes[i])) > box.halfExtents[i]) return false;
        return true;
    };
    int overlaps = 0, separations = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        WorldShape a = Box(random.insideUnitSphere() * 3, turned(), half());
        // Keeping b at the origin loses nothing, since only the relative position of the two
        // matters.
        const WorldShape b = Box({}, turned(), half());
        const Penetration p = FindPenetration(a, b);
        if (p.overlapping) {
            ++overlaps;
            WorldShape out = a, almost = a;
            // The margin of 0.001 on either side of the depth keeps rounding from deciding the
            // result.
            out.center += p.normal * (p.depth + 1e-3f);
            almost.center += p.normal * (p.depth - 1e-3f);
            EXPECT_FALSE(FindPenetration(out, b).overlapping) << "trial " << trial;
            // For a depth of 0.0005 the shortened move would be negative and push a further in, so
            // very shallow overlaps are left out.
            if (p.depth > 2e-3f) {
                EXPECT_TRUE(FindPenetration(almost, b).overlapping) << "trial " << trial;
            }
        } else {
            ++separations;
            for (int k = 0; k < 200; ++k) {
                // Coordinates from -1 to 1, scaled by the half extents along a's own axes, reach
                // the whole volume of a. Sampling can expose a missed overlap but cannot prove
                // separation.
                const Vector3 local{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
                const Vector3 point = a.center + a.axes[0] * (local.x * a.halfExtents[0]) +
                                      a.axes[1] * (local.y * a.halfExtents[1]) +
                                      a.axes[2] * (local.z * a.halfExtents[2]);
                ASSERT_FALSE(inside(b, point)) << "trial " << trial << ": separated boxes share a point";
            }
        }
    }
    EXPECT_GT(overlaps, 200);  // the draw covers both outcomes
    EXPECT_GT(separations, 200);
}

}  // namespace
}  // namespace furrow
