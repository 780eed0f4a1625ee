#pragma once

#include <string>
#include <string_view>

namespace furrow {

// Text from a file as a message may show it: control characters written as
// escapes (\n, \t, \x1b), so that they never reach the terminal or the log raw.
inline std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') quoted.append("\\n");
        else if (c == '\t') quoted.append("\\t");
        else if (c == '\r') quoted.append("\\r");
        else if (byte < 0x20 || byte == 0x7f)
            quoted.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 15]);
        else quoted.push_back(c);
    }
    return quoted;
}

// A name or value as messages show it: between double quotes, escaped.
// Built by appending, as g++ 12 warns falsely about `"\"" + text + "\""`.
inline std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(Escaped(text)).push_back('"');
    return quoted;
}

}  // namespace furrow
