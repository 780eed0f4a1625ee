#pragma once

#include "platform/text/ExpectedFwd.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

// Reads the flags of a command line: `--name VALUE` or `--name=VALUE` for a
// flag that takes a value, `--name` alone for a switch. Every command reads its
// flags here, so every refusal is worded alike:
//   unknown option "--colour"          --seed needs a value
//   --headless takes no value          --items takes a whole number from 1 to 1000000, not "0"
//
//   FlagReader flags;
//   flags.WholeNumber("--frames", 1, 1000, [&](std::int64_t n) { frames = int(n); });
//   Expected<> read = flags.Read(words, [](const std::string& word, std::size_t) -> Expected<bool> {
//       return Fail("unexpected " + Quoted(word));
//   });
class FlagReader {
public:
    // Takes a flag's value, or fails with what the flag takes, worded to
    // follow "NAME takes " ("a file path", "a time such as 3.5, not \"x\"").
    using ReadValue = std::function<Expected<>(const std::string& value)>;
    // A word that is not a flag, and where it stands; true reads on, false
    // stops (the words after it are left for the caller).
    using ReadWord = std::function<Expected<bool>(const std::string& word, std::size_t index)>;

    void Value(const std::string& name, ReadValue read);
    void Switch(const std::string& name, std::function<void()> set);
    // A whole number from min to max.
    void WholeNumber(const std::string& name, std::int64_t min, std::int64_t max,
                     std::function<void(std::int64_t)> store);
    // One of a few words.
    void Choice(const std::string& name, std::vector<std::string> choices,
                std::function<void(const std::string&)> store);
    // Any text but an empty one; `what` says what it is ("a file path").
    void Text(const std::string& name, std::string what, std::function<void(const std::string&)> store);

    // Reads the words in order; fails at the first one it cannot use.
    Expected<> Read(const std::vector<std::string>& words, const ReadWord& readWord) const;

private:
    struct Flag {
        bool takesValue = false;
        ReadValue read;
        std::function<void()> set;
    };
    std::map<std::string, Flag, std::less<>> flags_;
};

// "a", "a or b", "a, b or c".
std::string ChoicesText(const std::vector<std::string>& choices);

}  // namespace furrow
