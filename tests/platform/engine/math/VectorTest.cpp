/*
 * Checks the arithmetic of the two-, three- and four-component vectors, most fully for the
 * three-component one. Results that involve a root or a division mostly go through a distance
 * check with a small tolerance, while simple sums and clamped ends are compared with ==. Several
 * rows cover inputs without a direction or a distance, where a division by zero would otherwise
 * threaten.
 */
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <gtest/gtest.h>
#include <vector>

namespace furrow {
namespace {

constexpr float kTolerance = 1e-4f;

struct Vector3Case {
    const char* name;
    Vector3 actual;
    Vector3 expected;
};

// Goes on after a failing row and prints its name, since the reported line is the same for every
// row.
void ExpectCases(const std::vector<Vector3Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Distance(c.actual, c.expected), 0.0f, kTolerance)
            << c.name << ": got (" << c.actual.x << ", " << c.actual.y << ", " << c.actual.z << ")";
    }
}

// The formula is the usual one: for the general row x is 2*6 - 3*5 = -3, y is 3*4 - 1*6 = 6 and z
// is 1*5 - 2*4 = -3. It follows the left hand because forward is +z, so right x up gives forward,
// and swapping the operands would flip the sign.
TEST(MathVector3, CrossFollowsLeftHandedAxes) {
    ExpectCases({
        {"right x up", Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()},
        {"up x forward", Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()},
        {"forward x right", Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up()},
        {"general", Vector3::Cross({1, 2, 3}, {4, 5, 6}), {-3, 6, -3}},
    });
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(MathVector3, OperatorsWorkComponentWise) {
    // The steps give {5, 7, 9}, then {4, 6, 8}, then {8, 12, 16}. The small numbers are exact in
    // float, so == is fair here.
    Vector3 v{1, 2, 3};
    v += {4, 5, 6};
    v -= {1, 1, 1};
    v *= 2.0f;
    EXPECT_EQ(v, (Vector3{8, 12, 16}));
    EXPECT_EQ(v / 4.0f, (Vector3{2, 3, 4}));
    EXPECT_EQ(-v, (Vector3{-8, -12, -16}));
    EXPECT_EQ(0.5f * v, (Vector3{4, 6, 8}));
    EXPECT_NE(v, (Vector3{8, 12, 16.001f}));
}

TEST(MathVector3, LengthAndDirection) {
    const Vector3 v{3, 0, 4};
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 1, 5}), 5.0f);
    // A vector of length 1e-7 counts as having no direction and gives zero, not {1, 0, 0}. Callers
    // can therefore get a result that is not of unit length.
    ExpectCases({
        {"normalized", v.normalized(), {0.6f, 0, 0.8f}},
        {"too short to normalize", Vector3{1e-7f, 0, 0}.normalized(), Vector3::zero()},
    });
}

// Unclamped at t = 2 gives a + 2 * (b - a), so x is 0 + 2 * 4 = 8 and y is 10 + 2 * 10 = 30. The
// clamped form stops at b.
TEST(MathVector3, LerpClampsTButUnclampedDoesNot) {
    const Vector3 a{0, 10, -2};
    const Vector3 b{4, 20, 2};
    ExpectCases({
        {"quarter", Vector3::Lerp(a, b, 0.25f), {1, 12.5f, -1}},
        {"past the end", Vector3::Lerp(a, b, 2.0f), b},
        {"before the start", Vector3::Lerp(a, b, -1.0f), a},
        {"unclamped past the end", Vector3::LerpUnclamped(a, b, 2.0f), {8, 30, 6}},
        {"unclamped before the start", Vector3::LerpUnclamped(a, b, -1.0f), {-4, 0, -6}},
    });
}

// The target is 5 away, so a step of 2 covers two fifths of {3, 4, 0}, which is {1.2, 1.6, 0}. In
// the last row the distance is zero and must not be divided by.
TEST(MathVector3, MoveTowardsNeverOvershoots) {
    ExpectCases({
        {"a step along the way", Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2), {1.2f, 1.6f, 0}},
        {"exactly the distance", Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 5), {3, 4, 0}},
        {"more than the distance", Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 10), {3, 4, 0}},
        {"already there", Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 1), {1, 1, 1}},
    });
}

