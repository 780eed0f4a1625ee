/*
 * Shows one loaded full-screen ad: Show checks whether it may open, hands it to the shared
 * FullScreenAdDisplay and reports through the ad's events. Opening and failure events go through
 * the main-thread queue, while the reward and the closed event come from the display's closing
 * callback. These callbacks hold only a weak pointer, so the ad must be owned by a shared_ptr, and
 * one that is freed or destroyed before they run raises nothing.
 */
#include "platform/sdk/AdNetworkAd.h"

#include "platform/engine/Engine.h"
#include "platform/engine/time/MainThreadQueue.h"
#include "platform/sdk/AdBehaviour.h"
#include "platform/sdk/FullScreenAdDisplay.h"

namespace furrow {

namespace {
// In millionths, so 1500 is 0.0015 USD for one impression.
constexpr std::int64_t kImpressionMicros = 1500;
constexpr const char* kCurrency = "USD";
}  // namespace

AdNetworkAd::AdNetworkAd(Engine& engine, AdNetworkFormat format, std::string unitId, std::string responseInfo)
    : engine_(engine), format_(format), unitId_(std::move(unitId)), responseInfo_(std::move(responseInfo)) {}

const char* AdNetworkAd::FormatName() const {
    switch (format_) {
    case AdNetworkFormat::Interstitial: return AdBehaviour::kNetworkInterstitial;
    case AdNetworkFormat::Rewarded: return AdBehaviour::kNetworkRewarded;
    case AdNetworkFormat::RewardedInterstitial: return AdBehaviour::kNetworkRewardedInterstitial;
    case AdNetworkFormat::AppOpen: return AdBehaviour::kNetworkAppOpen;
    }
    return AdBehaviour::kNetworkInterstitial;
}

void AdNetworkAd::Post(double delay, const char* what, std::function<void(AdNetworkAd&)> raise) {
    std::weak_ptr<AdNetworkAd> weak = weak_from_this();
    engine_.mainThread().Post(delay, std::string("Ad network ") + what, [weak, raise = std::move(raise)] {
        if (auto ad = weak.lock(); ad && !ad->destroyed_) raise(*ad);
    });
}

void AdNetworkAd::Show(std::function<void(Reward)> onUserEarnedReward) {
    if (destroyed_) return;
    AdBehaviour& behaviour = engine_.Service<AdBehaviour>();
    FullScreenAdDisplay& display = engine_.Service<FullScreenAdDisplay>();
    std::string failure;
    // The first check that fails picks the message. DrawDisplayFailure stands last, so it is
    // called only for a show that nothing else blocks.
    if (shown_) failure = "The ad has already been shown.";
    else if (!behaviour.Reachable()) failure = "Network error: the device is offline.";
    else if (display.busy()) failure = "Another full screen ad is showing.";
    else if (behaviour.DrawDisplayFailure(FormatName())) failure = "Internal error: the ad could not be displayed.";
    if (!failure.empty()) {
        Post(0, "show failure", [failure](AdNetworkAd& ad) { ad.OnAdFullScreenContentFailed.Raise(AdError{failure}); });
        return;
    }
    // Set only after the checks, so a show refused while offline leaves CanShowAd true and the
    // same ad can be tried again later.
    shown_ = true;
    Post(0, "ad opened", [](AdNetworkAd& ad) {
        ad.OnAdFullScreenContentOpened.Raise();
        ad.OnAdImpressionRecorded.Raise();
        ad.OnAdPaid.Raise(AdValue{kImpressionMicros, kCurrency});
    });
    std::weak_ptr<AdNetworkAd> weak = weak_from_this();
    display.Play(FormatName(), unitId_, [weak, onUserEarnedReward](PlayerReaction reaction) {
        auto ad = weak.lock();
        if (!ad || ad->destroyed_) return;
        // Set before the callbacks, so showing() is already false inside the reward and closed
        // handlers.
        ad->finished_ = true;
        if (reaction == PlayerReaction::Watch && onUserEarnedReward) onUserEarnedReward(Reward{1, "coins"});
        ad->OnAdFullScreenContentClosed.Raise();
    });
}

}  // namespace furrow
