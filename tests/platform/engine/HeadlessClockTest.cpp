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

} // namespace
} // namespace furrow
