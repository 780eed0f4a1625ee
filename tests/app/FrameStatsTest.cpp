#include "app/FrameStats.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// Ten frames of 1..10 ms: the nearest rank picks a frame that was measured.
TEST(FrameStats, PercentilesAreTheNearestRankOfTheFrameTimes) {
    FrameStats stats;
    for (int ms : {7, 2, 9, 1, 10, 4, 3, 8, 6, 5}) stats.Add(ms / 1000.0, ms % 3, ms);
    struct Case {
        double percent, ms;
    };
    for (const Case c : {Case{50, 5}, Case{95, 10}, Case{90, 9}, Case{10, 1}, Case{0, 1}, Case{100, 10}})
        EXPECT_NEAR(stats.PercentileMs(c.percent), c.ms, 1e-9) << c.percent;
    const std::string report = stats.Report();
    EXPECT_NE(report.find("10 frames"), std::string::npos) << report;
    EXPECT_NE(report.find("p50 5.00 ms, p95 10.00 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("draw calls a frame: scene 1.0 on average (at most 2), UI 5.5 (at most 10)"), std::string::npos) << report;
}

TEST(FrameStats, NoFramesSaySo) {
    EXPECT_EQ(FrameStats().PercentileMs(50), 0);
    EXPECT_NE(FrameStats().Report().find("no frames"), std::string::npos);
}

} // namespace
} // namespace furrow::test
