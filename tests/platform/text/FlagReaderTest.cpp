/*
 * Feeds word lists to a FlagReader and checks the values it stores, the words it passes on and the
 * text of its refusals. Flags registers one flag of each kind, with handlers that write into a
 * Read, and ReadWords adds the handler for all other words. Reading goes left to right and ends at
 * the first error or when that handler says to stop.
 */
#include "platform/text/Expected.h"
#include "platform/text/FlagReader.h"
#include "platform/text/Quoted.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

using Words = std::vector<std::string>;

struct Read {
    std::int64_t count = 0;
    std::string mode;
    std::string name;
    bool verbose = false;
    Words words;
};

// The handlers keep a reference to r, so r must outlive the returned reader.
FlagReader Flags(Read& r) {
    FlagReader flags;
    flags.WholeNumber("--count", 1, 100, [&r](std::int64_t n) { r.count = n; });
    flags.Choice("--mode", {"fast", "slow", "off"}, [&r](const std::string& v) { r.mode = v; });
    flags.Text("--name", "a name", [&r](const std::string& v) { r.name = v; });
    flags.Switch("--verbose", [&r] { r.verbose = true; });
    return flags;
}

// Other words are kept until "stop", which leaves the rest unread.
Expected<> ReadWords(Read& r, const Words& words) {
    return Flags(r).Read(words, [&r](const std::string& word, std::size_t) -> Expected<bool> {
        // False ends the reading without an error, while a Fail would make the whole read fail.
        if (word == "stop") return false;
        r.words.push_back(word);
        return true;
    });
}

TEST(FlagReader, ReadsValuesBothWaysSwitchesAndOtherWordsInOrder) {
    // "--name" takes the next word even though it looks like a flag, and a lone "-" is an ordinary
    // word. "--bogus" raises no error because it comes after "stop".
    Read r;
    ASSERT_TRUE(
        ReadWords(r, {"a", "--count", "7", "--mode=slow", "-", "--verbose", "--name", "--x", "stop", "--bogus"}));
    EXPECT_EQ(r.count, 7);
    EXPECT_EQ(r.mode, "slow");
    EXPECT_EQ(r.name, "--x");  // a value may start with dashes
    EXPECT_TRUE(r.verbose);
    EXPECT_EQ(r.words, (Words{"a", "-"}));
}

TEST(FlagReader, RefusalsNameTheFlagAndWhatItTakes) {
    const std::pair<Words, const char*> cases[] = {
        {{"--colour", "red"}, "unknown option \"--colour\""},
        {{"--count"}, "--count needs a value"},
        {{"--count", "0"}, "--count takes a whole number from 1 to 100, not \"0\""},
        {{"--count=x"}, "--count takes a whole number from 1 to 100, not \"x\""},
        {{"--mode", "warp"}, "--mode takes fast, slow or off, not \"warp\""},
        {{"--name="}, "--name takes a name"},
        {{"--verbose=yes"}, "--verbose takes no value"},
    };
    for (const auto& [words, error] : cases) {
        Read r;
        const Expected<> read = ReadWords(r, words);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error(), error);
    }
}

TEST(FlagReader, AWordTheCallerRefusesStopsTheReading) {
    Read r;
    const Expected<> read = Flags(r).Read({"--count", "3", "extra", "--count", "4"},
                                          [](const std::string& word, std::size_t at) -> Expected<bool> {
                                              return Fail("unexpected " + Quoted(word) + " at " + std::to_string(at));
                                          });
    // The position counts all words from 0, flags and values included: "--count" is 0, "3" is 1
    // and "extra" is 2.
    EXPECT_EQ(read.error(), "unexpected \"extra\" at 2");
    // Handlers run as the words are read, so the 3 stays stored after the failure and the later 4
    // is not reached.
    EXPECT_EQ(r.count, 3);
}

TEST(FlagReader, ChoicesReadAsASentence) {
    EXPECT_EQ(ChoicesText({"a"}), "a");
    EXPECT_EQ(ChoicesText({"a", "b"}), "a or b");
    EXPECT_EQ(ChoicesText({"a", "b", "c"}), "a, b or c");
}

}  // namespace
}  // namespace furrow
