#include "app/AppCommands.h"
#include "app/AppSetup.h"

#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessClock.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/OpenProfile.h"

#ifdef FURROW_HAS_WINDOW
#include "platform/render/WindowFrontEnd.h"
#endif

#include <chrono>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace furrow {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void Interrupt(int) { interrupted = 1; }

// Why this play runs headless when the player did not ask for it.
const char* HeadlessReason() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) return "there is no display";
#ifdef FURROW_HAS_WINDOW
    return "no window can be opened on this display";
#else
    return "this build has no window front end";
#endif
}

bool WindowWanted(const CommandLine& line) {
#ifdef FURROW_HAS_WINDOW
    if (!line.headless && WindowAvailable()) return true;
#endif
    if (!line.headless) std::cerr << "furrow: " << HeadlessReason() << "; playing headless\n";
    return false;
}

// Until the game quits or the player interrupts, one frame every frame time
// of the wall clock, so an open-ended headless run does not spin.
void PlayUntilQuit(Engine& engine, HeadlessClock& clock) {
    using WallClock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(clock.frameTime()));
    auto next = WallClock::now();
    while (!engine.quitRequested() && !interrupted) {
        clock.RunFrames(1);
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

} // namespace

int PlayCommand(const CommandLine& line, const AppSetup& setup) {
    [[maybe_unused]] const bool window = WindowWanted(line);
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);

    Engine engine;
    engine.SetPrefs(OpenProfile(setup.PlayProfile(), [&](const std::string& message) { engine.log().Warning(message); }));
    setup.Prepare(engine);
    if (engine.scenes().sceneCount() == 0) {
        std::cerr << "furrow: the build list has no scenes; nothing to play\n";
        return 1;
    }
    if (!engine.scenes().LoadSceneNow(0)) {
        std::cerr << "furrow: the first scene, " << engine.scenes().NameAt(0) << ", could not be loaded\n";
        return 1;
    }
    HeadlessClock clock(engine);
#ifdef FURROW_HAS_WINDOW
    if (window) {
        WindowOptions options;
        // The window runs on the wall clock: a length in seconds counts its frames at the headless rate.
        // (0 frames there means no limit, so at least one is run.)
        if (line.frames) options.frames = std::max(1, *line.frames);
        else if (line.seconds) options.frames = std::max(1, int(std::ceil(*line.seconds / clock.frameTime())));
        options.screenshotPath = line.screenshot;
        options.screenshotFrame = options.frames;
        return RunWindow(engine, options);
    }
#endif
    if (!line.screenshot.empty()) std::cerr << "furrow: no window, so no screenshot\n";
    if (line.frames) clock.RunFrames(*line.frames);
    else if (line.seconds) clock.RunSeconds(*line.seconds);
    else {
        std::cerr << "furrow: playing headless until the game quits; Ctrl-C stops it\n";
        PlayUntilQuit(engine, clock);
    }
    return 0;  // the Engine exits cleanly here and the profile is saved
}

} // namespace furrow
