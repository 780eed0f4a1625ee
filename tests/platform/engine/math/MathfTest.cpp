/*
 * Checks the scalar helpers of Mathf: clamping, interpolation, wrapping, angles, rounding,
 * comparison and damped motion. Most tests are tables of named results compared within one
 * tolerance; exact comparisons are kept for integers and for results that must not drift. The
 * SmoothDamp tests carry a velocity from call to call, since the function reads and updates it
 * through its argument.
 */
#include "platform/engine/math/Mathf.h"

#include <concepts>
#include <gtest/gtest.h>
#include <vector>

namespace furrow {
namespace {

constexpr float kTolerance = 1e-4f;

// The actual value is computed while the table is built, so the name is what tells a reader which
// call failed.
struct ScalarCase {
    const char* name;
    float actual;
    float expected;
};

void ExpectCases(const std::vector<ScalarCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, kTolerance) << c.name;
    }
}

TEST(MathfClamp, KeepsValuesInsideTheRange) {
    ExpectCases({
        {"inside", Mathf::Clamp(5.0f, 0.0f, 10.0f), 5.0f},
        {"below", Mathf::Clamp(-1.0f, 0.0f, 10.0f), 0.0f},
        {"above", Mathf::Clamp(11.0f, 0.0f, 10.0f), 10.0f},
        {"clamp01 above", Mathf::Clamp01(1.5f), 1.0f},
        {"clamp01 below", Mathf::Clamp01(-0.5f), 0.0f},
        {"clamp01 inside", Mathf::Clamp01(0.25f), 0.25f},
    });
    EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-7, 0, 3), 0);
}

