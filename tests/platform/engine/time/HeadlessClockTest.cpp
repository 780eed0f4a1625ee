#include "platform/engine/Engine.h"
#include "platform/engine/time/HeadlessClock.h"

#include <gtest/gtest.h>
#include <limits>

namespace furrow {
namespace {

TEST(EngineHeadless, RunsFramesOrSecondsOnTheSimulatedClock) {
    Engine e;
    HeadlessClock clock(e);
    EXPECT_EQ(clock.RunSeconds(5), 300);
    EXPECT_NEAR(e.time().unscaledTime, 5.0, 1e-9);
    EXPECT_EQ(clock.RunFrames(10), 10);
    EXPECT_EQ(e.time().frameCount, 310);
    e.Quit();
    EXPECT_EQ(clock.RunFrames(10), 0);
}

// A length is counted in frames; one beyond what a frame count holds is said
// to be so and counts as many frames as it can, never wrapped round to a few.
TEST(EngineHeadless, CountsTheFramesOfALength) {
    Engine e;
    const HeadlessClock clock(e);
    EXPECT_EQ(clock.FramesIn(1), 60);
    EXPECT_EQ(clock.FramesIn(1.0 / 60), 1);
    EXPECT_EQ(clock.FramesIn(0), 0);
    EXPECT_EQ(clock.FramesIn(-3), 0);
    EXPECT_EQ(clock.FramesIn(9942 * 3600.0), 2147472000);
    EXPECT_FALSE(clock.TooLong(9942 * 3600.0));
    EXPECT_EQ(clock.FramesIn(10000 * 3600.0), std::numeric_limits<int>::max());
    EXPECT_TRUE(clock.TooLong(10000 * 3600.0));
}

}  // namespace
}  // namespace furrow
