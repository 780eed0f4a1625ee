#include "session/FuelReport.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// What the fuel dialog says is what is true of the tank, and offers a refill
// only where the dialog sells one.
TEST(FuelReport, SaysHowFullTheTankIsAndWhatTheButtonsDo) {
    const struct {
        float fuel, maxFuel;
        int coins;
        bool sellsFuel;
        const char* said;
    } cases[] = {
        {100, 100, 0, true,
         "The tank is full: 100 %. Once it runs low, a refill adds 50 % for 2000 coins (you have 0). A video gives "
         "1000 coins."},
        {25, 100, 2500, true,
         "Fuel: 25 %. A refill adds 50 % for 2000 coins (you have 2500). A video gives 1000 coins."},
        {0, 200, 10, true, "Out of fuel! A refill adds 25 % for 2000 coins (you have 10). A video gives 1000 coins."},
        {0, 0, 5, true, "A refill for 2000 coins (you have 5). A video gives 1000 coins."},
        {100, 100, 0, false, "The tank is full: 100 %. A video gives 1000 coins."},
        {40, 100, 0, false, "Fuel: 40 %. A video gives 1000 coins."},
        {0, 100, 0, false, "Out of fuel! A video gives 1000 coins."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FuelReport::Describe(c.fuel, c.maxFuel, c.coins, c.sellsFuel), c.said)
            << c.fuel << " " << c.sellsFuel;
}

}  // namespace
}  // namespace furrow::test
