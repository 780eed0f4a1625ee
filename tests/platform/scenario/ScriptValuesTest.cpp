/*
 * Checks the number handling behind script values: parsing low..high ranges, comparing with a
 * small margin, and printing numbers without float noise.
 */
#include "platform/scenario/ScriptValues.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(ScenarioScriptValues, RangesIncludeBothEndsWithTheirMargin) {
    const std::optional<NumberRange> range = ParseRange("-1.5..2");
    ASSERT_TRUE(range);
    EXPECT_TRUE(range->Contains(-1.5));
    EXPECT_TRUE(range->Contains(2));
    EXPECT_TRUE(range->Contains(2.00009));
    // The margin at the upper end lies between the 0.00009 accepted above and the 0.0002 refused
    // here.
    EXPECT_FALSE(range->Contains(2.0002));
    EXPECT_FALSE(range->Contains(-1.5002));
    EXPECT_TRUE(ParseRange("0..0.3")->Contains(0.3f));  // a float 0.3 is a little above 0.3
    // Reversed ends, an end that is not a number and a missing ".." each give an empty result.
    EXPECT_FALSE(ParseRange("3..1"));
    EXPECT_FALSE(ParseRange("1..x"));
    EXPECT_FALSE(ParseRange("12"));
}

TEST(ScenarioScriptValues, NumbersMatchWithinAnAbsoluteOrARelativeMargin) {
    EXPECT_TRUE(NearlyEqual(0.1f, 0.1));
    EXPECT_TRUE(NearlyEqual(1.0, 1.00009));
    EXPECT_FALSE(NearlyEqual(1.0, 1.0002));
    EXPECT_TRUE(NearlyEqual(4096.3f, 4096.3));  // 0.0002 apart, within one part in a million
    // One part in a million of 1e6 is 1, so a gap of 0.9 passes and 1.1 does not.
    EXPECT_TRUE(NearlyEqual(1e6 + 0.9, 1e6));
    EXPECT_FALSE(NearlyEqual(1e6 + 1.1, 1e6));
    EXPECT_EQ(FormatNumber(2.5), "2.5");
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(500), "500");
}

}  // namespace
}  // namespace furrow
