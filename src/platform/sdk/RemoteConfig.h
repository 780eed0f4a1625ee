#pragma once

#include "platform/sdk/SdkEvent.h"

#include <nlohmann/json.hpp>
#include <string>

namespace furrow {

class Engine;

// The simulated remote configuration service. A fetch answers, after the
// setting "sdk.remoteConfig.latency" seconds, with the values under
// "sdk.remoteConfig.values"; with "sdk.remoteConfig.fetch" = "never" it never
// completes, and offline it completes as failed, keeping the last values.
class RemoteConfig {
public:
    enum class ConfigOrigin { Default, Cached, Remote };
    enum class FetchStatus { Success, Failed };
    // What a completed fetch reports.
    struct ConfigResponse {
        FetchStatus status = FetchStatus::Failed;
        ConfigOrigin origin = ConfigOrigin::Default;
    };
    // The attribute records sent with every fetch; the game sends empty ones.
    struct UserAttributes {};
    struct AppAttributes {};

    explicit RemoteConfig(Engine& engine);

    void SetEnvironmentID(std::string id) { environmentId_ = std::move(id); }
    const std::string& environmentId() const { return environmentId_; }

    SdkEvent<ConfigResponse> FetchCompleted;
    void FetchConfigs(const UserAttributes& user, const AppAttributes& app);

    // Reads of the current app configuration; the default when the key is
    // missing or holds another kind of value.
    bool GetBool(const std::string& key, bool fallback) const;
    int GetInt(const std::string& key, int fallback) const;

    // Text a script or setting writes for a value: true/false, a whole number, else text.
    static nlohmann::json ValueFromText(const std::string& text);

private:
    Engine& engine_;
    std::string environmentId_;
    nlohmann::json appConfig_ = nlohmann::json::object();
};

}  // namespace furrow
