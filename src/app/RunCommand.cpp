#include "app/AppCommands.h"
#include "app/AppSetup.h"

#include "core/DirectLevelStart.h"

#include "platform/scenario/ScenarioRunner.h"

#ifdef FURROW_HAS_WINDOW
#include "platform/engine/Engine.h"
#include "platform/render/WindowFrontEnd.h"
#endif

#include <iostream>
#include <memory>

namespace furrow {

namespace {

#ifdef FURROW_HAS_WINDOW
// The scripts' frames in a window, opened with the first of them; every
// fresh run of the game (a restart, the next script) is shown anew.
void ShowInAWindow(ScenarioSetup& scenario) {
    WindowOptions options;
    options.opensLinks = false;  // as headless: the links a script follows are only logged
    auto window = std::make_shared<WindowFrames>(options);
    scenario.prepareEngine = [window, prepare = scenario.prepareEngine](Engine& engine) {
        window->NewRun();
        prepare(engine);
    };
    scenario.runFrame = [window, opened = false](Engine& engine, double seconds) mutable {
        if (!opened) opened = window->Open(engine);
        window->Frame(engine, seconds);
    };
}
#endif

// Why the scripts of `run --window` run headless instead, or empty when a window opens.
std::string NoWindow() {
#ifdef FURROW_HAS_WINDOW
    std::string reason;
    return WindowAvailable(reason) ? std::string() : reason;
#else
    return "this build has no window front end";
#endif
}

} // namespace

int RunCommand(const CommandLine& line, const AppSetup& setup) {
    ScenarioSetup scenario;
    scenario.profilePath = line.profile;
    scenario.prepareEngine = [&setup](Engine& engine) { setup.Prepare(engine); };
    if (line.level)
        scenario.afterFirstScene = [&line](Engine& engine) { StartLevelDirectly(engine, *line.level, line.vehicle); };
    if (line.window) {
        // Without a display the same checks still run, headless, and say so.
        if (const std::string reason = NoWindow(); !reason.empty()) {
            std::cerr << "furrow: run --window: " << reason << "; running headless\n";
        } else {
#ifdef FURROW_HAS_WINDOW
            ShowInAWindow(scenario);
#endif
        }
    }
    ScenarioRunner runner(std::move(scenario), std::cout);
    for (const std::string& script : line.scripts) runner.RunFile(script);
    return runner.Finish();
}

} // namespace furrow
