#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessClock.h"

#include <gtest/gtest.h>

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

// A length is counted in frames; one beyond what a frame count holds is not
// counted at all, rather than wrapped round to a few frames or none.
TEST(EngineHeadless, CountsTheFramesOfALength) {
    Engine e;
    const HeadlessClock clock(e);
    EXPECT_EQ(clock.FramesIn(1), 60);
    EXPECT_EQ(clock.FramesIn(1.0 / 60), 1);
    EXPECT_EQ(clock.FramesIn(0), 0);
    EXPECT_EQ(clock.FramesIn(-3), 0);
    EXPECT_EQ(clock.FramesIn(9942 * 3600.0), 2147472000);
    EXPECT_EQ(clock.FramesIn(10000 * 3600.0), std::nullopt);
}

} // namespace
} // namespace furrow
