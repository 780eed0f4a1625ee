/*
 * Checks that MedalFor picks the medal from the share of the countdown that was used.
 */
#include "core/Medal.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

TEST(Medal, TheShareOfTheCountdownUsedPicksTheMedal) {
    const MedalShares shares{0.5f, 0.7f, 0.9f};
    // For a countdown of 240 the shares put the limits at 120, 168 and 216; a limit itself still
    // earns its medal.
    const struct {
        float used, countdown;
        Medal want;
    } cases[] = {
        {10, 240, Medal::Gold},    {120, 240, Medal::Gold},   {121, 240, Medal::Silver}, {168, 240, Medal::Silver},
        {169, 240, Medal::Bronze}, {216, 240, Medal::Bronze}, {217, 240, Medal::None},   {240, 240, Medal::None},
        {10, 0, Medal::None},  // a level without a countdown earns none
        {-1, 240, Medal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MedalFor(c.used, c.countdown, shares), c.want) << c.used << " of " << c.countdown;
}

}  // namespace
}  // namespace furrow::test
