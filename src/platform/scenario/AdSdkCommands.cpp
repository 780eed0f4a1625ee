/*
 * Script commands that steer the simulated ad, remote configuration and analytics services and
 * check what the game sent. The `set` commands check their words, write to the running engine's
 * Settings and register the setting to be carried over a restart; `expect event` reads the
 * Analytics service instead. A refused command returns before it registers anything.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"
#include "platform/scenario/CommandTable.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/sdk/AdBehaviour.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/text/Quoted.h"

#include <algorithm>

namespace furrow {

namespace {

// The values object is carried over whole, so one registration covers every key a script has set.
constexpr const char* kRemoteValues = "sdk.remoteConfig.values";
constexpr const char* kRemoteScripted = "sdk.remoteConfig.scripted";
constexpr const char* kRemoteFetch = "sdk.remoteConfig.fetch";

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
}

// The simulated services follow the settings, so each line writes them; the
// next run after a restart gets the same: the ad networks and the remote
// configuration do not change because the game started again.
void KeepSetting(ScenarioSession& session, const std::string& carryKey, const std::string& settingKey) {
    // The key is captured by value because the function runs after this call has returned. It
    // reads the setting at that time, so the latest value is carried, and a setting that is absent
    // leaves the new run's own alone.
    session.KeepOnRestart(carryKey, [settingKey](Engine& from, Engine& to) {
        if (const nlohmann::json* value = from.Service<Settings>().Find(settingKey))
            to.Service<Settings>().Set(settingKey, *value);
    });
}

void SetAds(ScenarioSession& session, const CommandArgs& args) {
    const std::vector<std::string>& formats = AdBehaviour::FormatNames();
    // The format is checked first, so that a failure of Apply can be reported as a bad behaviour.
    if (std::find(formats.begin(), formats.end(), args[0]) == formats.end())
        return session.Error(Quoted(args[0]) + " is not an ad format (" + Joined(formats) + ")");
    if (!AdBehaviour::Apply(session.engine().Service<Settings>(), args[0], args[1]))
        return session.Error(Quoted(args[1]) +
                             " is not an ad behaviour (fill, nofill, fail-display, watch, close-early or skip)");
    KeepSetting(session, "ads " + args[0], "sdk.ads." + args[0]);
}

// The first line of a script replaces the configured answer, so a script
// names every key the service answers with.
void SetRemote(ScenarioSession& session, const CommandArgs& args) {
    Settings& settings = session.engine().Service<Settings>();
    // The flag marks that the configured values were already dropped. `set remote a 1` empties the
    // object and adds a; a following `set remote b 2` finds the flag and only adds b. The flag is
    // carried over a restart with the values, so the next line in the new run does not empty them
    // again.
    if (!settings.GetBool(kRemoteScripted, false)) {
        settings.Set(kRemoteValues, nlohmann::json::object());
        settings.Set(kRemoteScripted, nlohmann::json(true));
    }
    settings.Set(std::string(kRemoteValues) + "." + args[0], RemoteConfig::ValueFromText(args[1]));
    KeepSetting(session, "remote values", kRemoteValues);
    KeepSetting(session, "remote scripted", kRemoteScripted);
}

void SetRemoteFetch(ScenarioSession& session, const CommandArgs& args) {
    // Checked here so that a misspelt outcome stops with an error and is not stored.
    if (args[0] != "ok" && args[0] != "never")
        return session.Error(Quoted(args[0]) + " is not a fetch outcome (ok or never)");
    session.engine().Service<Settings>().Set(kRemoteFetch, nlohmann::json(args[0]));
    KeepSetting(session, "remote fetch", kRemoteFetch);
}

// Events of the current run of the game.
void ExpectEvent(ScenarioSession& session, const CommandArgs& args) {
    const AnalyticsEvent wanted{args[0], args[1], args[2]};
    const std::vector<AnalyticsEvent>& sent = session.engine().Service<Analytics>().sent();
    // Name, parameter and value must all match. One such event anywhere in the list is enough;
    // order and repeats do not matter.
    const bool found = std::find(sent.begin(), sent.end(), wanted) != sent.end();
    std::string got = "events:";
    // Lists every event sent, so a failed check shows what came in place of the wanted one.
    for (const AnalyticsEvent& e : sent)
        got += " (" + Quoted(e.name) + " " + Quoted(e.parameter) + " " + Quoted(e.value) + ")";
    if (sent.empty()) got = "no events";
    session.Check(found, "event " + Quoted(args[0]) + " " + Quoted(args[1]) + " " + Quoted(args[2]), got);
}

// The handlers index their arguments without checking how many there are, so the counts given here
// must cover the highest index each one uses.
void AddAdSdkCommands(CommandTable& table) {
    table.Add({"set ads", "set ads FORMAT BEHAVIOUR", 2, 2, SetAds});
    table.Add({"set remote", "set remote KEY VALUE", 2, 2, SetRemote});
    table.Add({"set remote-fetch", "set remote-fetch ok|never", 1, 1, SetRemoteFetch});
    table.Add({"expect event", "expect event \"NAME\" \"PARAMETER\" \"VALUE\"", 3, 3, ExpectEvent});
}

}  // namespace

const CommandFamily kAdSdkCommands(AddAdSdkCommands);

}  // namespace furrow
