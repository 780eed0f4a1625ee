#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/StopSignal.h"
#include "app/WindowModuleLoader.h"
#include "core/DirectLevelStart.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/text/Expected.h"

#include <iostream>
#include <memory>

namespace furrow {

namespace {

#ifdef FURROW_HAS_WINDOW
// The scripts' frames in a window, opened with the first of them; every
// fresh run of the game (a restart, the next script) is shown anew.
void ShowInAWindow(ScenarioSetup& scenario, const WindowModule& module) {
    WindowOptions options;
    options.opensLinks = false;  // as headless: the links a script follows are only logged
    // For the lines that look at what is drawn (screenshot, expect drawn, ...).
    options.recordsLayout = true;
    options.keepPictures = true;
    std::shared_ptr<WindowFrames> window = module.makeWindowFrames(options);
    scenario.drawnScreen = [&module, window] { return module.drawnScreen(*window); };
    scenario.prepareEngine = [&module, window, prepare = scenario.prepareEngine](Engine& engine) {
        module.newRun(*window);
        prepare(engine);
    };
    // Opened at the first frame; a window that does not open is said once and the frames run without it.
    scenario.runFrame = [&module, window, tried = false](Engine& engine, double seconds) mutable {
        if (!tried) {
            tried = true;
            if (const Expected<> opened = module.openFrames(*window, engine); !opened)
                engine.log().Error("Window: " + opened.error());
        }
        module.showFrame(*window, engine, seconds);
    };
}
#endif

}  // namespace

int RunCommand(const CommandLine& line, const AppSetup& setup) {
    CatchStopSignals();
    ScenarioSetup scenario;
    scenario.profilePath = line.profile;
    scenario.stopRequested = StopRequested;
    scenario.prepareEngine = [&setup](Engine& engine) { setup.Prepare(engine); };
    if (line.level)
        scenario.afterFirstScene = [&line](Engine& engine) {
            LoggedLoad(engine.log(), StartLevelDirectly(engine, *line.level, line.vehicle));
        };
    if (line.window) {
        // Without a display the same checks still run, headless, and say so.
        if (const Expected<> window = CanOpenWindow(); !window) {
            std::cerr << "furrow: run --window: " << window.error() << "; running headless\n";
        } else {
#ifdef FURROW_HAS_WINDOW
            ShowInAWindow(scenario, **LoadWindowModule());  // loaded already: it said a window can open
#endif
        }
    }
    ScenarioRunner runner(std::move(scenario), std::cout);
    for (const std::string& script : line.scripts) runner.RunFile(script);
    const int exitCode = runner.Finish();
    // The session in progress has ended and saved; what was left did not run.
    // The stop fails nothing, but what failed before it still counts.
    if (runner.stopped())
        std::cout << "run: stopped by " << StopSignalName() << "; the rest of the scripts did not run\n";
    return exitCode;
}

}  // namespace furrow
