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
    // Every command of every family the program was built with.
    static CommandTable Standard();

    // A later command of the same name replaces an earlier one.
    void Add(Command command);
    // Stands in for a command that is not built yet; a real one of that name,
    // added before or after, wins.
    void AddPlaceholder(Command command);
    // The command a line starts with (a two-word name wins); `nameWords` says
    // how many words its name took. Null when the line starts with none.
    const Command* Find(const std::vector<std::string>& words, std::size_t& nameWords) const;
    // Some command names start with this word and another (`set`, `expect`).
    bool IsFamily(const std::string& word) const;

private:
    std::map<std::string, Command, std::less<>> commands_;
    std::map<std::string, Command, std::less<>> placeholders_;
};

// A family of commands lives in a file of its own and joins the standard
// table from there, with no edit anywhere else:
//   namespace { void AddVehicleCommands(CommandTable& table) { table.Add({"hold", ...}); } }
//   const CommandFamily kVehicleCommands(AddVehicleCommands);
class CommandFamily {
public:
    using AddTo = void (*)(CommandTable&);
    // Joins the families declared before it. Inline, so that start-up runs no
    // code of the scenario runner in a run that starts none.
    explicit CommandFamily(AddTo add) : add_(add) {
        *end_ = this;
        end_ = &next_;
    }
    CommandFamily(const CommandFamily&) = delete;
    CommandFamily& operator=(const CommandFamily&) = delete;

private:
    friend class CommandTable;
    // Constant-initialised, so a family may join before any other initialiser has run.
    static inline const CommandFamily* first_ = nullptr;
    static inline const CommandFamily** end_ = &first_;

    AddTo add_;
    mutable const CommandFamily* next_ = nullptr;  // families are const; the list links through them
};

}  // namespace furrow
