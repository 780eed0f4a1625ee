/*
 * Checks the random source through its public calls, with fixed seeds so that a run can be
 * repeated. The first three tests compare streams draw by draw: equal seeds must agree exactly,
 * reseeding must rewind, and two sources must not affect each other. The rest draw large samples
 * and check two things, a hard bound on each draw and an average that would drift if the spread
 * were uneven.
 */
#include "platform/engine/services/Random.h"

#include <array>
#include <climits>
#include <gtest/gtest.h>

namespace furrow {
namespace {

// Large enough that chance stays well inside the tolerances: the mean of 20000 even draws from 0
// to 1 has a standard deviation of about 0.002, against the 0.01 allowed below.
constexpr int kSamples = 20000;

TEST(AppRandom, SameSeedReplaysTheSameSequence) {
    Random a(42);
    Random b(42);
    Random other(43);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const float value = a.value();
        ASSERT_EQ(value, b.value()) << "draw " << i;
        ASSERT_EQ(a.Range(-5, 5), b.Range(-5, 5)) << "draw " << i;
        ASSERT_EQ(a.insideUnitSphere(), b.insideUnitSphere()) << "draw " << i;
        if (value != other.value()) ++differences;
    }
    // Two different seeds may agree on a draw now and then, so a few matches are tolerated instead
    // of demanding 100 differences.
    EXPECT_GT(differences, 90);
}

TEST(AppRandom, SeedRestartsTheSequence) {
    Random fresh(7);
    Random reused(99);
    // Moves the stream on before reseeding, so the test fails if Seed leaves any earlier progress
    // in place.
    reused.value();
    reused.Seed(7);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(fresh.value(), reused.value()) << "draw " << i;
    }
}

TEST(AppRandom, SourcesDoNotShareState) {
    // Interleaved draws must not disturb either stream.
    Random interleavedA(5);
    Random interleavedB(5);
    std::array<float, 10> fromA{};
    std::array<float, 10> fromB{};
    for (int i = 0; i < 10; ++i) {
        fromA[i] = interleavedA.value();
        fromB[i] = interleavedB.value();
    }
    EXPECT_EQ(fromA, fromB);
}

TEST(AppRandom, FloatRangesStayInsideTheirBounds) {
    Random random(3);
    double sum = 0;
    for (int i = 0; i < kSamples; ++i) {
        const float value = random.value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        const float ranged = random.Range(-2.5f, 4.0f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 4.0f);
    }
    EXPECT_NEAR(sum / kSamples, 0.5, 0.01);
}

TEST(AppRandom, IntRangeExcludesTheMaximumAndHitsEveryValueEvenly) {
    Random random(11);
    std::array<int, 6> counts{};
    for (int i = 0; i < kSamples * 3; ++i) {
        const int value = random.Range(0, 6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++counts[value];
    }
    for (int count : counts) {
        // 60000 draws over 6 values should give 10000 each, and the tolerance is 1000. A maximum
        // that was included, or folded onto a neighbour, would break this or the bounds above.
        EXPECT_NEAR(count, kSamples * 3 / 6, kSamples * 3 / 60);
    }
    // An empty or reversed range has no value to pick, so the minimum comes back: Range(3, -1) is
    // 3.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(3, -1), 3);
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 4294967295, does not fit in an int, so a plain int subtraction
        // inside Range would overflow.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        const int negative = random.Range(-10, -7);
        ASSERT_GE(negative, -10);
        ASSERT_LT(negative, -7);
    }
}

TEST(AppRandom, InsideUnitSphereFillsTheBallEvenly) {
    Random random(2024);
    Vector3 sum;
    double sumSquaredLength = 0;
    for (int i = 0; i < kSamples; ++i) {
        const Vector3 p = random.insideUnitSphere();
        ASSERT_LE(p.magnitude(), 1.0f) << "sample " << i;
        sum += p;
        sumSquaredLength += p.sqrMagnitude();
    }
    // Opposite directions cancel in an even spread, so the average point lies near the centre.
    // This catches a lean to one side but not crowding towards the middle, which the squared
    // distance below catches.
    EXPECT_LT((sum / kSamples).magnitude(), 0.02f);
    // Uniform over the volume: the mean squared distance from the centre is 3/5.
    EXPECT_NEAR(sumSquaredLength / kSamples, 0.6, 0.01);
}

TEST(AppRandom, InsideUnitCircleFillsTheDiscEvenly) {
    Random random(8);
    Vector2 sum;
    double sumSquaredLength = 0;
    for (int i = 0; i < kSamples; ++i) {
        const Vector2 p = random.insideUnitCircle();
        ASSERT_LE(p.magnitude(), 1.0f) << "sample " << i;
        sum += p;
        // Drawing the radius evenly from 0 to 1 would crowd points at the centre and average 1/3
        // here, not 1/2.
        sumSquaredLength += p.sqrMagnitude();
    }
    EXPECT_LT((sum / kSamples).magnitude(), 0.02f);
    // Uniform over the area: the mean squared distance from the centre is 1/2.
    EXPECT_NEAR(sumSquaredLength / kSamples, 0.5, 0.01);
}

TEST(AppRandom, OnUnitSphereCoversTheSurfaceEvenly) {
    Random random(9);
    Vector3 sum;
    Vector3 sumSquares;
    for (int i = 0; i < kSamples; ++i) {
        const Vector3 p = random.onUnitSphere();
        // Rounding in float keeps the length from being exactly 1, hence a tolerance where the
        // ball test has a strict bound.
        ASSERT_NEAR(p.magnitude(), 1.0f, 1e-4f) << "sample " << i;
        sum += p;
        // The squares of one point add up to 1, so the three averages share that 1. Picking the
        // polar angle evenly would give 1/2 on the pole axis and 1/4 on the others.
        sumSquares += Vector3::Scale(p, p);
    }
    EXPECT_LT((sum / kSamples).magnitude(), 0.02f);
    // No axis is favoured: each squared component averages 1/3.
    const Vector3 meanSquares = sumSquares / kSamples;
    for (float meanSquare : {meanSquares.x, meanSquares.y, meanSquares.z}) {
        EXPECT_NEAR(meanSquare, 1.0f / 3.0f, 0.01f);
    }
}

}  // namespace
}  // namespace furrow
