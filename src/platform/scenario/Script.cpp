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
        LexedLine lexed = LexLine(text.substr(start, end - start));
        if (!lexed.words.empty() || !lexed.error.empty())
            script.lines.push_back({number, std::move(lexed.words), std::move(lexed.error)});
        start = end + 1;
    }
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return Parse(path, text.str());
}

} // namespace furrow
