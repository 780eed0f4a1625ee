// MyAdsManager: the rewarded interstitial. Its callbacks arrive after waits of
// real time, so they also come while the game is paused.
#include "ads/AdEventLog.h"
#include "ads/MyAdsManager.h"
#include "ads/WhileAlive.h"
#include "platform/engine/Engine.h"

#include <sstream>

namespace furrow {

namespace {

// Real seconds from the close of an earned ad to its reward callback.
constexpr double kRewardDelay = 0.1;
// Real seconds from a failed show to the skip callback.
constexpr double kSkipDelay = 0.2;
// Runs from the end of the skip step, as does the reload delay below; the two waits overlap and do
// not add up.
constexpr double kCleanUpDelay = 0.2;
constexpr double kInterstitialReloadDelay = 0.6;

// Takes a pending callback out before running it, so a callback that asks
// for the next ad keeps that request's pair.
void RunOnce(AdCallback& pending, Log& log) {
    const AdCallback callback = std::exchange(pending, AdCallback());
    // An empty callback is passed over silently; one that cannot run any more is only logged.
    if (!callback.empty() && !callback.Run()) log.Info("Rewarded interstitial callback dropped: its screen is gone");
}

}  // namespace

void MyAdsManager::ShowRewardedInterstitial(AdCallback rewardFunction, AdCallback skipFunction) {
    // Both are stored before the show attempt because the ad's close and failure handlers find
    // them in the manager, not through this call.
    onRewardedInterstitialCompleteAction = std::move(rewardFunction);
    onRewardedInterstitialSkipAction = std::move(skipFunction);
    ShowRewardedInterstitialAd();
}

void MyAdsManager::ShowRewardedInterstitialAd() {
    if (_rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd()) {
        // Cleared before each show, so a reward event left over from an earlier ad cannot pay for
        // this one.
        rewardedInterstitialEarned_ = false;
        // The reward event only sets the flag. Payment waits for the close handler, so the
        // callback does not run while the ad still covers the screen.
        _rewardedInterstitialAd->Show(WhileAlive(*this, [](MyAdsManager& m, const Reward& reward) {
            std::ostringstream amount;
            amount << reward.amount;
            m.log().Info("Rewarded interstitial ad rewarded : " + amount.str());
            m.rewardedInterstitialEarned_ = true;
        }));
        return;
    }
    // This starts a load for a later request; the ad is not shown by itself when it arrives. An ad
    // that is held but can no longer be shown is destroyed on the way.
    LoadRewardedInterstitialAd();
    log().Error("Rewarded interstitial ad is not ready yet.");
}

void MyAdsManager::LoadRewardedInterstitialAd() {
    // From here until a load succeeds isRewardedInterstitialAdReady() returns false.
    DestroyRewardedInterstitialAd();
    log().Info("Loading rewarded interstitial ad.");
    engine().Service<AdNetwork>().Load(
        AdNetworkFormat::RewardedInterstitial, admobRewardedInterstitialId, AdRequest{},
        WhileAlive(*this, [](MyAdsManager& m, std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error) {
            m.OnRewardedInterstitialLoaded(std::move(ad), std::move(error));
        }));
}

void MyAdsManager::DestroyRewardedInterstitialAd() {
    if (!_rewardedInterstitialAd) return;
    log().Info("Destroying rewarded interstitial ad.");
    _rewardedInterstitialAd->Destroy();
    _rewardedInterstitialAd.reset();
}

bool MyAdsManager::isRewardedInterstitialAdReady() const {
    return _rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd();
}

void MyAdsManager::LogResponseInfo() {
    if (_rewardedInterstitialAd) log().Info(_rewardedInterstitialAd->GetResponseInfo());
}

// Drops both pending callbacks without running either, by way of the clean-up routine with a wait
// of zero.
void MyAdsManager::unloadingActionsOnSKip() {
    StartCoroutine("unloadRewardedInterstitialAction", unloadRewardedInterstitialAction(0));
}

void MyAdsManager::OnRewardedInterstitialLoaded(std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error) {
    if (error) return log().Error("Rewarded interstitial ad failed to load an ad with error : " + error->ToString());
    if (!ad)
        return log().Error("Unexpected error: Rewarded interstitial load event fired with null ad and null error.");
    log().Info("Rewarded interstitial ad loaded with response : " + ad->GetResponseInfo());
    // An overlapping load may have delivered an ad since the request was sent; it is destroyed
    // before its pointer is overwritten.
    DestroyRewardedInterstitialAd();
    _rewardedInterstitialAd = std::move(ad);
    RegisterEventHandlers(_rewardedInterstitialAd);
}

// The reward follows a close only when the network's reward event came first;
// a close without it (the player left early) drops both callbacks uncalled.
void MyAdsManager::RegisterEventHandlers(const std::shared_ptr<AdNetworkAd>& ad) {
    LogRoutineAdEvents(*this, *ad, "Rewarded interstitial ad");
    ad->OnAdFullScreenContentClosed.Add(WhileAlive(*this, [](MyAdsManager& m) {
        // Read and cleared in one step, so one reward event counts for one close only.
        const bool earned = std::exchange(m.rewardedInterstitialEarned_, false);
        if (!earned) {
            m.onRewardedInterstitialCompleteAction = {};
            m.onRewardedInterstitialSkipAction = {};
        } else if (!m.onRewardedInterstitialCompleteAction.empty()) {
            m.StartCoroutine("onRewardedInterstitialCompleteEventDelayed",
                             m.onRewardedInterstitialCompleteEventDelayed(kRewardDelay));
        }
        // The next load does not wait for the reward routine. The pending callbacks belong to the
        // manager, so destroying the closed ad does not lose them.
        m.LoadRewardedInterstitialAd();
        m.log().Info("Rewarded interstitial ad full screen content closed.");
    }));
    ad->OnAdFullScreenContentFailed.Add(WhileAlive(*this, [](MyAdsManager& m, const AdError& error) {
        m.log().Error("Rewarded interstitial ad failed to open full screen content with error : " + error.ToString());
        // A show that fails takes the skip path, whereas an ad closed early calls neither
        // callback.
        m.StartCoroutine("onRewardedInterstitialSkippedEventDelayed",
                         m.onRewardedInterstitialSkippedEventDelayed(kSkipDelay));
        m.LoadRewardedInterstitialAd();
    }));
}

Routine MyAdsManager::onRewardedInterstitialCompleteEventDelayed(double time) {
    co_await WaitForSecondsRealtime(time);
    // Checked again after the wait, because unloadingActionsOnSKip or another clean-up may have
    // emptied the callback meanwhile.
    if (onRewardedInterstitialCompleteAction.empty()) co_return;
    // The counterpart is cleared before the callback runs. Done afterwards, it would wipe the skip
    // callback of a new request made from inside the reward callback.
    onRewardedInterstitialSkipAction = {};
    RunOnce(onRewardedInterstitialCompleteAction, log());
}

// Counted from a failed show at 0 s, the skip callback runs at about 0.2 s, the clean-up at 0.2 +
// 0.2 = 0.4 s and the interstitial load at 0.2 + 0.6 = 0.8 s.
Routine MyAdsManager::onRewardedInterstitialSkippedEventDelayed(double time) {
    co_await WaitForSecondsRealtime(time);
    // Without a skip callback only this block is passed over; the clean-up and the reload still
    // follow.
    if (!onRewardedInterstitialSkipAction.empty()) {
        onRewardedInterstitialCompleteAction = {};
        RunOnce(onRewardedInterstitialSkipAction, log());
    }
    StartCoroutine("unloadRewardedInterstitialAction", unloadRewardedInterstitialAction(kCleanUpDelay));
    StartCoroutine("RewardedInterstitialDelayLoad", RewardedInterstitialDelayLoad(kInterstitialReloadDelay));
}

Routine MyAdsManager::unloadRewardedInterstitialAction(double time) {
    co_await WaitForSecondsRealtime(time);
    onRewardedInterstitialCompleteAction = {};
    onRewardedInterstitialSkipAction = {};
}

Routine MyAdsManager::RewardedInterstitialDelayLoad(double time) {
    co_await WaitForSecondsRealtime(time);
    // This requests the ordinary interstitial. The rewarded interstitial was already requested by
    // the failure handler.
    LoadAdmobInterstitialAd();
}

}  // namespace furrow
