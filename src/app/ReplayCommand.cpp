#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "autopilot/LevelRun.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

#include <iostream>

namespace furrow {

int ReplayCommand(const CommandLine& line, const AppSetup& setup) {
    const Expected<Recording> recorded = Recording::Load(line.replayFile);
    if (!recorded) {
        std::cerr << "furrow: " << recorded.error() << '\n';
        return 1;
    }
    // The recording's seed, on a fresh profile holding the recording's start values.
    CommandLine replayLine = line;
    replayLine.seed = recorded->seed;
    replayLine.profile.clear();
    const AppSetup replaySetup(replayLine, setup.dataDir());
    Engine engine;
    PrepareDemoEngine(engine, replayLine, replaySetup);
    for (const std::string& key : engine.prefs().Keys()) engine.prefs().DeleteKey(key);
    WriteProfileValues(engine.prefs(), recorded->startProfile);

    std::size_t next = 0;
    const std::vector<InputEvent>& inputs = recorded->inputs;
    const auto fromTape = [&](Engine&, int frame) {
        std::vector<InputEvent> now;
        for (; next < inputs.size() && inputs[next].frame <= frame; ++next) now.push_back(inputs[next]);
        return now;
    };
    const LevelPlan plan{recorded->level, recorded->scene, recorded->frames, recorded->seed};
    const LevelResult replayed = PlayLevel(engine, plan, fromTape, nullptr);
    if (const std::string difference = FirstDifference(*recorded, replayed.recording); !difference.empty()) {
        std::cout << "replay " << line.replayFile << ": differs: " << difference << '\n';
        return 1;
    }
    std::cout << "replay " << line.replayFile << ": level " << recorded->level << " " << replayed.outcome << " after "
              << recorded->frames << " frames, as recorded\n";
    return 0;
}

}  // namespace furrow
