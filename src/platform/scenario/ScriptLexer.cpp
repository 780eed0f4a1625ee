/*
 * Splits one line into words in a single pass from left to right, removing quotes and escapes on
 * the way. A comment ends the line, and an unclosed quote fails it as a whole, so no partial word
 * list gets out.
 */
#include "platform/scenario/ScriptLexer.h"

#include "platform/text/Expected.h"

namespace furrow {

namespace {

// The carriage return counts as blank because Script::Parse cuts at the newline alone, which
// leaves one at the end of CRLF lines.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Characters a backslash makes literal outside quotes.
bool EscapableOutside(char c) { return IsBlank(c) || c == '\\' || c == '"' || c == '#'; }

}  // namespace

Expected<std::vector<std::string>> LexLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && IsBlank(line[i])) ++i;
        if (i >= n) break;
        const bool commentStart = line[i] == '#' && (words.empty() || i + 1 >= n || IsBlank(line[i + 1]));
        if (commentStart) break;

        std::string word;
        bool inQuotes = false;
        while (i < n && (inQuotes || !IsBlank(line[i]))) {
            const char c = line[i];
            // A quote switches the mode without ending the word: `a"b c"d` is the one word `ab
            // cd`, and `""` gives an empty word.
            if (c == '"') {
                inQuotes = !inQuotes;
                ++i;
            } else if (c == '\\' && i + 1 < n &&
                       (inQuotes ? (line[i + 1] == '"' || line[i + 1] == '\\') : EscapableOutside(line[i + 1]))) {
                word += line[i + 1];
                i += 2;
            } else {
                // A backslash before a character that needs no escape lands here and stays, so
                // `C:\dir` keeps its backslash.
                word += c;
                ++i;
            }
        }
        if (inQuotes) return Fail("a quoted text is not closed");
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace furrow
