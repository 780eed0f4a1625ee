#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace furrow {

// How scripts compare numbers. Words are read as numbers through
// platform/text/NumberParser.h.

// Numbers that scripts compare are equal within 1e-4 or one part in 10^6 of
// the expected value, whichever is larger, so a float field set to 4096.3
// reads back as 4096.3.
double ValueMargin(double expected);
bool NearlyEqual(double got, double expected);

// `LO..HI`, both ends included, each with the margin of NearlyEqual; LO not above HI.
struct NumberRange {
    double low = 0;
    double high = 0;
    bool Contains(double value) const;
};
std::optional<NumberRange> ParseRange(std::string_view text);

// Shortest text that reads back as the same float: "2.5", "500", "0.1".
std::string FormatNumber(double value);

}  // namespace furrow
