/*
 * Turns whole amounts into text, either by a digit pattern or in the currency form from the
 * settings. Both ways format the unsigned magnitude through Digits and put the minus sign on last,
 * so padding and grouping never meet a sign.
 */
#include "menus/CashText.h"

#include "platform/engine/settings/Settings.h"

#include <algorithm>
#include <cstdlib>

namespace furrow {

namespace {

constexpr int kMaxDecimalDigits = 9;

// The digits of `magnitude`, at least `minDigits` of them, with `separator`
// between groups of three when it is not empty.
std::string Digits(unsigned long long magnitude, int minDigits, std::string_view separator) {
    // Zero starts out with no digits, so minDigits alone decides whether it shows: 0 gives an
    // empty text, 1 gives "0".
    std::string digits = magnitude == 0 ? "" : std::to_string(magnitude);
    if (int(digits.size()) < minDigits) digits.insert(0, std::size_t(minDigits) - digits.size(), '0');
    if (separator.empty()) return digits;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: "1234567" gets a separator with 6 and with 3 left,
        // making "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

unsigned long long Magnitude(long long value) {
    // Subtracting in unsigned arithmetic also handles the lowest long long, whose negation would
    // overflow as a signed value.
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

}  // namespace

std::string CashText::InPattern(long long value, std::string_view pattern) {
    const int minDigits = int(std::count(pattern.begin(), pattern.end(), '0'));
    const std::size_t firstPlaceholder = pattern.find_first_of("#0");
    const std::size_t lastPlaceholder = pattern.find_last_of("#0");
    // The search starts at the first placeholder, so a comma ahead of it does not turn on
    // grouping; one after the last placeholder fails the test below.
    const std::size_t comma = pattern.find(',', firstPlaceholder == std::string_view::npos ? 0 : firstPlaceholder);
    const bool grouped = comma != std::string_view::npos && comma < lastPlaceholder;
    const std::string digits = Digits(Magnitude(value), minDigits, grouped ? "," : "");
    return value < 0 && !digits.empty() ? "-" + digits : digits;
}

std::string CashText::Currency(long long value, const Settings& settings) {
    const std::string symbol = settings.GetString("currency.symbol", "$");
    const bool symbolAfter = settings.GetBool("currency.symbolAfter", false);
    const int decimals = std::clamp(settings.GetInt("currency.decimalDigits", 2), 0, kMaxDecimalDigits);
    const std::string group = settings.GetString("currency.groupSeparator", ",");
    const std::string point = settings.GetString("currency.decimalSeparator", ".");

    // At least one digit, so that zero reads "$0.00" with the default settings.
    std::string amount = Digits(Magnitude(value), 1, group);
    if (decimals > 0) amount += point + std::string(std::size_t(decimals), '0');  // prices are whole coins
    amount = symbolAfter ? amount + symbol : symbol + amount;
    // The sign goes outside the symbol: -1500 becomes "-$1,500.00" by default.
    return value < 0 ? "-" + amount : amount;
}

}  // namespace furrow
