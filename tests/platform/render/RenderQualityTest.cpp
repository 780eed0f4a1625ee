#include "platform/render/RenderQuality.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

// The game's six levels fall into three tiers; the settings screen stores the
// level that stands for a tier, which must read back as that tier.
TEST(RenderQuality, GameLevelsFallIntoThreeTiers) {
    const RenderQuality::Tier expected[] = {RenderQuality::Low,  RenderQuality::Low,  RenderQuality::Medium,
                                            RenderQuality::High, RenderQuality::High, RenderQuality::High};
    for (int level = 0; level < 6; ++level) EXPECT_EQ(RenderQuality::ForLevel(level).tier, expected[level]) << level;
    for (RenderQuality::Tier tier : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High})
        EXPECT_EQ(RenderQuality::ForLevel(RenderQuality::LevelOf(tier)).tier, tier);
}

// Each tier up costs more and shows more: Low draws no shadows, sky, hills
// or ground noise and smooths no edges, and every tier sees at least as far and keeps as many particles and
// lamps as the one below.
TEST(RenderQuality, HigherTiersDrawMore) {
    const RenderQuality low = RenderQuality::ForLevel(RenderQuality::LevelOf(RenderQuality::Low));
    const RenderQuality medium = RenderQuality::ForLevel(RenderQuality::LevelOf(RenderQuality::Medium));
    const RenderQuality high = RenderQuality::ForLevel(RenderQuality::LevelOf(RenderQuality::High));
    EXPECT_EQ(low.shadowDistance, 0);
    EXPECT_FALSE(low.smoothEdges);
    EXPECT_FALSE(low.sky || low.clouds || low.hills);
    EXPECT_EQ(low.groundDetail, 0);
    EXPECT_TRUE(medium.sky && medium.clouds && medium.hills);
    EXPECT_LT(medium.groundDetail, high.groundDetail);
    EXPECT_LT(low.antiAliasingSamples, 2);
    EXPECT_GT(medium.shadowDistance, 0);
    EXPECT_GE(high.antiAliasingSamples, 2);
    EXPECT_TRUE(high.smoothEdges);
    for (const auto& [lower, upper] : {std::pair{low, medium}, std::pair{medium, high}}) {
        EXPECT_LT(lower.drawDistanceShare, upper.drawDistanceShare);
        EXPECT_LE(lower.shadowDistance, upper.shadowDistance);
        EXPECT_LT(lower.particlesPerKind, upper.particlesPerKind);
        EXPECT_LE(lower.lamps, upper.lamps);
    }
}

}  // namespace
}  // namespace furrow
