/*
 * Decides how the simulated ads act: whether a load finds one, whether it opens and what the
 * player then does. For builds a format's behaviour from the settings on every call, and the two
 * Draw methods turn its rates into yes or no. Apply is the writing side: it stores a script's word
 * under the same keys, so the next call of For on those settings sees it.
 */
#include "platform/sdk/AdBehaviour.h"

#include "platform/engine/Engine.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/services/Random.h"
#include "platform/engine/settings/Settings.h"

#include <algorithm>

namespace furrow {

namespace {

constexpr const char* kRoot = "sdk.ads.";

// Key("network-banner", "fillRate") gives "sdk.ads.network-banner.fillRate".
std::string Key(std::string_view format, const char* field) {
    return std::string(kRoot) + std::string(format) + "." + field;
}

// A missing or unknown name keeps the fallback, so a misspelt setting leaves the reaction found so
// far.
PlayerReaction ReactionFromName(const std::string& name, PlayerReaction fallback) {
    if (name == "watch") return PlayerReaction::Watch;
    if (name == "close-early") return PlayerReaction::CloseEarly;
    if (name == "skip") return PlayerReaction::Skip;
    return fallback;
}

}  // namespace

const std::vector<std::string>& AdBehaviour::FormatNames() {
    // Apply refuses a format that is not in this list, so a new name constant must be added here
    // as well before scripts can use it.
    static const std::vector<std::string> names = {kMediationInterstitial,
                                                   kMediationRewarded,
                                                   kMediationRewardedInterstitial,
                                                   kMediationBanner,
                                                   kMediationMRec,
                                                   kNetworkInterstitial,
                                                   kNetworkRewarded,
                                                   kNetworkRewardedInterstitial,
                                                   kNetworkBanner,
                                                   kNetworkRect,
                                                   kNetworkAppOpen,
                                                   kSecondInterstitial,
                                                   kSecondRewarded};
    return names;
}

// The members are initialised in the order the class declares them, and random_ reads settings_,
// so settings_ must stay declared before it. With no seed set, 1 is used, which gives 1 * 7919 +
// 17 = 7936.
AdBehaviour::AdBehaviour(Engine& engine)
    : engine_(engine),
      settings_(engine.Service<Settings>()),
      random_(Random::SeedSetting(settings_).value_or(1) * 7919u + 17u) {}

AdFormatBehaviour AdBehaviour::For(std::string_view format) const {
    AdFormatBehaviour b;
    // The default level is read first and the format second, each value falling back on the one
    // found so far. If the default sets fillRate 0.5 and the format only adSeconds 10, the result
    // has both.
    for (std::string_view level : {std::string_view("default"), format}) {
        b.fillRate = settings_.GetFloat(Key(level, "fillRate"), b.fillRate);
        b.loadLatency = settings_.GetFloat(Key(level, "loadLatency"), float(b.loadLatency));
        b.displayFailureRate = settings_.GetFloat(Key(level, "displayFailureRate"), b.displayFailureRate);
        b.player = ReactionFromName(settings_.GetString(Key(level, "player")), b.player);
        b.adSeconds = settings_.GetFloat(Key(level, "adSeconds"), float(b.adSeconds));
    }
    // Negative times become 0. The rates are left as they are, since the draws below cope with
    // values outside 0 to 1.
    b.loadLatency = std::max(0.0, b.loadLatency);
    b.adSeconds = std::max(0.0, b.adSeconds);
    return b;
}

bool AdBehaviour::Reachable() const {
    return engine_.Service<Application>().internetReachability() != NetworkReachability::NotReachable;
}

bool AdBehaviour::DrawFill(std::string_view format) {
    const float rate = For(format).fillRate;
    // A number is taken from the stream only for a rate between 0 and 1; at 0.25, a value of 0.2
    // fills and 0.25 does not. Setting a rate to 0 or 1 therefore shifts the later draws of a
    // replayed run, for shows as well, as both methods share random_.
    return rate >= 1 || (rate > 0 && random_.value() < rate);
}

bool AdBehaviour::DrawDisplayFailure(std::string_view format) {
    const float rate = For(format).displayFailureRate;
    return rate >= 1 || (rate > 0 && random_.value() < rate);
}

bool AdBehaviour::Apply(Settings& settings, std::string_view format, std::string_view behaviour) {
    const auto& names = FormatNames();
    // Checked before anything is written, so a false result leaves the settings untouched.
    // "default" is not in the list and is refused too.
    if (std::find(names.begin(), names.end(), format) == names.end()) return false;
    if (behaviour == "fill" || behaviour == "nofill") {
        settings.Set(Key(format, "fillRate"), nlohmann::json(behaviour == "fill" ? 1 : 0));
    } else if (behaviour == "fail-display") {
        settings.Set(Key(format, "displayFailureRate"), nlohmann::json(1));
    } else if (behaviour == "watch" || behaviour == "close-early" || behaviour == "skip") {
        // Takes back an earlier "fail-display", since a player can only react to an ad that opens.
        // The fill rate is not touched: after "nofill" the format still finds no ad until "fill"
        // is applied.
        settings.Set(Key(format, "displayFailureRate"), nlohmann::json(0));
        settings.Set(Key(format, "player"), nlohmann::json(std::string(behaviour)));
    } else {
        return false;
    }
    return true;
}

}  // namespace furrow
