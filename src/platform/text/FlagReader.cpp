/*
 * Turns the words of a command line into calls on registered handlers. Value and Switch store a
 * handler under the flag's name, WholeNumber, Choice and Text wrap a check around Value, and Read
 * walks the words and looks each flag up, so flags have to be registered before it runs. Handlers
 * run as their word is reached: when a later word fails, the earlier ones have already stored
 * their values.
 */
#include "platform/text/FlagReader.h"

#include "platform/text/Expected.h"
#include "platform/text/NumberParser.h"
#include "platform/text/Quoted.h"

#include <algorithm>

namespace furrow {

// The name is stored with its dashes, as Read looks it up that way. Registering a name again
// replaces the earlier flag.
void FlagReader::Value(const std::string& name, ReadValue read) { flags_[name] = {true, std::move(read), {}}; }

void FlagReader::Switch(const std::string& name, std::function<void()> set) {
    flags_[name] = {false, {}, std::move(set)};
}

void FlagReader::WholeNumber(const std::string& name, std::int64_t min, std::int64_t max,
                             std::function<void(std::int64_t)> store) {
    // The failure text leaves the flag's name out, because Read puts "NAME takes " in front of it.
    Value(name, [min, max, store = std::move(store)](const std::string& value) -> Expected<> {
        const Expected<std::int64_t> n = ParseWholeNumber(value, min, max);
        if (!n) return n.failure();
        store(*n);
        return {};
    });
}

void FlagReader::Choice(const std::string& name, std::vector<std::string> choices,
                        std::function<void(const std::string&)> store) {
    Value(name, [choices = std::move(choices), store = std::move(store)](const std::string& value) -> Expected<> {
        if (std::find(choices.begin(), choices.end(), value) == choices.end())
            return Fail(ChoicesText(choices) + ", not " + Quoted(value));
        store(value);
        return {};
    });
}

void FlagReader::Text(const std::string& name, std::string what, std::function<void(const std::string&)> store) {
    Value(name, [what = std::move(what), store = std::move(store)](const std::string& value) -> Expected<> {
        if (value.empty()) return Fail(what);
        store(value);
        return {};
    });
}

Expected<> FlagReader::Read(const std::vector<std::string>& words, const ReadWord& readWord) const {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "-" is a plain word, while "-5" in this place is looked up as a flag.
        if (!word.starts_with("-") || word == "-") {
            const Expected<bool> goOn = readWord(word, i);
            if (!goOn) return goOn.failure();
            if (!*goOn) return {};
            continue;
        }
        const std::size_t equals = word.find('=');
        // Without a '=' `equals` is npos, and substr then gives the whole word.
        const std::string name = word.substr(0, equals);
        const auto flag = flags_.find(name);
        if (flag == flags_.end()) return Fail("unknown option " + Quoted(name));
        if (!flag->second.takesValue) {
            if (equals != std::string::npos) return Fail(name + " takes no value");
            flag->second.set();
            continue;
        }
        std::string value;
        if (equals != std::string::npos) value = word.substr(equals + 1);
        else if (i + 1 < words.size()) value = words[++i];
        else return Fail(name + " needs a value");
        if (const Expected<> read = flag->second.read(value); !read) return Fail(name + " takes " + read.error());
    }
    return {};
}

std::string ChoicesText(const std::vector<std::string>& choices) {
    std::string text;
    // The last of several choices gets " or ", the ones between get ", ". With two choices the
    // second is also the last, which gives "a or b".
    for (std::size_t i = 0; i < choices.size(); ++i)
        text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    return text;
}

}  // namespace furrow
