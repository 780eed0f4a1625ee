#pragma once

#include "platform/scenario/CommandTable.h"
#include "platform/scenario/ScenarioReport.h"
#include "platform/scenario/ScenarioSetup.h"

#include <ostream>
#include <string>

namespace furrow {

struct Script;
struct ScriptLine;
class ScenarioSession;

// Plays scenario scripts, each on fresh runs of the game, and reports every
// failed expectation and every line that could not be carried out.
class ScenarioRunner {
public:
    ScenarioRunner(ScenarioSetup setup, std::ostream& out);

    void RunFile(const std::string& path);
    void Run(const Script& script);
    // Prints the closing line; the process exit code: 0 only when nothing failed.
    int Finish();

    const ScenarioReport& report() const { return report_; }
    // The setup's stopRequested said so: what is left is not run.
    bool stopped() const { return setup_.stopRequested && setup_.stopRequested(); }

private:
    void RunLine(ScenarioSession& session, const ScriptLine& line);

    ScenarioSetup setup_;
    ScenarioReport report_;
    CommandTable commands_ = CommandTable::Standard();
};

}  // namespace furrow
