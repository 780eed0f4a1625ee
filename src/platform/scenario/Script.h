#pragma once

#include "platform/text/Expected.h"

#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// One command of a script: its words and where it was written. Blank and
// comment-only lines are not kept.
struct ScriptLine {
    int number = 0;
    Expected<std::vector<std::string>> words;  // fails when the line could not be read (an unclosed quote)
};

struct Script {
    std::string file;  // as the user named it; failure lines start with it
    std::vector<ScriptLine> lines;

    static Script Parse(std::string file, std::string_view text);
    // Fails when the file cannot be read.
    static Expected<Script> Load(const std::string& path);
};

}  // namespace furrow
