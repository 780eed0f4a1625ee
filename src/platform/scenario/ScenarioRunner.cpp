/*
 * Plays scripts line by line: finds the command a line names, checks the number of arguments and
 * runs it on the script's session. A line that fails is reported and the next one still runs,
 * while a stop request ends the work between lines. Results from every script gather in one
 * report, which Finish turns into the exit code.
 */
#include "platform/scenario/ScenarioRunner.h"

#include "platform/scenario/ScenarioSession.h"
#include "platform/scenario/Script.h"
#include "platform/text/Quoted.h"

namespace furrow {

ScenarioRunner::ScenarioRunner(ScenarioSetup setup, std::ostream& out) : setup_(std::move(setup)), report_(out) {}

void ScenarioRunner::RunFile(const std::string& path) {
    if (stopped()) return;
    if (const Expected<Script> script = Script::Load(path)) Run(*script);
    else report_.Error(Escaped(path), script.error());
}

void ScenarioRunner::Run(const Script& script) {
    // One session per script: its destructor ends the game and cleans up on the early return too.
    ScenarioSession session(setup_, report_, script.file);
    for (const ScriptLine& line : script.lines) {
        if (stopped()) return;
        session.BeginLine(line.number);
        RunLine(session, line);
    }
}

void ScenarioRunner::RunLine(ScenarioSession& session, const ScriptLine& line) {
    if (!line.words) {
        session.Error(line.words.error());
        return;
    }
    const std::vector<std::string>& words = *line.words;
    // Counts the words the command's name takes up. For `set pref int coins 5` it is 2, which
    // leaves `int`, `coins` and `5` as arguments.
    std::size_t nameWords = 0;
    const Command* command = commands_.Find(words, nameWords);
    if (!command) {
        // There is a first word because Script::Parse drops lines without any.
        std::string name = words[0];
        if (words.size() > 1 && commands_.IsFamily(name)) name += " " + words[1];
        session.Error("unknown command " + Quoted(name));
        return;
    }
    const CommandArgs args(words.begin() + std::ptrdiff_t(nameWords), words.end());
    if (args.size() < command->minArgs || args.size() > command->maxArgs) {
        session.Error("usage: " + command->usage);
        return;
    }
    // A fault in the game or the runner spoils this line only. What the
    // library says about it means nothing to the script's author.
    try {
        command->run(session, args);
    } catch (...) {
        session.Error(command->name + " could not be carried out: a fault in the game or the runner");
    }
}

int ScenarioRunner::Finish() {
    report_.Close();
    return report_.allPassed() ? 0 : 1;
}

}  // namespace furrow