// Project divides by the squared length of the axis: {1, 2, 3} on {0, 2, 0} gives 4 / 4 = 1 times
// the axis, where leaving out the division would give {0, 8, 0}. The two parts add up to the
// input, as {1, 1, 0} and {1, -1, 0} make {2, 0, 0}.
TEST(MathVector3, ProjectionsSplitAVector) {
    ExpectCases({
        {"onto a longer axis", Vector3::Project({1, 2, 3}, {0, 2, 0}), {0, 2, 0}},
        {"onto a diagonal", Vector3::Project({2, 0, 0}, {1, 1, 0}), {1, 1, 0}},
        {"onto nothing", Vector3::Project({1, 2, 3}, Vector3::zero()), Vector3::zero()},
        {"onto the ground", Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up()), {1, 0, 3}},
        {"onto a tilted plane", Vector3::ProjectOnPlane({2, 0, 0}, {1, 1, 0}), {1, -1, 0}},
    });
}

// Swapping the vectors gives the same 90, so the result carries no turning direction. Length has
// no influence, and a zero vector yields 0 rather than NaN.
TEST(MathVector3, AngleIsUnsignedDegrees) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90},
        {Vector3::right(), Vector3::forward(), 90},
        {{1, 0, 0}, {1, 1, 0}, 45},
        {Vector3::forward(), Vector3::back(), 180},
        {{0, 0, 5}, {0, 0, 0.1f}, 0},
        {Vector3::zero(), Vector3::up(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, kTolerance);
    }
}

TEST(MathVector3, ScaleMinAndMaxAreComponentWise) {
    ExpectCases({
        {"scale", Vector3::Scale({1, 2, 3}, {2, -1, 0.5f}), {2, -2, 1.5f}},
        {"min", Vector3::Min({1, 5, -2}, {3, 0, -1}), {1, 0, -2}},
        {"max", Vector3::Max({1, 5, -2}, {3, 0, -1}), {3, 5, -1}},
    });
}

// The clamped ends are compared exactly, so Lerp has to land on a and b without rounding.
// Normalizing zero returns zero, as for the three-component vector.
TEST(MathVector2, LengthDotAndClampedLerp) {
    const Vector2 a{0, 0};
    const Vector2 b{3, 4};
    EXPECT_FLOAT_EQ(Vector2::Distance(a, b), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot({1, 2}, {3, -4}), -5.0f);
    EXPECT_EQ(Vector2::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector2::Lerp(a, b, -0.5f), a);
    EXPECT_EQ(Vector2::Lerp(a, b, 0.5f), (Vector2{1.5f, 2}));
    const Vector2 unit = b.normalized();
    EXPECT_NEAR(unit.x, 0.6f, kTolerance);
    EXPECT_NEAR(unit.y, 0.8f, kTolerance);
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    // {1, 1} becomes {2, 3}, then {4, 6}, and taking away one leaves {3, 5}.
    Vector2 v = Vector2::one();
    v += {1, 2};
    v *= 2.0f;
    EXPECT_EQ(v - Vector2::one(), (Vector2{3, 5}));
}

// The dot product is 5 + 12 + 21 + 32 = 70, and the length is the root of 1 + 4 + 4 + 16 = 25,
// with w counted like the other components.
TEST(MathVector4, DotLengthAndClampedLerp) {
    EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {5, 6, 7, 8}), 70.0f);
    EXPECT_FLOAT_EQ((Vector4{1, 2, 2, 4}).magnitude(), 5.0f);
    const Vector4 a{0, 0, 0, 0};
    const Vector4 b{2, 4, 6, 8};
    EXPECT_EQ(Vector4::Lerp(a, b, 0.5f), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(Vector4::Lerp(a, b, 3.0f), b);
    EXPECT_EQ(b / 2.0f - Vector4::one(), (Vector4{0, 1, 2, 3}));
}

}  // namespace
}  // namespace furrow
