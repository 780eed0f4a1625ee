/*
 * Checks the parsers that turn text into numbers, ranged whole numbers and times in seconds. They
 * accept a text only as a whole: stray characters, spaces or a value that does not fit give an
 * empty result or an error, not a partial or clamped number.
 */
#include "platform/text/Expected.h"
#include "platform/text/NumberParser.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(NumberParser, ReadsTheWholeTextOrNothing) {
    EXPECT_EQ(ParseNumber<int>("42"), 42);
    EXPECT_EQ(ParseNumber<int>("-7"), -7);
    EXPECT_EQ(ParseNumber<int>("+7"), 7);
    EXPECT_EQ(ParseNumber<double>("-0.25"), -0.25);
    EXPECT_EQ(ParseNumber<float>(".5"), 0.5f);
    // Exponents, hex, "nan" and "inf" are refused even for double, though common C parsers take
    // them.
    const char* refused[] = {"", "+", "+-3", "4 ", " 4", "4.0x", "1,5", "0x10", "1e3", "nan", "inf", "--1"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseNumber<double>(text), std::nullopt);
        EXPECT_EQ(ParseNumber<std::int64_t>(text), std::nullopt);
    }
    // A fraction of zero does not make it a whole number.
    EXPECT_EQ(ParseNumber<int>("4.0"), std::nullopt);
}

TEST(NumberParser, ANumberMustFitItsType) {
    EXPECT_EQ(ParseNumber<int>("2147483647"), 2147483647);
    EXPECT_EQ(ParseNumber<int>("2147483648"), std::nullopt);
    EXPECT_EQ(ParseNumber<std::uint64_t>("-1"), std::nullopt);
    EXPECT_EQ(ParseNumber<std::uint64_t>("99999999999999999999999"), std::nullopt);
    // This is 1 followed by 60 zeros. A float ends near 3.4e38, while a double goes past 1e300.
    EXPECT_EQ(ParseNumber<float>("1" + std::string(60, '0')), std::nullopt);  // past what a float holds
    EXPECT_TRUE(ParseNumber<double>("1" + std::string(60, '0')));
}

TEST(NumberParser, AWholeNumberOutOfItsRangeSaysWhatItTakes) {
    // Both ends of the range are allowed.
    EXPECT_EQ(*ParseWholeNumber("10", 1, 10), 10);
    const std::pair<const char*, const char*> refused[] = {
        {"0", "a whole number from 1 to 10, not \"0\""},
        {"11", "a whole number from 1 to 10, not \"11\""},
        {"2.5", "a whole number from 1 to 10, not \"2.5\""},
        {"99999999999999999999999", "a whole number from 1 to 10, not \"99999999999999999999999\""},
    };
    for (const auto& [text, error] : refused) {
        const Expected<std::int64_t> n = ParseWholeNumber(text, 1, 10);
        EXPECT_FALSE(n);
        EXPECT_EQ(n.error(), error);
    }
}

TEST(NumberParser, ReadsTimesInSecondsMinutesAndHours) {
    // Without a suffix the number is in seconds. "30m" is 30 * 60 = 1800 and "25h" is 25 * 3600 =
    // 90000, so hours may go past a day. An empty optional marks a refusal.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"3.5", 3.5}, {"3.5s", 3.5}, {"0", 0.0}, {"30m", 1800.0}, {"25h", 90000.0}, {"0.5h", 1800.0},
        {"", {}},     {"s", {}},     {"-1", {}}, {"1.5x", {}},    {"1e3", {}},      {"nan", {}},
    };
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseSeconds(text), seconds);
    }
}

}  // namespace
}  // namespace furrow
