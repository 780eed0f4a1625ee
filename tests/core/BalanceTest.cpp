#include "core/Balance.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>
#include <limits>

namespace furrow {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Payments and charges stop at the int limits instead of wrapping round;
// in between, and below zero, they are plain sums.
TEST(Balance, AddsAndTakesUpToTheIntLimits) {
    struct Case {
        int balance, change, expected;
    };
    const Case cases[] = {
        {500, 2, 502},
        {0, -1000, -1000},    // charges make no balance check
        {kMax - 2, 2, kMax},  // a field item's coins reach the top exactly
        {kMax - 1, 2, kMax},  // and stop there
        {kMax, 1000, kMax},
        {kMax, -1, kMax - 1},
        {kMax, kMax, kMax},
        {kMin + 1000, -1000, kMin},  // a station charge reaches the bottom exactly
        {kMin + 500, -1000, kMin},   // and stops there
        {kMin, -2000, kMin},
        {kMin, 1, kMin + 1},
        {kMin, kMin, kMin},
        {kMin, kMax, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.change));
        EXPECT_EQ(Balance::Add(c.balance, c.change), c.expected);
    }
}

TEST(Balance, AddToStoresTheSumUnderTheKey) {
    MemoryPreferenceStore prefs;
    EXPECT_EQ(Balance::AddTo(prefs, "UserCash", 4500), 4500);
    prefs.SetInt("Coins", kMax - 1);
    EXPECT_EQ(Balance::AddTo(prefs, "Coins", 2), kMax);
    EXPECT_EQ(prefs.GetInt("Coins"), kMax);
    EXPECT_EQ(Balance::AddTo(prefs, "Fresh", -1000, 1), -999);  // read with its default
    EXPECT_EQ(prefs.GetInt("Fresh"), -999);
}

}  // namespace
}  // namespace furrow
