/*
 * Number rules shared by script commands: the margin for equality, ranges built on that margin,
 * and the text form used in messages.
 */
#include "platform/scenario/ScriptValues.h"

#include "platform/text/NumberParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace furrow {

// The two limits meet at 100. Below that the margin is 0.0001; at 4096.3 it is about 0.0041.
double ValueMargin(double expected) { return std::max(1e-4, std::fabs(expected) * 1e-6); }

bool NearlyEqual(double got, double expected) { return std::fabs(got - expected) <= ValueMargin(expected); }

bool NumberRange::Contains(double value) const {
    return value >= low - ValueMargin(low) && value <= high + ValueMargin(high);
}

std::optional<NumberRange> ParseRange(std::string_view text) {
    // Splits at the first `..`, so `-1..2.5` gives -1 and 2.5. A side that is not a number makes
    // the whole text no range.
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) return std::nullopt;
    const std::optional<double> low = ParseNumber<double>(text.substr(0, dots));
    const std::optional<double> high = ParseNumber<double>(text.substr(dots + 2));
    if (!low || !high || *low > *high) return std::nullopt;
    return NumberRange{*low, *high};
}

std::string FormatNumber(double value) {
    char text[32];
    // Narrowed to float first: a float 0.1 widened to double would otherwise print as
    // 0.10000000149011612.
    auto [end, ec] = std::to_chars(text, text + sizeof text, float(value));
    return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

}  // namespace furrow
