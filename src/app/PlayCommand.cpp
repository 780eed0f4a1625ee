#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/FrameStats.h"
#include "app/StopSignal.h"
#include "app/WindowModuleLoader.h"
#include "autopilot/AutopilotDriver.h"
#include "autopilot/PlayRecorder.h"
#include "core/DirectLevelStart.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace furrow {

namespace {

int Stopped(Engine& engine, int exitCode) {
    if (StopRequested()) engine.log().Info("Play: stopped by " + StopSignalName());
    return exitCode;
}

// Runs headless until `frames` have run (all of them when nothing is given:
// until the game quits), the game quits or a stop signal comes. Open-ended
// play keeps to the wall clock, so it does not spin.
void PlayHeadless(Engine& engine, HeadlessClock& clock, std::optional<int> frames,
                  const std::function<void()>& beforeFrame) {
    using WallClock = std::chrono::steady_clock;
    const auto frame =
        std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(clock.frameTime()));
    auto next = WallClock::now();
    for (int ran = 0; (!frames || ran < *frames) && !engine.quitRequested() && !StopRequested(); ++ran) {
        if (beforeFrame) beforeFrame();
        clock.RunFrames(1);
        if (frames) continue;
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

// A recording of this play starts before the first scene loads, from the
// profile as it is then, where the run starts: the level's scene with
// --level, else the first scene.
std::unique_ptr<PlayRecorder> StartRecording(Engine& engine, const CommandLine& line) {
    if (line.record.empty()) return nullptr;
    PreferenceStore& prefs = engine.prefs();
    // The replay starts from the recorded profile, so the chosen machine goes into it.
    if (line.level && line.vehicle) prefs.SetInt(PrefKeys::CurrentCarNo, *line.vehicle);
    const int level = line.level.value_or(std::max(1, prefs.GetInt(PrefKeys::CurrentLevel, 1)));
    // No scene named: the level's own.
    const std::string scene = line.level ? std::string() : engine.scenes().NameAt(0);
    engine.log().Info("Play: recording the player's inputs into " + Quoted(line.record));
    return std::make_unique<PlayRecorder>(engine, line.seed, level, scene);
}

int SaveRecording(Engine& engine, const PlayRecorder* recorder, const std::string& path, int exitCode) {
    if (recorder == nullptr) return exitCode;
    const Recording recording = recorder->Finish();
    if (const Expected<> saved = recording.Save(path); !saved) {
        engine.log().Error("Play: " + saved.error());
        return 1;
    }
    engine.log().Info("Play: " + std::to_string(recording.inputs.size()) + " inputs over " +
                      std::to_string(recording.frames) + " frames recorded into " + Quoted(path));
    return exitCode;
}

#ifdef FURROW_HAS_WINDOW
// A finger or the mouse on the canvases, as a recording names it.
InputEvent ToInputEvent(const CanvasInput& input) {
    switch (input.kind) {
    case CanvasInput::Kind::Control:
        if (const MobileDriveButton* control = input.control.get())
            return {0, InputEvent::Kind::Control, DriveControlName(control->control), input.down};
        break;
    case CanvasInput::Kind::Tap:
        if (const Button* button = input.button.get())
            return {0, InputEvent::Kind::Click, ObjectPath(button->gameObject())};
        break;
    case CanvasInput::Kind::Press: break;
    }
    return {0, InputEvent::Kind::Touch, ""};
}

// How the window runs this play: its length, pace, screenshot and settings.
WindowOptions WindowOptionsFor(const CommandLine& line, const AppSetup& setup, const HeadlessClock& clock,
                               std::optional<int> frames, PlayRecorder* recorder) {
    WindowOptions options;
    // 0 frames there means no limit, so at least one is run.
    if (frames) options.frames = std::max(1, *frames);
    // A recording is replayed headless at 1/60 s a frame: it is made at that pace too.
    if (frames || line.after || recorder) options.fixedFrameTime = clock.frameTime();
    options.screenshotPath = line.screenshot;
    options.screenshotFolder = setup.ScreenshotFolder();
    options.settingsPath = setup.WindowSettingsFile();
    options.openSettings = line.openSettings;
    options.screenshotFrame = line.after ? std::max(1, clock.FramesIn(*line.after)) : options.frames;
    options.stopRequested = StopRequested;
    if (recorder) options.beforeFrame = [recorder] { recorder->BeforeFrame(); };
    return options;
}

bool WritePlot(Engine& engine, const FrameStats& stats, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << stats.Plot();
    if (file.flush()) return true;
    engine.log().Error("Play: the frame plot could not be written to " + Quoted(path));
    return false;
}

// Plays in the window; with --bench-frames, prints the frame times after
// (and draws them into --plot's picture).
int PlayInWindow(Engine& engine, const CommandLine& line, const AppSetup& setup, const HeadlessClock& clock,
                 std::optional<int> frames, PlayRecorder* recorder) {
    const WindowModule& module = **LoadWindowModule();  // loaded already: it said a window can open
    WindowOptions options = WindowOptionsFor(line, setup, clock, frames, recorder);
    // The player's touches and ad closes go into the recording, when there is one.
    const auto playerInput = [&engine, recorder](const InputEvent& input) {
        if (recorder) recorder->Give(input);
        else AutopilotDriver::PlayerInput(engine, input);
    };
    options.overlays.push_back(module.makeAdOverlay([playerInput] {
        playerInput({0, InputEvent::Kind::CloseAd, ""});
    }));
    options.canvasInput = [playerInput](const CanvasInput& input) { playerInput(ToInputEvent(input)); };
    FrameStats stats;
    if (line.benchFrames) {
        // The scene already loaded begins the first frame; a frame that loads one ends in it.
        int loads = engine.scenes().loadsDone();
        stats.MarkScene(engine.scenes().activeScene().name);
        options.frameMeasured = [&stats, &engine, &loads](double seconds, int scene, int ui) {
            stats.Add(seconds, scene, ui);
            if (engine.scenes().loadsDone() == loads) return;
            loads = engine.scenes().loadsDone();
            stats.MarkScene(engine.scenes().activeScene().name);
        };
    }
    const int exitCode = module.runWindow(engine, options);
    if (line.benchFrames) std::cout << stats.Report();
    if (!line.plot.empty() && !WritePlot(engine, stats, line.plot)) return 1;
    return exitCode;
}
#endif

// Past the boot scene straight into a named scene; the road takes the free
// drive's choices from the command line, as the menu would store them.
Expected<void, Faults> StartSceneDirectly(Engine& engine, const CommandLine& line) {
    PreferenceStore& prefs = engine.prefs();
    if (line.mode) prefs.SetInt(PrefKeys::Mode, *line.mode);
    if (line.environment) prefs.SetInt(PrefKeys::Environment, *line.environment);
    if (line.dayTime) prefs.SetInt(PrefKeys::DayTime, *line.dayTime);
    if (line.traffic) prefs.SetInt(PrefKeys::Traffic, *line.traffic);
    Expected<void, Faults> loaded = engine.scenes().LoadSceneNow(line.scene);
    if (loaded) return loaded;
    return AppendFault(loaded.faults(), "Play: the scene " + Quoted(line.scene) + " could not be loaded");
}

// The front end of this play: a window when one can open, else headless;
// open-ended play without a display hands over to the demo.
struct FrontEnd {
    bool window = false;
    bool demo = false;
    std::string headlessReason;  // empty in a window
};

FrontEnd ChooseFrontEnd(const CommandLine& line) {
    FrontEnd chosen;
    chosen.headlessReason = line.headless ? std::string() : CanOpenWindow().error();
    chosen.window = !line.headless && chosen.headlessReason.empty();
    // Open-ended play without a display would idle: the autopilot plays
    // instead, on the profile the demo would use.
    chosen.demo = !chosen.window && !line.headless && !line.frames && !line.seconds && !line.benchFrames;
    return chosen;
}

// The first scene of the build list, then the level of --level or the scene
// of --scene: the faults when one cannot be loaded.
Expected<void, Faults> LoadStartScenes(Engine& engine, const CommandLine& line) {
    if (engine.scenes().sceneCount() == 0) return Faults{"Play: the build list has no scenes; nothing to play"};
    if (Expected<void, Faults> first = engine.scenes().LoadSceneNow(0); !first)
        return AppendFault(first.faults(),
                           "Play: the first scene, " + engine.scenes().NameAt(0) + ", could not be loaded");
    if (line.level) return StartLevelDirectly(engine, *line.level, line.vehicle);
    if (line.scene.empty()) return {};
    return StartSceneDirectly(engine, line);
}

// With a length or a moment, both front ends run on game time, 1/60 s a frame.
std::optional<int> FramesToPlay(const CommandLine& line, const HeadlessClock& clock) {
    if (line.benchFrames) return line.benchFrames;
    if (line.seconds) return clock.FramesIn(*line.seconds);
    return line.frames;
}

}  // namespace

int PlayCommand(const CommandLine& line, const AppSetup& setup) {
    CatchStopSignals();

    Engine engine;
    setup.Prepare(engine);  // the log file first, so that everything below reaches it
    const FrontEnd frontEnd = ChooseFrontEnd(line);
    const std::string profile = frontEnd.demo ? setup.DemoProfile() : setup.PlayProfile();
    engine.log().Mark(std::string("furrow ") + FURROW_VERSION + " play " +
                      (frontEnd.window ? "in a window" : "headless") + ", profile " +
                      Quoted(profile == kMemoryProfile ? profile : ResolveProfilePath(profile)));
    if (line.benchFrames && !frontEnd.window) {
        engine.log().Error("Play: --bench-frames needs a window; " + frontEnd.headlessReason);
        return 1;
    }
    if (frontEnd.demo) {
        engine.log().Warning("Play: " + frontEnd.headlessReason +
                             "; the autopilot plays the demo instead (furrow demo)");
        return DemoCommand(line, setup);
    }
    if (!frontEnd.window && !line.headless)
        engine.log().Warning("Play: " + frontEnd.headlessReason + "; playing headless");
    engine.SetPrefs(OpenProfile(profile, [&](const std::string& message) { engine.log().Warning(message); }));
    const std::unique_ptr<PlayRecorder> recorder = StartRecording(engine, line);
    if (const Expected<void, Faults> started = LoadStartScenes(engine, line); !started) {
        engine.log().Errors(started.faults());
        return 1;
    }
    // The benchmark renders the field as the autopilot works it.
    if (line.benchFrames) AutopilotDriver::StartIn(engine);
    HeadlessClock clock(engine);
    const std::optional<int> frames = FramesToPlay(line, clock);
#ifdef FURROW_HAS_WINDOW
    if (frontEnd.window) {
        const int exitCode = PlayInWindow(engine, line, setup, clock, frames, recorder.get());
        return Stopped(engine, SaveRecording(engine, recorder.get(), line.record, exitCode));
    }
#endif
    if (!line.screenshot.empty()) engine.log().Warning("Play: no window, so no screenshot");
    if (!frames) engine.log().Info("Play: playing headless until the game quits; Ctrl-C stops it");
    std::function<void()> beforeFrame;
    if (recorder) beforeFrame = [&recorder] { recorder->BeforeFrame(); };
    PlayHeadless(engine, clock, frames, beforeFrame);
    // The Engine exits cleanly after this and the profile is saved.
    return Stopped(engine, SaveRecording(engine, recorder.get(), line.record, 0));
}

}  // namespace furrow
