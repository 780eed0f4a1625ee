#pragma once

#include <string>
#include <string_view>

namespace furrow {

// A name or value as messages show it: between double quotes. Built by
// appending, as g++ 12 warns falsely about `"\"" + text + "\""`.
inline std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

}  // namespace furrow
