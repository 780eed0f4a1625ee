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
    EXPECT_NE(report.find("draw calls a frame: scene 1.0 on average (at most 2), UI 5.5 (at most 10)"),
              std::string::npos)
        << report;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Every frame is a point of the line, each scene a mark where it began, and
// the scale grows to the worst frame.
TEST(FrameStats, PlotDrawsEveryFrameTheBudgetAndTheScenes) {
    FrameStats stats;
    stats.MarkScene("Menu");
    for (int i = 0; i < 3; ++i) stats.Add(0.004, 0, 0);
    stats.MarkScene("Fields & <Roads>");
    stats.Add(0.042, 0, 0);
    const std::string plot = stats.Plot();
    const std::size_t points = plot.find("points=\"");
    ASSERT_NE(points, std::string::npos) << plot;
    const std::string line = plot.substr(points, plot.find('"', points + 8) - points);
    EXPECT_EQ(Count(line, ","), 4u) << line;
    EXPECT_EQ(Count(plot, "class=\"scene\""), 2u) << plot;
    EXPECT_NE(plot.find(">Fields &amp; &lt;Roads&gt;<"), std::string::npos) << plot;
    EXPECT_NE(plot.find("class=\"budget\""), std::string::npos) << plot;
    EXPECT_NE(plot.find(">45.0 ms<"), std::string::npos) << plot;  // the top of the scale, above 42 ms
    EXPECT_EQ(Count(plot, ">50.0 ms<"), 0u) << plot;
    // The second scene's mark stands three quarters along, at its first frame.
    EXPECT_NE(plot.find("class=\"scene\" x1=\"905.0\""), std::string::npos) << plot;
}

TEST(FrameStats, NoFramesSaySo) {
    EXPECT_EQ(FrameStats().PercentileMs(50), 0);
    EXPECT_NE(FrameStats().Report().find("no frames"), std::string::npos);
}

}  // namespace
}  // namespace furrow::test
