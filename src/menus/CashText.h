#pragma once

#include <string>
#include <string_view>

namespace furrow {

class Settings;

// How the menus write amounts of money.
namespace CashText {

// A whole number in a pattern of digit placeholders: '0' always shows a
// digit, '#' only a significant one, and a ',' between placeholders groups
// the digits by thousands. "#,###,###" writes 1234567 as "1,234,567" and 0
// as nothing at all; "0" writes 0 as "0". Other characters are ignored.
std::string InPattern(long long value, std::string_view pattern);

// The platform's currency form ("$1,500.00" unless the settings under
// "currency" say otherwise: symbol, symbolAfter, decimalDigits,
// groupSeparator, decimalSeparator).
std::string Currency(long long value, const Settings& settings);

}  // namespace CashText

}  // namespace furrow
