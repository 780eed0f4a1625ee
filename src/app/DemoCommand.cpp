/*
 * Lets the autopilot play farm levels one after another, prints a line for each and a total at the
 * end. DemoCommand hands the Gameplay scene to RoadDemoCommand; otherwise it loops over rounds and
 * levels, and each level gets its own engine from PrepareDemoEngine, its plan from DemoPlan and
 * its run from PlayLevel. A stop signal ends both loops, yet the total is still printed. The exit
 * code is 0 when the levels won equal the levels played.
 */
#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/PeakMemory.h"
#include "app/StopSignal.h"
#include "autopilot/Autopilot.h"
#include "autopilot/LevelRun.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "session/GamePlayHandlerNew.h"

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
              << " frames), " << result.coins << " coins, " << result.cashEarned << " cash earned";
    if (const std::optional<int> share = result.countdownShare())
        std::cout << ", " << *share << " % of the " << GamePlayHandlerNew::FormatTime(result.countdown)
                  << " countdown used";
    std::cout << '\n';
}

}  // namespace

LevelPlan DemoPlan(int level, const CommandLine& line) {
    LevelPlan plan;
    plan.level = level;
    plan.scene = line.scene;
    plan.seed = line.seed;
    // The function itself is passed, not its answer now, so a stop that comes during the level can
    // still be noticed.
    plan.stopRequested = StopRequested;
    return plan;
}

Engine& PrepareDemoEngine(Engine& engine, const CommandLine& line, const AppSetup& setup, const std::string& profile) {
    setup.Prepare(engine);
    // The progress lines are the demo's output; the game's info lines would drown them.
    if (!line.logLevel) engine.log().SetLevel(LogLevel::Warning);
    // The log level is settled before the profile opens, because warnings from opening it go to
    // this engine's log.
    engine.SetPrefs(OpenProfile(profile, [&](const std::string& message) { engine.log().Warning(message); }));
    return engine;
}

int DemoCommand(const CommandLine& line, const AppSetup& setup) {
    CatchStopSignals();
    if (line.scene == "Gameplay") return RoadDemoCommand(line, setup);
    // One level, a range, or all nine.
    const auto [first, last] = line.level ? std::pair(*line.level, *line.level) : line.levels.value_or(std::pair(1, 9));
    int played = 0, won = 0, errors = 0;
    for (int round = 1; round <= line.rounds && !StopRequested(); ++round) {
        for (int level = first; level <= last && !StopRequested(); ++level) {
            Engine engine;
            PrepareDemoEngine(engine, line, setup, setup.DemoProfile());
            // Set after the engine is prepared, so errors logged during preparation are not in the
            // total.
            engine.log().SetListener([&errors](const LogLine& l) { errors += l.level == LogLevel::Error; });
            // A new pilot for each level, so it carries nothing over from the level before.
            Autopilot pilot;
            const LevelPlan plan = DemoPlan(level, line);
            const LevelResult result = PlayLevel(
                engine, plan, [&pilot](Engine& e, int frame) { return pilot.Decide(e, frame); }, &std::cout);
            PrintSummary(plan, round, line.rounds, result);
            if (!line.record.empty()) {
                // A recording that cannot be saved ends the whole demo with 1, without the total
                // line.
                if (const Expected<> saved = result.recording.Save(line.record); !saved) {
                    std::cerr << "furrow: " << saved.error() << '\n';
                    return 1;
                }
            }
            // From here on, errors logged while the engine shuts down are no longer counted.
            engine.log().SetListener(nullptr);
            // A stopped level leaves before it is counted: a stop in the third level after two
            // wins reports 2 of 2 won and exits 0.
            if (result.stopped) {
                // The engine ends here as after any level, and saves the profile.
                engine.log().Warning("Demo: stopped by " + StopSignalName() + " in level " + std::to_string(level));
                break;
            }
            ++played;
            won += result.won;
        }
        if (line.rounds > 1) std::cout << "round " << round << ": peak RSS " << PeakResidentKiB() << " KiB\n";
    }
    const std::string stopped = StopRequested() ? ", then stopped by " + StopSignalName() : std::string();
    std::cout << "demo: " << won << " of " << played << " levels won" << stopped << ", " << errors << " error lines\n";
    return won == played ? 0 : 1;
}

}  // namespace furrow
