/*
 * Pins down how CashText turns whole amounts into text, first through digit patterns and then
 * through the currency settings of an Engine.
 */
#include "menus/CashText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(CashText, WritesNumbersInAPattern) {
    struct Case {
        long long value;
        const char* pattern;
        const char* text;
    };
    // A # place drops a leading zero, so 0 comes out empty, while a 0 place pads: 7 in "000" gives
    // 007. A comma groups only when digit places follow it, so "#," leaves 1234 as it is.
    const Case cases[] = {
        {1234567, "#,###,###", "1,234,567"},
        {1500, "#,###,###", "1,500"},
        {999, "#,###,###", "999"},
        {0, "#,###,###", ""},
        {-20000, "#,###,###", "-20,000"},
        {1234567, "#", "1234567"},
        {0, "0", "0"},
        {7, "000", "007"},
        {1234, "0,000", "1,234"},
        {1234, "#,", "1234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CashText::InPattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(CashText, WritesPricesInThePlatformsCurrencyForm) {
    Engine engine;
    engine.log().SetEcho(false);
    Settings& settings = engine.Service<Settings>();
    EXPECT_EQ(CashText::Currency(1500, settings), "$1,500.00");
    EXPECT_EQ(CashText::Currency(0, settings), "$0.00");
    EXPECT_EQ(CashText::Currency(2500000, settings), "$2,500,000.00");
    EXPECT_EQ(CashText::Currency(-5, settings), "-$5.00");
    // The symbol brings its own leading space; none is added between number and symbol.
    EXPECT_TRUE(settings.LoadText(R"({"currency": {"symbol": " €", "symbolAfter": true, "groupSeparator": ".",
                                       "decimalSeparator": ",", "decimalDigits": 2}})",
                                  "currency.json"));
    EXPECT_EQ(CashText::Currency(1500, settings), "1.500,00 €");
    // With no decimal digits the decimal separator goes as well.
    settings.Set("currency.decimalDigits", "0");
    EXPECT_EQ(CashText::Currency(1500, settings), "1.500 €");
}

}  // namespace
}  // namespace furrow
