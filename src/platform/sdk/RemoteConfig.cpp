/*
 * Answers configuration fetches from the engine's settings and reads typed values out of the last
 * answer. FetchConfigs posts a delayed callback that replaces appConfig_ and then raises
 * FetchCompleted, so handlers already read the new values. The getters only look at appConfig_ and
 * start no fetch; before the first success they return the fallback.
 */
#include "platform/sdk/RemoteConfig.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/MainThreadQueue.h"
#include "platform/sdk/AdBehaviour.h"

#include <charconv>
#include <limits>

namespace furrow {

RemoteConfig::RemoteConfig(Engine& engine) : engine_(engine) {}

void RemoteConfig::FetchConfigs(const UserAttributes&, const AppAttributes&) {
    const Settings& settings = engine_.Service<Settings>();
    if (settings.GetString("sdk.remoteConfig.fetch", "ok") == "never") return;
    const double latency = settings.GetFloat("sdk.remoteConfig.latency", 1.0f);
    engine_.mainThread().Post(latency, "Remote configuration fetch", [this] {
        ConfigResponse response;
        // Tested once the latency has passed, so a connection lost or an environment id set
        // meanwhile counts. Otherwise the response keeps its defaults, Failed and Default.
        if (engine_.Service<AdBehaviour>().Reachable() && !environmentId_.empty()) {
            const nlohmann::json* values = engine_.Service<Settings>().Find("sdk.remoteConfig.values");
            // Replaces the whole object: a key missing from the new values is gone, not carried
            // over.
            appConfig_ = values && values->is_object() ? *values : nlohmann::json::object();
            response = {FetchStatus::Success, ConfigOrigin::Remote};
        }
        FetchCompleted.Raise(response);
    });
}

bool RemoteConfig::GetBool(const std::string& key, bool fallback) const {
    auto it = appConfig_.find(key);
    if (it == appConfig_.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    // 1 reads as true and 0 as false, while 2 gives the fallback.
    if (it->is_number_integer() && (*it == 0 || *it == 1)) return *it == 1;
    return fallback;
}

int RemoteConfig::GetInt(const std::string& key, int fallback) const {
    auto it = appConfig_.find(key);
    if (it == appConfig_.end() || !it->is_number_integer()) return fallback;
    const auto n = it->get<long long>();
    // Compared before narrowing: 3000000000 gives the fallback, not a wrapped int.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return fallback;
    return int(n);
}

nlohmann::json RemoteConfig::ValueFromText(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    long long n = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text: 12 becomes a number, but 12px stays text, as do
    // digits too large for long long.
    if (auto [ptr, ec] = std::from_chars(text.data(), end, n); ec == std::errc() && ptr == end && !text.empty())
        return n;
    return text;
}

}  // namespace furrow
