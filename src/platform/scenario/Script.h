#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// One command of a script: its words and where it was written. Blank and
// comment-only lines are not kept.
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
    std::string error;  // the line could not be read (an unclosed quote)
};

struct Script {
    std::string file;  // as the user named it; failure lines start with it
    std::vector<ScriptLine> lines;

    static Script Parse(std::string file, std::string_view text);
    // Nothing when the file cannot be read; `error` then says why.
    static std::optional<Script> Load(const std::string& path, std::string& error);
};

} // namespace furrow
