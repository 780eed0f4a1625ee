#pragma once

#include "platform/text/ExpectedFwd.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace furrow {

// Numbers written as text (script words, command-line flags, settings, field
// values) are read one way everywhere: the whole text is the number, written
// plainly ("12", "-3", "+3", "2.5", ".5"), with nothing before or after it and
// no exponent. A whole number must fit N; a decimal must be finite and fit N.
// N is int, std::int64_t, std::uint64_t, float or double.
template <class N>
std::optional<N> ParseNumber(std::string_view text);

// A whole number from min to max, else the failure
// `a whole number from MIN to MAX, not "TEXT"` (callers put the name in front).
Expected<std::int64_t> ParseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max);

// A duration in seconds: "3.5", "3.5s", "30m", "25h". Never negative.
std::optional<double> ParseSeconds(std::string_view text);

}  // namespace furrow
