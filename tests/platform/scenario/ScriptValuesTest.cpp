#include "platform/scenario/ScriptValues.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(ScenarioScriptValues, ReadsTimesInSecondsMinutesAndHours) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"3.5", 3.5}, {"3.5s", 3.5}, {"0", 0.0},  {"30m", 1800.0}, {"25h", 90000.0}, {"0.5h", 1800.0},
        {"", {}},     {"s", {}},     {"-1", {}}, {"1.5x", {}},    {"1e3", {}},      {"nan", {}},
    };
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseSeconds(text), seconds);
    }
}

TEST(ScenarioScriptValues, ReadsWholeWordsOnly) {
    EXPECT_EQ(ParseInteger("42"), 42);
    EXPECT_EQ(ParseInteger("-7"), -7);
    EXPECT_EQ(ParseInteger("4.0"), std::nullopt);
    EXPECT_EQ(ParseInteger("4 "), std::nullopt);
    EXPECT_EQ(ParseNumber("-0.25"), -0.25);
    EXPECT_EQ(ParseNumber("1,5"), std::nullopt);
}

TEST(ScenarioScriptValues, RangesIncludeBothEnds) {
    const std::optional<NumberRange> range = ParseRange("-1.5..2");
    ASSERT_TRUE(range);
    EXPECT_TRUE(range->Contains(-1.5));
    EXPECT_TRUE(range->Contains(2));
    EXPECT_FALSE(range->Contains(2.0001));
    EXPECT_FALSE(ParseRange("3..1"));
    EXPECT_FALSE(ParseRange("1..x"));
    EXPECT_FALSE(ParseRange("12"));
}

TEST(ScenarioScriptValues, NumbersMatchWithinTheTolerance) {
    EXPECT_TRUE(NearlyEqual(0.1f, 0.1));
    EXPECT_TRUE(NearlyEqual(1.0, 1.00009));
    EXPECT_FALSE(NearlyEqual(1.0, 1.0002));
    EXPECT_EQ(FormatNumber(2.5), "2.5");
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(500), "500");
}

} // namespace
} // namespace furrow
