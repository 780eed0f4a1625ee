/*
 * Checks a rectangle held as a minimum corner plus a size, with y growing upwards. Containment
 * counts the minimum edges but not the maximum ones, and overlap needs a common area, so
 * rectangles laid side by side do not share points or overlap.
 */
#include "platform/engine/math/Rect.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(MathRect, EdgesCentreAndSize) {
    // The arguments are x, y, width and height: xMax is 1 + 3 = 4 and yMax is 2 + 4 = 6.
    // MinMaxRect takes the four edges instead.
    const Rect r{1, 2, 3, 4};
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.xMax(), 4.0f);
    EXPECT_EQ(r.yMax(), 6.0f);
    EXPECT_EQ(r.center(), (Vector2{2.5f, 4}));
    EXPECT_EQ(r.size(), (Vector2{3, 4}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), r);
}

// Leaving out the maximum edges means a point on the border between two neighbours belongs to just
// one of them.
TEST(MathRect, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect r{1, 2, 3, 4};
    struct Case {
        const char* name;
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {"middle", {2.5f, 4}, true},          {"minimum corner", {1, 2}, true},   {"on the left edge", {1, 5}, true},
        {"on the right edge", {4, 3}, false}, {"on the top edge", {2, 6}, false}, {"left of it", {0.99f, 3}, false},
        {"above it", {2, 6.01f}, false},      {"below it", {2, 1.99f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.name;
    }
}

TEST(MathRect, OverlapsNeedsSharedArea) {
    const Rect r{0, 0, 4, 4};
    struct Case {
        const char* name;
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {"corner overlap", {3, 3, 2, 2}, true},
        {"contained", {1, 1, 1, 1}, true},
        {"containing", {-1, -1, 10, 10}, true},
        {"touching the right edge", {4, 0, 2, 4}, false},
        {"touching the bottom edge", {0, -2, 4, 2}, false},
        {"apart", {6, 6, 1, 1}, false},
        {"overlapping in x only", {1, 5, 2, 2}, false},
        {"overlapping in y only", {-3, 1, 2, 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.name;
        // Overlap has to be symmetric, so each pair is also asked the other way round.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.name << " (reversed)";
    }
}

}  // namespace
}  // namespace furrow
