#include "platform/scenario/Script.h"

#include "platform/scenario/ScriptLexer.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace furrow {

Script Script::Parse(std::string file, std::string_view text) {
    Script script{std::move(file), {}};
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++number;
        Expected<std::vector<std::string>> words = LexLine(text.substr(start, end - start));
        if (!words || !words->empty()) script.lines.push_back({number, std::move(words)});
        start = end + 1;
    }
    return script;
}

Expected<Script> Script::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail("cannot open " + path + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Fail("cannot read " + path);
    return Parse(path, text.str());
}

}  // namespace furrow
