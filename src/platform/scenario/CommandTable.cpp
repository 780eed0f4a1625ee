/*
 * Builds the table that finds a script line's command by its leading words, walking the linked
 * list of families that joined it through their constructors.
 */
#include "platform/scenario/CommandTable.h"

namespace furrow {

CommandTable CommandTable::Standard() {
    CommandTable table;
    for (const CommandFamily* family = CommandFamily::first_; family; family = family->next_) family->add_(table);
    // try_emplace leaves an existing entry alone, so a placeholder lands only where no family
    // added a real command. This must come after the whole walk, when the real names are all
    // known.
    for (auto& [name, command] : table.placeholders_) table.commands_.try_emplace(name, std::move(command));
    table.placeholders_.clear();
    return table;
}

void CommandTable::Add(Command command) {
    std::string name = command.name;
    commands_.insert_or_assign(std::move(name), std::move(command));
}

void CommandTable::AddPlaceholder(Command command) {
    std::string name = command.name;
    placeholders_.insert_or_assign(std::move(name), std::move(command));
}

const Command* CommandTable::Find(const std::vector<std::string>& words, std::size_t& nameWords) const {
    if (words.empty()) return nullptr;
    if (words.size() >= 2) {
        auto two = commands_.find(words[0] + " " + words[1]);
        if (two != commands_.end()) {
            nameWords = 2;
            return &two->second;
        }
    }
    auto one = commands_.find(words[0]);
    if (one == commands_.end()) return nullptr;
    nameWords = 1;
    return &one->second;
}

bool CommandTable::IsFamily(const std::string& word) const {
    // Names are sorted, so the first one not below "set " is a `set` command if there is one.
    auto it = commands_.lower_bound(word + " ");
    return it != commands_.end() && it->first.starts_with(word + " ");
}

}  // namespace furrow
