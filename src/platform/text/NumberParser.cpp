/*
 * Reads numbers with std::from_chars, which does not depend on the locale, and accepts them only
 * if the entire text was used up. ParseWholeNumber adds a range and a worded failure, ParseSeconds
 * a unit suffix; both rely on ParseNumber for the digits.
 */
#include "platform/text/NumberParser.h"

#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

namespace furrow {

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    // from_chars takes no '+'; one is allowed before the digits.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    N value{};
    const char* end = text.data() + text.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<N>)
        read = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    else read = std::from_chars(text.data(), end, value);
    // "12x" stops at the 'x', so `ptr` falls short of `end`; a value too large for N sets `ec`.
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    // from_chars also reads the words "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<N>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// The template's body is in this file, so a type used elsewhere needs its instantiation here to
// link.
template std::optional<int> ParseNumber<int>(std::string_view);
template std::optional<std::int64_t> ParseNumber<std::int64_t>(std::string_view);
template std::optional<std::uint64_t> ParseNumber<std::uint64_t>(std::string_view);
template std::optional<float> ParseNumber<float>(std::string_view);
template std::optional<double> ParseNumber<double>(std::string_view);

Expected<std::int64_t> ParseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max) {
    const std::optional<std::int64_t> value = ParseNumber<std::int64_t>(text);
    if (value && *value >= min && *value <= max) return *value;
    return Fail("a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not " + Quoted(text));
}

std::optional<double> ParseSeconds(std::string_view text) {
    double unit = 1;
    // "30m" sets the unit to 60 and leaves "30", which gives 1800. A bare "m" leaves an empty
    // text, which ParseNumber refuses.
    if (!text.empty() && (text.back() == 's' || text.back() == 'm' || text.back() == 'h')) {
        unit = text.back() == 'h' ? 3600 : text.back() == 'm' ? 60 : 1;
        text.remove_suffix(1);
    }
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value || *value < 0) return std::nullopt;
    return *value * unit;
}

}  // namespace furrow
