#include "platform/engine/Engine.h"
#include "platform/fieldsweep/FieldSweep.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(PhysicsFieldSweep, TouchesAndCountsMatchTheLayout) {
    struct Case {
        const char* name;
        FieldSweepSettings settings;
        std::int64_t touches, countSum;
    };
    // 10 items make a 4-wide field of 3 rows, the last holding 2 items; the
    // line path runs up column 2 and touches columns 1 to 3: 3 + 3 + 1 items.
    const Case cases[] = {
        {"serpentine touches every item once", {10, SweepPath::Serpentine, SweepMode::Count, 300}, 10, 55},
        {"serpentine over a field with a short last lane",
         {50, SweepPath::Serpentine, SweepMode::Count, 900},
         50,
         50 * 51 / 2},
        {"line touches the three middle columns",
         {10, SweepPath::Line, SweepMode::Count, 100},
         7,
         10 + 9 + 8 + 7 + 6 + 5 + 4},
        {"hide mode does not count", {10, SweepPath::Serpentine, SweepMode::Hide, 300}, 10, 0},
        {"idle mode passes over the field", {10, SweepPath::Serpentine, SweepMode::Idle, 300}, 0, 0},
        {"a single item", {1, SweepPath::Line, SweepMode::Count, 20}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldSweep sweep(c.settings);
        EXPECT_EQ(sweep.touches(), 0) << "set-up touches nothing";
        const int setUpFrames = sweep.engine().time().frameCount;
        sweep.Run();
        EXPECT_EQ(sweep.touches(), c.touches);
        EXPECT_EQ(sweep.countSum(), c.countSum);
        EXPECT_EQ(std::int64_t(sweep.engine().CountWithTag("Flower")), c.settings.items - c.touches);
        EXPECT_EQ(sweep.engine().time().frameCount - setUpFrames, c.settings.frames + 2);
    }
}

TEST(PhysicsFieldSweep, PathLengthsFollowTheField) {
    // 20,000 items: 142 columns, 141 rows, so each pass is 140 * 1.25 + 5 m long.
    const double pass = 140 * 1.25 + 5;
    EXPECT_DOUBLE_EQ(FieldSweep::PathLength(20000, SweepPath::Line), pass);
    // 48 lanes joined by 47 moves of three columns.
    EXPECT_DOUBLE_EQ(FieldSweep::PathLength(20000, SweepPath::Serpentine), 48 * pass + 47 * 3 * 1.25);
}

}  // namespace
}  // namespace furrow
