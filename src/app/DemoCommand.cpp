#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/PeakMemory.h"
#include "autopilot/Autopilot.h"
#include "autopilot/LevelRun.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/ProfileLocation.h"

#include <cstdio>
#include <iostream>

namespace furrow {

namespace {

void PrintSummary(const LevelPlan& plan, int round, int rounds, const LevelResult& result) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", result.gameSeconds());
    std::cout << "level " << plan.level;
    if (rounds > 1) std::cout << " (round " << round << ")";
    std::cout << ": " << result.outcome << " after " << seconds << " s of game time (" << result.recording.frames
              << " frames), " << result.coins << " coins, " << result.cashEarned << " cash earned\n";
}

}  // namespace

Engine& PrepareDemoEngine(Engine& engine, const CommandLine& line, const AppSetup& setup) {
    setup.Prepare(engine);
    // The progress lines are the demo's output; the game's info lines would drown them.
    if (!line.logLevel) engine.log().SetLevel(LogLevel::Warning);
    engine.SetPrefs(OpenProfile(line.profile.empty() ? std::string(kMemoryProfile) : line.profile,
                                [&](const std::string& message) { engine.log().Warning(message); }));
    return engine;
}

int DemoCommand(const CommandLine& line, const AppSetup& setup) {
    // One level, a range, or all nine.
    const auto [first, last] = line.level ? std::pair(*line.level, *line.level) : line.levels.value_or(std::pair(1, 9));
    int played = 0, won = 0, errors = 0;
    for (int round = 1; round <= line.rounds; ++round) {
        for (int level = first; level <= last; ++level) {
            Engine engine;
            PrepareDemoEngine(engine, line, setup);
            engine.log().SetListener([&errors](const LogLine& l) { errors += l.level == LogLevel::Error; });
            Autopilot pilot;
            const LevelPlan plan{level, line.scene, std::nullopt, line.seed};
            const LevelResult result = PlayLevel(
                engine, plan, [&pilot](Engine& e, int frame) { return pilot.Decide(e, frame); }, &std::cout);
            ++played;
            won += result.won;
            PrintSummary(plan, round, line.rounds, result);
            if (!line.record.empty()) {
                if (const Expected<> saved = result.recording.Save(line.record); !saved) {
                    std::cerr << "furrow: " << saved.error() << '\n';
                    return 1;
                }
            }
            engine.log().SetListener(nullptr);
        }
        if (line.rounds > 1) std::cout << "round " << round << ": peak RSS " << PeakResidentKiB() << " KiB\n";
    }
    std::cout << "demo: " << won << " of " << played << " levels won, " << errors << " error lines\n";
    return won == played ? 0 : 1;
}

}  // namespace furrow
