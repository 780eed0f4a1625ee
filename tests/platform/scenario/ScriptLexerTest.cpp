/*
 * Pins down how one scenario script line is split into words and how a whole script becomes
 * numbered command lines. The first test runs a table of lines through LexLine and compares the
 * words or expects a failure. The second gives Script::Parse a text with blank, comment and broken
 * lines and checks which lines remain and under what numbers.
 */
#include "platform/scenario/Script.h"
#include "platform/scenario/ScriptLexer.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

struct LexCase {
    const char* line;
    std::vector<std::string> words;
    // When true, words is not compared, since a failed result holds none.
    bool fails = false;
};

TEST(ScenarioScriptLexer, SplitsWordsQuotesEscapesAndComments) {
    // A # begins a comment when it opens the line or when a space follows it, so #Panel vanishes
    // on its own but stays a word after "expect active".
    const LexCase cases[] = {
        {"frames 10", {"frames", "10"}},
        {"  \tframes\t 10  ", {"frames", "10"}},
        {"# a whole comment", {}},
        {"   # indented comment", {}},
        {"wait 3.5 # trailing comment", {"wait", "3.5"}},
        {"expect active #Panel", {"expect", "active", "#Panel"}},
        {"#Panel", {}},  // a line never starts with a target
        {"expect text X \"100%\"", {"expect", "text", "X", "100%"}},
        {"expect text X \"two words\"", {"expect", "text", "X", "two words"}},
        {"expect text X \"say \\\"hi\\\" \\\\ back\"", {"expect", "text", "X", "say \"hi\" \\ back"}},
        {"expect text X \"C:\\path\"", {"expect", "text", "X", "C:\\path"}},
        {"expect text X \"\"", {"expect", "text", "X", ""}},
        {"expect text X \"# not a comment\"", {"expect", "text", "X", "# not a comment"}},
        {"touch A tag:Crop\\ Gate", {"touch", "A", "tag:Crop Gate"}},
        {"touch A \"tag:Crop Gate\"", {"touch", "A", "tag:Crop Gate"}},
        {"touch A tag:\"Crop Gate\"", {"touch", "A", "tag:Crop Gate"}},
        {"frames 3\r", {"frames", "3"}},
        {"expect text X \"open", {}, true},
    };
    for (const LexCase& c : cases) {
        SCOPED_TRACE(c.line);
        const Expected<std::vector<std::string>> lexed = LexLine(c.line);
        EXPECT_EQ(!lexed, c.fails);
        if (lexed) {
            EXPECT_EQ(*lexed, c.words);
        }
    }
}

TEST(ScenarioScriptLexer, ScriptKeepsCommandLinesWithTheirNumbers) {
    const Script script = Script::Parse("a.scn", "# title\n\nframes 2\n  # note\nexpect text X \"open\nboot");
    ASSERT_EQ(script.lines.size(), 3u);
    EXPECT_EQ(script.lines[0].number, 3);
    EXPECT_EQ(*script.lines[0].words, (std::vector<std::string>{"frames", "2"}));
    EXPECT_EQ(script.lines[1].number, 5);
    EXPECT_EQ(script.lines[1].words.error(), "a quoted text is not closed");
    EXPECT_EQ(script.lines[2].number, 6);
    EXPECT_EQ(*script.lines[2].words, (std::vector<std::string>{"boot"}));
}

}  // namespace
}  // namespace furrow
