/*
 * Pins down the conventions of the quaternion maths: angles in degrees, left-handed axes with
 * forward on +z, Euler turns applied roll first, then pitch, then yaw, and products that apply
 * their right factor first. Most tests rotate a known vector and pass the outcome to a table check
 * that compares by distance. Where the orientation itself matters, a second check measures the
 * angle between two quaternions and so accepts either sign. Exact equality is kept for results
 * that must come back untouched, such as the identity or a target already reached. No state is
 * shared between the tests.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>
#include <vector>

namespace furrow {
namespace {

constexpr float kTolerance = 1e-4f;

// Both vectors are worked out while the table is being built, so every rotation in a list has run
// before the first row is compared.
struct RotationCase {
    const char* name;
    Vector3 actual;
    Vector3 expected;
};

// Uses EXPECT, not ASSERT, so one bad row does not hide those after it. A failure is reported at
// the line in this helper, which is why the row's name has to go into the message.
void ExpectCases(const std::vector<RotationCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Distance(c.actual, c.expected), 0.0f, kTolerance)
            << c.name << ": got (" << c.actual.x << ", " << c.actual.y << ", " << c.actual.z << ")";
    }
}

// The same orientation, whichever of q and -q holds it.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // The bound is in degrees, unlike kTolerance, because Angle gives 90 for a quarter turn.
    EXPECT_NEAR(Quaternion::Angle(actual, expected), 0.0f, 0.01f)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

// Rotating a vector uses the quaternion twice, so the four flipped signs cancel and the result is
// the same orientation. Tests use it to feed in the representation that lies on the far side.
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Yaw turns about up, pitch about right and roll about forward. The angle-axis row passes an axis
// of length 2 and expects the same turn as a unit axis, so AngleAxis has to normalize what it is
// given.
TEST(MathQuaternion, SingleAxisTurnsFollowLeftHandedAxes) {
    const Vector3 forward = Vector3::forward();
    ExpectCases({
        {"yaw +90 turns forward to right", Quaternion::Euler(0, 90, 0) * forward, Vector3::right()},
        {"yaw -90 turns forward to left", Quaternion::Euler(0, -90, 0) * forward, Vector3::left()},
        {"pitch +90 turns forward down", Quaternion::Euler(90, 0, 0) * forward, Vector3::down()},
        {"roll +90 turns right up", Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()},
        {"angle-axis yaw", Quaternion::AngleAxis(90, {0, 2, 0}) * forward, Vector3::right()},
        {"identity", Quaternion::identity() * Vector3{1, 2, 3}, {1, 2, 3}},
    });
}

// In the first row pitch takes forward to down, and yaw about the vertical leaves it there. With
// yaw first, forward would go to right, which lies on the pitch axis and would stay right. In the
// last row roll takes up to left, and yaw takes left to forward.
TEST(MathQuaternion, EulerAppliesZThenXThenY) {
    // Each case comes out differently if any two of the turns swap places.
    ExpectCases({
        {"pitch then yaw keeps forward pointing down", Quaternion::Euler(90, 90, 0) * Vector3::forward(),
         Vector3::down()},
        {"pitch then yaw sends right back", Quaternion::Euler(90, 90, 0) * Vector3::right(), Vector3::back()},
        {"roll then pitch sends right forward", Quaternion::Euler(90, 0, 90) * Vector3::right(), Vector3::forward()},
        {"roll then yaw sends up forward", Quaternion::Euler(0, 90, 90) * Vector3::up(), Vector3::forward()},
    });
    // Read from right to left: roll 60 about forward, then pitch 30 about right, then yaw 45 about
    // up. The vector passed to Euler holds pitch, yaw and roll in x, y and z.
    const Quaternion composed = Quaternion::AngleAxis(45, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                                Quaternion::AngleAxis(60, Vector3::forward());
    const Quaternion euler = Quaternion::Euler(Vector3{30, 45, 60});
    // Comparing component by component is stricter than comparing orientations: it also fixes the
    // sign, so an Euler that returned the negated quaternion would fail here.
    EXPECT_NEAR(euler.x, composed.x, kTolerance);
    EXPECT_NEAR(euler.y, composed.y, kTolerance);
    EXPECT_NEAR(euler.z, composed.z, kTolerance);
    EXPECT_NEAR(euler.w, composed.w, kTolerance);
}

// With yaw first, forward goes to right and pitch leaves it there. With pitch first, forward goes
// to down and yaw leaves it there. The last row states the general rule for a vector that lies on
// no axis.
TEST(MathQuaternion, ProductAppliesTheRightHandSideFirst) {
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Vector3 v{1, 2, 3};
    ExpectCases({
        {"yaw first, then pitch", (pitch * yaw) * Vector3::forward(), Vector3::right()},
        {"pitch first, then yaw", (yaw * pitch) * Vector3::forward(), Vector3::down()},
        {"product equals nesting", (pitch * yaw) * v, pitch * (yaw * v)},
    });
}

TEST(MathQuaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Inputs keep pitch within -90 to 90, since (x, y, z) and (180 - x, y + 180, z + 180) are the
    // same rotation and a steeper pitch need not come back as given. Negative angles return plus
    // 360, so -30 becomes 330, and whole turns such as 720 return as 0. The rows at 89 and -89
    // come close to the poles, where yaw and roll begin to merge.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},       {{0, 0, 0}, {0, 0, 0}},     {{10, 200, 300}, {10, 200, 300}},
        {{-30, -45, -60}, {330, 315, 300}}, {{0, -90, 0}, {0, 270, 0}}, {{89, 10, 5}, {89, 10, 5}},
        {{-89, 170, 359}, {271, 170, 359}}, {{0, 360, 720}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.in).eulerAngles();
        SCOPED_TRACE(testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        // 0 and 360 are the same angle; compare on the circle.
        EXPECT_NEAR(Mathf::DeltaAngle(angles.x, c.out.x), 0.0f, 1e-2f);
        EXPECT_NEAR(Mathf::DeltaAngle(angles.y, c.out.y), 0.0f, 1e-2f);
        EXPECT_NEAR(Mathf::DeltaAngle(angles.z, c.out.z), 0.0f, 1e-2f);
        // DeltaAngle would accept -30 in place of 330, so the range is checked separately: 0 is
        // allowed and 360 is not.
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

// At a pitch of 90 or -90, yaw and roll turn about the same line and only their combination is
// fixed. Euler(90, 30, 40) is the same rotation as Euler(90, -10, 0), for instance. The angles
// therefore may differ from the input, and the test compares the rotation rebuilt from them.
TEST(MathQuaternion, EulerAnglesStraightUpOrDownStillRebuildTheRotation) {
    for (const Vector3 in : {Vector3{90, 30, 40}, Vector3{-90, 10, 0}, Vector3{90, 0, 0}}) {
        const Quaternion q = Quaternion::Euler(in);
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
    }
}

TEST(MathQuaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    const Vector3 v{1, -2, 3};
    ExpectCases({
        {"inverse after rotation", Quaternion::Inverse(q) * (q * v), v},
        {"inverse yaw turns right back to forward", Quaternion::Inverse(Quaternion::Euler(0, 90, 0)) * Vector3::right(),
         Vector3::forward()},
    });
    // The table applies the inverse after q; this product has it on the other side. w has to be
    // +1: a result of -1 would be the same orientation but would fail.
    const Quaternion product = q * Quaternion::Inverse(q);
    EXPECT_NEAR(product.x, 0.0f, kTolerance);
    EXPECT_NEAR(product.y, 0.0f, kTolerance);
    EXPECT_NEAR(product.z, 0.0f, kTolerance);
    EXPECT_NEAR(product.w, 1.0f, kTolerance);
}

TEST(MathQuaternion, LookRotationFacesTheDirection) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    // Equal parts down and forward make 45 degrees, and a positive pitch looks down. The direction
    // is not of unit length, so LookRotation has to cope with any scale.
    ExpectSameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0));
    for (const Vector3 direction : {Vector3{1, 0, 1}, Vector3{-3, 2, -1}, Vector3{0, 0, -4}}) {
        const Quaternion q = Quaternion::LookRotation(direction);
        // Many rotations bring forward onto the direction and differ only by a roll about it.
        // Requiring local right to have no height picks out the one without roll, and x and z are
        // left out because they depend on the heading.
        const Vector3 side = q * Vector3::right();
        ExpectCases({
            {"forward onto the direction", q * Vector3::forward(), direction.normalized()},
            {"local right stays level", {0, side.y, 0}, Vector3::zero()},
        });
    }
}

// The hint is perpendicular to the direction here, so local up can meet it exactly. That makes the
// result a roll of -90, since +90 would carry up to the left.
TEST(MathQuaternion, LookRotationHonoursTheUpHint) {
    const Quaternion q = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    ExpectCases({
        {"keeps forward", q * Vector3::forward(), Vector3::forward()},
        {"local up along the hint", q * Vector3::up(), Vector3::right()},
    });
}

// A zero direction gives nothing to face and yields the identity. Straight up and straight down
// run parallel to the default up, which leaves the roll undetermined, so only the place where
// forward lands is checked.
TEST(MathQuaternion, LookRotationCopesWithDegenerateInput) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    ExpectCases({
        {"straight up", Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()},
        {"straight down", Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down()},
    });
}

// The 160 degree case is the one that tells an arc from a normalized blend of components: at a
// quarter of the way the blend reaches about 34.5 degrees, the arc 40. At one half the two agree,
// so the first check alone could not tell them apart.
TEST(MathQuaternion, SlerpFollowsTheArc) {
    const Quaternion start = Quaternion::identity();
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(start, quarter, 0.5f), Quaternion::Euler(0, 45, 0));
    // At a quarter of a wide turn a straight blend would lag well behind the arc.
    ExpectSameRotation(Quaternion::Slerp(start, Quaternion::Euler(0, 160, 0), 0.25f), Quaternion::Euler(0, 40, 0));
    // t is clamped to 0..1: 2 stops at the target and does not run on to 180 degrees, and -1 stays
    // at the start.
    ExpectSameRotation(Quaternion::Slerp(start, quarter, 2.0f), quarter);
    ExpectSameRotation(Quaternion::Slerp(start, quarter, -1.0f), start);
}

// The dot product of start and flipped is about -0.71. Blending without first changing one sign
// would go the long way round, and the midpoint would be a yaw of -135 where 45 is wanted.
TEST(MathQuaternion, SlerpAndLerpTakeTheShortPathFromANegatedTarget) {
    const Quaternion start = Quaternion::identity();
    const Quaternion flipped = Negated(Quaternion::Euler(0, 90, 0));
    ExpectCases({
        {"slerp", Quaternion::Slerp(start, flipped, 0.5f) * Vector3::forward(),
         Quaternion::Euler(0, 45, 0) * Vector3::forward()},
        {"lerp", Quaternion::Lerp(start, flipped, 0.5f) * Vector3::forward(),
         Quaternion::Euler(0, 45, 0) * Vector3::forward()},
    });
}

// The ends are 80 degrees apart, so the plain average of their components has a length of cos 20,
// about 0.94, and a squared length of 0.88. The Dot check fails unless Lerp normalizes. At exactly
// one half, symmetry makes the blend match the arc, which is why a pitch of 40 can be expected.
TEST(MathQuaternion, LerpIsNormalizedAndClamped) {
    const Quaternion start = Quaternion::Euler(0, 10, 0);
    const Quaternion end = Quaternion::Euler(80, 10, 0);
    const Quaternion middle = Quaternion::Lerp(start, end, 0.5f);
    EXPECT_NEAR(Quaternion::Dot(middle, middle), 1.0f, kTolerance);
    ExpectSameRotation(middle, Quaternion::Euler(40, 10, 0));
    ExpectSameRotation(Quaternion::Lerp(start, end, 1.5f), end);
}

TEST(MathQuaternion, AngleBetweenOrientations) {
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), yaw90), 90.0f, 1e-3f);
    // A yaw of 270 is 90 the other way round, and the shorter turn is reported.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 180, 0)), 180.0f, 1e-3f);
    // The dot product is about -1 here, yet the angle has to be exactly 0 because both signs hold
    // one orientation.
    EXPECT_EQ(Quaternion::Angle(yaw90, Negated(yaw90)), 0.0f);
}

TEST(MathQuaternion, RotateTowardsStepsWithoutOvershooting) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 30), Quaternion::Euler(0, 30, 0));
    // A step larger than the 90 degrees left must return the target itself, hence the exact
    // comparison. The next line covers no angle left at all, where a fraction of step over angle
    // would divide by zero.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), target, 200), target);
    EXPECT_EQ(Quaternion::RotateTowards(target, target, 5), target);
}

// Neither vector needs unit length, as the pair of lengths 2 and 5 shows. For opposite vectors any
// perpendicular axis will do, so the test checks where the vector lands and how far it turned but
// not which axis was used.
TEST(MathQuaternion, FromToRotationIsTheSmallestTurn) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()}, {{1, 2, 3}, {-2, 1, 0.5f}}, {Vector3::up(), Vector3::down()},
        {Vector3::forward(), Vector3::back()},  {{0, 0, 2}, {0, 0, 5}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        ExpectCases({{"turns from onto to", q * c.from.normalized(), c.to.normalized()}});
        // Landing on the target does not rule out extra spin about it. Demanding that the turn
        // equal the angle between the vectors, about 80 degrees for the second pair, does.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
}

// A w of 2 simply scales down to the identity, while the zero quaternion has no length to divide
// by and needs the fallback.
TEST(MathQuaternion, NormalizedFallsBackToIdentity) {
    EXPECT_EQ((Quaternion{0, 0, 0, 2}).normalized(), Quaternion::identity());
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).normalized(), Quaternion::identity());
    const Quaternion q = Quaternion{1, 2, 3, 4}.normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, kTolerance);
    EXPECT_EQ(Quaternion{}, Quaternion::identity());
    // These two differ by about 6e-5 in x, y, z, w terms, less than kTolerance, so the comparison
    // operators have to be finer than this file's tolerance.
    EXPECT_NE(Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 90.01f, 0));
}

}  // namespace
}  // namespace furrow
