/*
 * Turns a game quality level into one of three fixed sets of drawing settings, and a tier back
 * into a level or name.
 */
#include "platform/render/RenderQuality.h"

#include <array>

namespace furrow {

namespace {

// Rows stand in the order of Tier, whose values index them.
constexpr std::array<RenderQuality, 3> kTiers = {{
    {RenderQuality::Low, 0.5f, 0, 48, 0, false, 2, 0, false, false, false},
    {RenderQuality::Medium, 0.7f, 40, 120, 0, false, 4, 1, true, true, true},
    {RenderQuality::High, 1.0f, 140, 400, 4, true, 4, 2, true, true, true},
}};

}  // namespace

RenderQuality RenderQuality::ForLevel(int qualityLevel) {
    if (qualityLevel <= 1) return kTiers[Low];
    if (qualityLevel == 2) return kTiers[Medium];
    return kTiers[High];
}

// Low gives 1, Medium 2 and High 3, which ForLevel maps back to the same tiers.
int RenderQuality::LevelOf(Tier tier) { return int(tier) + 1; }

std::string_view RenderQuality::NameOf(Tier tier) {
    constexpr std::array<std::string_view, 3> names = {"Low", "Medium", "High"};
    return names[std::size_t(tier)];
}

}  // namespace furrow
