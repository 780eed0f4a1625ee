#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace furrow {

class ScenarioSession;

using CommandArgs = std::vector<std::string>;

// One command of the script language: its name (one word, or two for the
// `set` and `expect` families), how many words follow it, and what it does.
struct Command {
    using Run = std::function<void(ScenarioSession&, const CommandArgs&)>;

    std::string name;
    std::string usage;  // the whole line as documented, for messages
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    Run run;
};

class CommandTable {
public:
    // Every command the runner knows.
    static CommandTable Standard();

    void Add(Command command);
    // The command a line starts with (a two-word name wins); `nameWords` says
    // how many words its name took. Null when the line starts with none.
    const Command* Find(const std::vector<std::string>& words, std::size_t& nameWords) const;
    // Some command names start with this word and another (`set`, `expect`).
    bool IsFamily(const std::string& word) const;

private:
    std::map<std::string, Command, std::less<>> commands_;
};

// The families of commands, one file each.
void AddFrameCommands(CommandTable& table);
void AddObjectCommands(CommandTable& table);
void AddContactCommands(CommandTable& table);
void AddProfileCommands(CommandTable& table);
void AddPlatformCommands(CommandTable& table);
void AddExpectCommands(CommandTable& table);
void AddAdServiceCommands(CommandTable& table);
void AddVehicleCommands(CommandTable& table);

} // namespace furrow
