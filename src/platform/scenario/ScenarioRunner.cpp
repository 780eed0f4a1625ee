#include "platform/scenario/ScenarioRunner.h"

#include "platform/scenario/ScenarioSession.h"
#include "platform/scenario/Script.h"

#include <exception>

namespace furrow {

ScenarioRunner::ScenarioRunner(ScenarioSetup setup, std::ostream& out) : setup_(std::move(setup)), report_(out) {}

void ScenarioRunner::RunFile(const std::string& path) {
    std::string error;
    if (std::optional<Script> script = Script::Load(path, error)) Run(*script);
    else report_.Error(path, error);
}

void ScenarioRunner::Run(const Script& script) {
    ScenarioSession session(setup_, report_, script.file);
    for (const ScriptLine& line : script.lines) {
        session.BeginLine(line.number);
        RunLine(session, line);
    }
}

void ScenarioRunner::RunLine(ScenarioSession& session, const ScriptLine& line) {
    if (!line.error.empty()) {
        session.Error(line.error);
        return;
    }
    std::size_t nameWords = 0;
    const Command* command = commands_.Find(line.words, nameWords);
    if (!command) {
        std::string name = line.words[0];
        if (line.words.size() > 1 && commands_.IsFamily(name)) name += " " + line.words[1];
        session.Error("unknown command \"" + name + "\"");
        return;
    }
    const CommandArgs args(line.words.begin() + std::ptrdiff_t(nameWords), line.words.end());
    if (args.size() < command->minArgs || args.size() > command->maxArgs) {
        session.Error("usage: " + command->usage);
        return;
    }
    // A fault in the game or the runner spoils this line only.
    try {
        command->run(session, args);
    } catch (const std::exception& e) {
        session.Error(command->name + " failed: " + e.what());
    } catch (...) {
        session.Error(command->name + " failed");
    }
}

int ScenarioRunner::Finish() {
    report_.Close();
    return report_.allPassed() ? 0 : 1;
}

} // namespace furrow
