#include "app/AppCommands.h"
#include "app/AppSetup.h"

#include "core/DirectLevelStart.h"

#include "platform/scenario/ScenarioRunner.h"

#include <iostream>

namespace furrow {

int RunCommand(const CommandLine& line, const AppSetup& setup) {
    ScenarioSetup scenario;
    scenario.profilePath = line.profile;
    scenario.prepareEngine = [&setup](Engine& engine) { setup.Prepare(engine); };
    if (line.level)
        scenario.afterFirstScene = [&line](Engine& engine) { StartLevelDirectly(engine, *line.level, line.vehicle); };
    ScenarioRunner runner(std::move(scenario), std::cout);
    for (const std::string& script : line.scripts) runner.RunFile(script);
    return runner.Finish();
}

} // namespace furrow
