#include "platform/text/Quoted.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

// Keys and values from files reach the terminal and the log only escaped.
TEST(Quoted, WritesControlCharactersAsEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"Coins", "\"Coins\""},
        {"two\nlines\tand\r", "\"two\\nlines\\tand\\r\""},
        {"\x1b[2J\x1b]0;title\a", "\"\\x1b[2J\\x1b]0;title\\x07\""},
        {std::string("nul\0del\x7f", 8), "\"nul\\x00del\\x7f\""},
        {"Ärger über Öl", "\"Ärger über Öl\""},  // text that is not ASCII stays as it is
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Quoted(text), shown);
}

}  // namespace
}  // namespace furrow
