/*
 * Plays a recorded run again and compares the new recording with the old one. The recording
 * supplies the seed, the starting profile, the level and the inputs, so the run depends on the
 * file rather than on the player's own profile. PlayLevel asks for inputs frame by frame through a
 * callback, and its result holds a recording of its own for the comparison. A match or a stopped
 * replay returns 0; a difference, an unreadable file or too long a recording returns 1.
 */
#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/StopSignal.h"
#include "autopilot/LevelRun.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

#include <cstdio>
#include <iostream>

namespace furrow {

namespace {

// At 60 frames a second a minute is 3600 frames, so 5400 frames print as 1.5.
std::string Minutes(int frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", frames / 3600.0);
    return text;
}

}  // namespace

int ReplayCommand(const CommandLine& line, const AppSetup& setup) {
    CatchStopSignals();
    const Expected<Recording> recorded = Recording::Load(line.replayFile);
    if (!recorded) {
        std::cerr << "furrow: " << recorded.error() << '\n';
        return 1;
    }
    // A file can ask for hours of frames: a replay runs no more than the cap unless told to.
    const int cap = line.maxFrames.value_or(kLevelFrameLimit);
    if (recorded->frames > cap) {
        std::cerr << "furrow: the recording " << Quoted(line.replayFile) << " runs " << recorded->frames << " frames ("
                  << Minutes(recorded->frames) << " minutes of game time), more than the " << cap
                  << " a replay runs; --max-frames " << recorded->frames << " runs it\n";
        return 1;
    }
    // The recording's seed, on a fresh profile holding the recording's start values.
    CommandLine replayLine = line;
    replayLine.seed = recorded->seed;
    const AppSetup replaySetup(replayLine, setup.dataDir());
    Engine engine;
    PrepareDemoEngine(engine, replayLine, replaySetup, std::string(kMemoryProfile));
    // Cleared after PrepareDemoEngine, so that no value set up there mixes with the recorded ones
    // written next.
    for (const std::string& key : engine.prefs().Keys()) engine.prefs().DeleteKey(key);
    WriteProfileValues(engine.prefs(), recorded->startProfile);

    // Kept outside the callback, which captures it by reference, so each input is handed over
    // once. The list has to be in frame order: with inputs at frames 3, 3 and 7, frame 3 gets two
    // and frame 7 the last.
    std::size_t next = 0;
    const std::vector<InputEvent>& inputs = recorded->inputs;
    const auto fromTape = [&](Engine&, int frame) {
        std::vector<InputEvent> now;
        for (; next < inputs.size() && inputs[next].frame <= frame; ++next) now.push_back(inputs[next]);
        return now;
    };
    // A run that ended with its level is played until the level ends again,
    // so that the frames it takes are checked too.
    LevelPlan plan;
    plan.level = recorded->level;
    plan.scene = recorded->scene;
    if (recorded->end == Recording::End::AfterFrames) plan.frames = recorded->frames;
    plan.seed = recorded->seed;
    plan.frameLimit = cap;
    plan.stopRequested = StopRequested;
    const LevelResult replayed = PlayLevel(engine, plan, fromTape, nullptr);
    const std::string name = Escaped(line.replayFile);
    // Tested before the comparison, since a run cut short would differ from the recording merely
    // by its length.
    if (replayed.stopped) {
        std::cout << "replay " << name << ": stopped by " << StopSignalName() << " after " << replayed.recording.frames
                  << " of " << recorded->frames << " frames; nothing compared\n";
        return 0;
    }
    if (const std::string difference = FirstDifference(*recorded, replayed.recording); !difference.empty()) {
        std::cout << "replay " << name << ": differs: " << difference << '\n';
        return 1;
    }
    std::cout << "replay " << name << ": level " << recorded->level << " " << replayed.outcome << " after "
              << replayed.recording.frames << " frames, as recorded\n";
    return 0;
}

}  // namespace furrow
