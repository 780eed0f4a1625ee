#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace furrow {

// Readers for the values written in script lines. Each takes the whole word
// and gives nothing when any of it is not understood.

std::optional<std::int64_t> ParseInteger(std::string_view text);
// A finite decimal number.
std::optional<double> ParseNumber(std::string_view text);
// A duration in seconds: `3.5`, `3.5s`, `30m`, `25h`. Never negative.
std::optional<double> ParseSeconds(std::string_view text);

struct NumberRange {
    double low = 0;
    double high = 0;
    bool Contains(double value) const { return value >= low && value <= high; }
};
// `LO..HI`, both ends included, LO not above HI.
std::optional<NumberRange> ParseRange(std::string_view text);

// Numbers that scripts compare are equal within this.
inline constexpr double kValueTolerance = 1e-4;
bool NearlyEqual(double a, double b);

// Shortest text that reads back as the same float: "2.5", "500", "0.1".
std::string FormatNumber(double value);

} // namespace furrow
