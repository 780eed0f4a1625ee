#pragma once

#include "platform/engine/services/Random.h"

#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Engine;
class Settings;

// What the player does with a full-screen ad that opened.
enum class PlayerReaction { Watch, CloseEarly, Skip };

// How one simulated ad format behaves, from the settings "sdk.ads.<format>"
// over "sdk.ads.default".
struct AdFormatBehaviour {
    float fillRate = 1;            // chance that a load finds an ad
    double loadLatency = 0.5;      // real seconds until a load reports
    float displayFailureRate = 0;  // chance that a show fails to open
    PlayerReaction player = PlayerReaction::Watch;
    double adSeconds = 5;  // how long a full-screen ad plays when watched
};

// The simulated SDKs' view of the world: format behaviour, reachability and
// their own random stream (seeded from "seed", so runs replay).
class AdBehaviour {
public:
    // The format names scripts and settings use.
    static constexpr const char* kMediationInterstitial = "mediation-interstitial";
    static constexpr const char* kMediationRewarded = "mediation-rewarded";
    static constexpr const char* kMediationRewardedInterstitial = "mediation-rewarded-interstitial";
    static constexpr const char* kMediationBanner = "mediation-banner";
    static constexpr const char* kMediationMRec = "mediation-mrec";
    static constexpr const char* kNetworkInterstitial = "network-interstitial";
    static constexpr const char* kNetworkRewarded = "network-rewarded";
    static constexpr const char* kNetworkRewardedInterstitial = "network-rewarded-interstitial";
    static constexpr const char* kNetworkBanner = "network-banner";
    static constexpr const char* kNetworkRect = "network-rect";
    static constexpr const char* kNetworkAppOpen = "network-app-open";
    static constexpr const char* kSecondInterstitial = "second-interstitial";
    static constexpr const char* kSecondRewarded = "second-rewarded";
    static const std::vector<std::string>& FormatNames();

    explicit AdBehaviour(Engine& engine);

    AdFormatBehaviour For(std::string_view format) const;
    bool Reachable() const;
    // One draw each: does this load fill, does this show fail to open.
    bool DrawFill(std::string_view format);
    bool DrawDisplayFailure(std::string_view format);

    // Makes a format behave as a script line says: fill, nofill, fail-display,
    // watch, close-early or skip. False when the format or word is unknown.
    static bool Apply(Settings& settings, std::string_view format, std::string_view behaviour);

private:
    Engine& engine_;
    const Settings& settings_;
    Random random_;
};

}  // namespace furrow
