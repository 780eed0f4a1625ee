/*
 * Drives the road scene's routes one after another and totals the results for the exit code. The
 * options are first reduced to a range of modes and a range of levels, and each pair gets an
 * engine and a pilot of its own. The route's choices go into the preferences after the engine is
 * prepared and before the level is played. Figures for the summary line are then read from the
 * engine's objects while it still exists.
 */
#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/StopSignal.h"
#include "autopilot/LevelRun.h"
#include "autopilot/RoadPilot.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "road/RoadScene.h"
#include "session/GamePlayHandlerNew.h"
#include "traffic/TrafficDirector.h"

#include <cstdio>
#include <iostream>

namespace furrow {

namespace {
constexpr int kModes = 3;
constexpr int kHeavyTraffic = 2;
}  // namespace

// Each route of the road scene in each mode asked for, driven by the road
// pilot with the chosen environment, time of day and traffic: a summary line
// a route, and exit 1 when a route is not reached or the player hit a car.
int RoadDemoCommand(const CommandLine& line, const AppSetup& setup) {
    // A single level or mode becomes a range of one. With neither given, levels 1 to 9 in modes 0
    // to 2 make 27 runs.
    const auto [first, last] = line.level ? std::pair(*line.level, *line.level) : line.levels.value_or(std::pair(1, 9));
    const int firstMode = line.mode.value_or(0), lastMode = line.mode.value_or(kModes - 1);
    // There is one output path, so a second run would write over the first. A --levels range that
    // starts and ends at the same level passes too.
    if (!line.record.empty() && (first != last || firstMode != lastMode)) {
        std::cerr << "furrow: --record writes one route's run: give one --level and one --mode\n";
        return 2;
    }
    int played = 0, reached = 0, hits = 0;
    for (int mode = firstMode; mode <= lastMode && !StopRequested(); ++mode) {
        for (int level = first; level <= last && !StopRequested(); ++level) {
            // Built inside the loop, so no scene object of one route is carried into the next.
            Engine engine;
            PrepareDemoEngine(engine, line, setup, setup.DemoProfile());
            PreferenceStore& prefs = engine.prefs();
            prefs.SetInt(PrefKeys::Mode, mode);
            prefs.SetInt(PrefKeys::Environment, line.environment.value_or(0));
            prefs.SetInt(PrefKeys::DayTime, line.dayTime.value_or(0));
            prefs.SetInt(PrefKeys::Traffic, line.traffic.value_or(kHeavyTraffic));
            RoadPilot pilot;
            const LevelPlan plan = DemoPlan(level, line);
            const LevelResult result = PlayLevel(
                engine, plan, [&pilot](Engine& e, int frame) { return pilot.Decide(e, frame); }, nullptr);
            // Leaves before the counting, so an interrupted route gets no summary line and is not
            // held against the totals.
            if (result.stopped) break;
            if (!line.record.empty()) {
                if (const Expected<> saved = result.recording.Save(line.record); !saved) {
                    std::cerr << "furrow: " << saved.error() << '\n';
                    return 1;
                }
            }
            // The director may be absent from the scene; both figures are then 0.
            const TrafficDirector* traffic = engine.FindObjectOfType<TrafficDirector>();
            const int collisions = traffic != nullptr ? traffic->collisions() : 0;
            const int cars = traffic != nullptr ? traffic->shownCount() : 0;
            const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.2f", result.gameSeconds());
            std::cout << "route " << level << ", " << RoadScene::ModeName(mode) << ": " << result.outcome << " after "
                      << seconds << " s of game time";
            // Time left is printed only when there is a session whose timer is above zero.
            if (session != nullptr && session->Timer > 0)
                std::cout << " (" << GamePlayHandlerNew::FormatTime(session->Timer) << " left)";
            std::cout << ", " << cars << " cars, " << collisions << " hit\n";
            ++played;
            // won adds 1 or 0.
            reached += result.won;
            hits += collisions;
        }
    }
    std::cout << "road demo: " << reached << " of " << played << " routes reached, " << hits << " cars hit\n";
    // Compared with the routes finished, not those asked for: 26 reached of 27 played gives 1, and
    // so does a single car hit.
    return reached == played && hits == 0 ? 0 : 1;
}

}  // namespace furrow