TEST(MathfClamp, MixedArgumentsKeepTheFractionalType) {
    // Checked when compiling: one float argument makes the result a float. Were the type taken
    // from the int bounds, 0.5 would be cut to 0.
    static_assert(std::same_as<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
    static_assert(std::same_as<decltype(Mathf::Clamp(2, 0, 3)), int>);
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Min(0, 0.25f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Max(0, 0.25f), 0.25f);
}

// Unclamped, t = 1.5 gives 10 + 10 * 1.5 = 25. The falling range works by signs: (12 - 20) / (10 -
// 20) = 0.8. An empty range would divide 0 by 0, and gives 0 instead.
TEST(MathfLerp, ClampsTButUnclampedDoesNot) {
    ExpectCases({
        {"quarter", Mathf::Lerp(10, 20, 0.25f), 12.5f},
        {"past the end", Mathf::Lerp(10, 20, 1.5f), 20.0f},
        {"before the start", Mathf::Lerp(10, 20, -1.0f), 10.0f},
        {"unclamped past the end", Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f},
        {"unclamped before the start", Mathf::LerpUnclamped(10, 20, -1.0f), 0.0f},
        {"inverse inside", Mathf::InverseLerp(10, 20, 15), 0.5f},
        {"inverse past the end", Mathf::InverseLerp(10, 20, 30), 1.0f},
        {"inverse of a falling range", Mathf::InverseLerp(20, 10, 12), 0.8f},
        {"inverse of an empty range", Mathf::InverseLerp(5, 5, 5), 0.0f},
    });
}

// The result is at least 0 and below the length: -1 in a length of 3 becomes 2. In float, 360 -
// 1e-7 rounds to 360, which is outside that range, so 0 is expected. PingPong rises and falls over
// twice the length: 3.5 with length 2 is 1.5 past the peak, so 0.5.
TEST(MathfRepeat, WrapsNegativeValuesIntoTheRange) {
    ExpectCases({
        {"negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"negative multiple", Mathf::Repeat(-3.0f, 3.0f), 0.0f},
        {"beyond twice", Mathf::Repeat(7.5f, 3.0f), 1.5f},
        {"angle just below zero", Mathf::Repeat(-0.5f, 360.0f), 359.5f},
        {"too close below zero to tell from a whole turn", Mathf::Repeat(-1e-7f, 360.0f), 0.0f},
        {"empty length", Mathf::Repeat(5.0f, 0.0f), 0.0f},
        {"ping-pong rising", Mathf::PingPong(1.5f, 2.0f), 1.5f},
        {"ping-pong falling", Mathf::PingPong(3.5f, 2.0f), 0.5f},
        {"ping-pong negative", Mathf::PingPong(-1.0f, 2.0f), 1.0f},
    });
}

// Differences lie above -180 and up to 180, so 190 becomes -170. LerpAngle adds part of that
// difference to the start and does not wrap the sum: 350 + 20 * 0.5 = 360, and 350 + 20 = 370 at
// the end. MoveTowardsAngle returns the target as given once it is within reach, so 10 and not
// 370.
TEST(MathfAngles, TurnTheShortestWayRound) {
    ExpectCases({
        {"delta across zero", Mathf::DeltaAngle(350, 10), 20.0f},
        {"delta back across zero", Mathf::DeltaAngle(10, 350), -20.0f},
        {"delta half turn", Mathf::DeltaAngle(0, 180), 180.0f},
        {"delta past half turn", Mathf::DeltaAngle(0, 190), -170.0f},
        {"delta over whole turns", Mathf::DeltaAngle(720, 45), 45.0f},
        {"lerp across zero", Mathf::LerpAngle(350, 10, 0.5f), 360.0f},
        {"lerp back across zero", Mathf::LerpAngle(10, 350, 0.5f), 0.0f},
        {"lerp the short way", Mathf::LerpAngle(0, 270, 0.5f), -45.0f},
        {"lerp clamps t", Mathf::LerpAngle(350, 10, 2.0f), 370.0f},
        {"move angle a step", Mathf::MoveTowardsAngle(350, 10, 5), 355.0f},
        {"move angle arrives", Mathf::MoveTowardsAngle(350, 10, 30), 10.0f},
    });
    // 360 is the same heading as the 0 the two angles straddle.
    EXPECT_NEAR(Mathf::DeltaAngle(Mathf::LerpAngle(350, 10, 0.5f), 0), 0.0f, kTolerance);
}

// The step is given as a positive size; the direction comes from the target, so 10 towards 0 by 4
// is 6.
TEST(MathfMoveTowards, StepsWithoutOvershooting) {
    ExpectCases({
        {"a step up", Mathf::MoveTowards(0, 10, 3), 3.0f},
        {"last step stops at the target", Mathf::MoveTowards(9, 10, 3), 10.0f},
        {"a step down", Mathf::MoveTowards(10, 0, 4), 6.0f},
        {"already there", Mathf::MoveTowards(5, 5, 1), 5.0f},
    });
}

TEST(MathfRounding, HalvesGoToTheEvenNeighbour) {
    ExpectCases({
        {"2.5", Mathf::Round(2.5f), 2.0f},
        {"3.5", Mathf::Round(3.5f), 4.0f},
        {"-2.5", Mathf::Round(-2.5f), -2.0f},
        {"2.4", Mathf::Round(2.4f), 2.0f},
    });
    EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
    // The tie rule holds for the integer form too: 0.5 lies between 0 and 1, and 0 is even.
    EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
    // Floor goes down, not towards zero, so it differs from a cast to int, which would give -1.
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
}

TEST(MathfSignAndAbs, ZeroCountsAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
}

// The allowed difference grows with the values: 0.5 passes at a million, while 0.001 fails at 1.
// Next to zero it shrinks as well, so even 1e-30 does not count as zero.
TEST(MathfApproximately, UsesARelativeTolerance) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfSmoothDamp, FirstStepMatchesTheSpring) {
    // smoothTime 1, step 0.1: omega 2, decay 1 / (1 + 0.2 + 0.0192 + 0.00188) = 0.818947.
    float velocity = 0.0f;
    const float output = Mathf::SmoothDamp(0, 10, velocity, 1.0f, 0.1f);
    // The start is -10 from the target and the spring term is 2 * -10 * 0.1 = -2, so the value is
    // 10 - 12 * decay, about 0.173.
    EXPECT_NEAR(output, 10.0f - 12.0f * 0.818947f, kTolerance);
    EXPECT_NEAR(velocity, 4.0f * 0.818947f, kTolerance);
}

TEST(MathfSmoothDamp, SettlesOnTheTargetWithoutOvershooting) {
    float value = 0.0f;
    float velocity = 0.0f;
    // 250 steps of 0.02 are 5 seconds, over 16 times the smoothing time. The velocity must outlive
    // each call, or every step would start from rest.
    for (int frame = 0; frame < 250; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 0.02f);
        ASSERT_LE(value, 10.0f) << "frame " << frame;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTheApproach) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        value = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 1.0f / 60.0f, 2.0f);
    }
    // One second at no more than 2 units a second.
    EXPECT_GT(value, 1.0f);
    EXPECT_LE(value, 2.0f + kTolerance);
}

TEST(MathfSmoothDamp, AFastApproachStopsAtTheTarget) {
    // The spring alone would carry on to 16.55 in this step.
    float velocity = 200.0f;
    // Change -10 plus (200 - 20) * 0.1 = 18 leaves 8, and 10 + 8 * 0.818947 = 16.55 lies past the
    // target. The value stops there and the velocity is cleared, so the next step starts at rest.
    EXPECT_EQ(Mathf::SmoothDamp(0, 10, velocity, 1.0f, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

// With a step of zero the velocity must stay as it was too, so that motion can go on from it
// afterwards.
TEST(MathfSmoothDamp, NoTimeStepChangesNothing) {
    float velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(4, 10, velocity, 0.5f, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 3.0f);
}

}  // namespace
}  // namespace furrow
