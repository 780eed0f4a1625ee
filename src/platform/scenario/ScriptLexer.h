#pragma once

#include "platform/text/ExpectedFwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// The words of one script line. Words are separated by blanks; a word may be
// double-quoted (with \" and \\ inside) or carry backslash-escaped blanks.
// `#` at the start of a word followed by a blank (or at the start of the
// line) begins a comment, so `#Name` stays a word. Fails on an unclosed quote.
Expected<std::vector<std::string>> LexLine(std::string_view line);

}  // namespace furrow
