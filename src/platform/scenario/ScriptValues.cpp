#include "platform/scenario/ScriptValues.h"

#include <charconv>
#include <cmath>

namespace furrow {

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(std::string_view text) {
    double unit = 1;
    if (!text.empty() && (text.back() == 's' || text.back() == 'm' || text.back() == 'h')) {
        unit = text.back() == 'h' ? 3600 : text.back() == 'm' ? 60 : 1;
        text.remove_suffix(1);
    }
    const std::optional<double> value = ParseNumber(text);
    if (!value || *value < 0) return std::nullopt;
    return *value * unit;
}

std::optional<NumberRange> ParseRange(std::string_view text) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) return std::nullopt;
    const std::optional<double> low = ParseNumber(text.substr(0, dots));
    const std::optional<double> high = ParseNumber(text.substr(dots + 2));
    if (!low || !high || *low > *high) return std::nullopt;
    return NumberRange{*low, *high};
}

bool NearlyEqual(double a, double b) { return std::fabs(a - b) <= kValueTolerance; }

std::string FormatNumber(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, float(value));
    return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

} // namespace furrow
