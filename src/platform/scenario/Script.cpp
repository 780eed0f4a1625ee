/*
 * Turns script text into numbered lines of words. Load reads the file and hands its text to Parse,
 * which splits it at newlines and lets LexLine find the words. Load's errors leave out the path,
 * which ScenarioRunner puts in front.
 */
#include "platform/scenario/Script.h"

#include "platform/engine/settings/DataFiles.h"
#include "platform/scenario/ScriptLexer.h"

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
    const Expected<std::string> text = ReadTextFile(path);
    if (!text) return text.failure();
    Script script = Parse(path, *text);
    // An empty script checks nothing: passing it would hide a wrong path or a truncated file.
    if (script.lines.empty()) return Fail("holds no line of a script (empty, or only comments)");
    return script;
}

}  // namespace furrow
