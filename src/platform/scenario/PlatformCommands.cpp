/*
 * Lets a script choose what the game reads from its device: memory size, network, platform and
 * clock. A change is made on the current engine at once and also left with the session as a
 * function, which receives the old and the new engine at a restart and sets the new one up. A word
 * that cannot be read is reported and changes nothing.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/time/Clock.h"
#include "platform/scenario/CommandTable.h"
#include "platform/scenario/CommandWords.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/text/Quoted.h"

#include <cmath>
#include <limits>

namespace furrow {

namespace {

// A platform reading stays overridden in the runs after a restart: the
// device does not change when the game starts again.
void Override(ScenarioSession& session, const std::string& key, const std::function<void(Application&)>& change) {
    change(session.engine().Service<Application>());
    // `change` is captured by copy because the session keeps this function after the command has
    // returned. It ignores the old engine: the value is fixed inside `change`.
    session.KeepOnRestart(key, [change](Engine&, Engine& to) { change(to.Service<Application>()); });
}

void SetMemory(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<std::int64_t> mb = ReadInteger(session, args[0], 0, std::numeric_limits<int>::max());
    // The limit of the read makes the cast to int fit, and zero is accepted.
    if (mb) Override(session, "memory", [mb = int(*mb)](Application& app) { app.SetSystemMemorySize(mb); });
}

void SetNetwork(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<NetworkReachability> reachability = ReachabilityFromName(args[0]);
    if (!reachability) {
        session.Error(Quoted(args[0]) + " is not a network state (none, carrier or lan)");
        return;
    }
    Override(session, "network", [r = *reachability](Application& app) { app.SetInternetReachability(r); });
}

void SetPlatform(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<RuntimePlatform> platform = PlatformFromName(args[0]);
    if (!platform) {
        session.Error(Quoted(args[0]) + " is not a platform (android, linux or windows-editor)");
        return;
    }
    Override(session, "platform", [p = *platform](Application& app) { app.SetPlatform(p); });
}

// Once a script has set the clock, the next run reads on from where it was.
void KeepClock(ScenarioSession& session) {
    // Unlike an override, this stores no value but reads the old engine's clock at the restart. If
    // a script sets 12:00:00 and the clock has reached 12:05:00 by then, the next run starts at
    // 12:05:00.
    session.KeepOnRestart("clock",
                          [](Engine& from, Engine& to) { to.Service<Clock>().Set(from.Service<Clock>().Now()); });
}

void SetClock(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<Clock::LocalTime> time = Clock::Parse(args[0]);
    if (!time) {
        session.Error(Quoted(args[0]) + " is not a date and time (write \"YYYY-MM-DD HH:MM:SS\")");
        return;
    }
    session.engine().Service<Clock>().Set(*time);
    KeepClock(session);
}

void AdvanceClock(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<double> seconds = ReadSeconds(session, args[0]);
    if (!seconds) return;
    // The clock moves in whole seconds, rounded to the nearest with halves away from zero: 3.5
    // advances it by 4 seconds, 0.4 not at all.
    session.engine().Service<Clock>().Advance(std::chrono::seconds(std::llround(*seconds)));
    KeepClock(session);
}

void AddPlatformCommands(CommandTable& table) {
    table.Add({"set memory", "set memory MB", 1, 1, SetMemory});
    table.Add({"set network", "set network none|carrier|lan", 1, 1, SetNetwork});
    table.Add({"set platform", "set platform android|linux|windows-editor", 1, 1, SetPlatform});
    table.Add({"set clock", "set clock \"YYYY-MM-DD HH:MM:SS\"", 1, 1, SetClock});
    table.Add({"advance-clock", "advance-clock T", 1, 1, AdvanceClock});
}

}  // namespace

const CommandFamily kPlatformCommands(AddPlatformCommands);

}  // namespace furrow
