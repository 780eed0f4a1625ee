/*
 * Counts each show or hide request, checks the guards for that kind of ad, and passes it to one of
 * two managers. MaxAdManager takes interstitials, rewarded videos and the banner; MyAdsManager
 * takes rewarded interstitials and the rectangular banner, and hiding the banner reaches both. A
 * request that a guard stops simply ends, and the caller gets no result back. The tally lives in
 * the Engine as a service, and the ad-free flag is read from the preferences on each call, so a
 * purchase counts from the next request on.
 */
#include "ads/AdsManager.h"

#include "ads/AdsRemoteConfigManager.h"
#include "ads/MaxAdManager.h"
#include "ads/MyAdsManager.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/services/Application.h"
#include "platform/prefs/PreferenceStore.h"

#include <map>
#include <string>

namespace furrow {

namespace {

// The limit itself is refused: 3072 does not pass, 3073 does.
constexpr int kRewardedInterstitialMemoryFloorMB = 3072;
constexpr const char* kInstanceNotFound = "Ads Instance Not Found !";
constexpr const char* kInstanceNotFoundLeadingBlank = " Ads Instance Not Found !";

// The transparent comparator lets Requests search with a string_view without building a string
// first.
struct AdRequestTally {
    std::map<std::string, std::size_t, std::less<>> counts;
};

// The first use of a name inserts a zero, which the increment turns into 1.
void Tally(Engine& engine, const char* call) { ++engine.Service<AdRequestTally>().counts[call]; }

bool Reachable(Engine& engine) {
    return engine.Service<Application>().internetReachability() != NetworkReachability::NotReachable;
}

}  // namespace

// Uses find, so asking about a call that was never made gives 0 and adds no entry.
std::size_t AdsManager::Requests(Engine& engine, std::string_view call) {
    const auto& counts = engine.Service<AdRequestTally>().counts;
    auto it = counts.find(call);
    return it == counts.end() ? 0 : it->second;
}

bool AdsManager::NoAds(Engine& engine) { return engine.prefs().GetInt(PrefKeys::No_Ads, 0) == 1; }

// Tests for 0 where NoAds tests for 1, so any other value also holds the request back here. A
// request stopped at this point never reaches ShowInterstitial and is not tallied.
void AdsManager::ShowInterstitialUnlessAdFree(Engine& engine) {
    if (engine.prefs().GetInt(PrefKeys::No_Ads, 0) == 0) ShowInterstitial(engine);
}

void AdsManager::ShowInterstitial(Engine& engine) {
    Tally(engine, "ShowInterstitial");
    if (!Reachable(engine) || NoAds(engine)) return;
    MaxAdManager* mediation = MaxAdManager::Instance(engine);
    if (!mediation) return;
    // The switch is only reported here; it does not change where the request goes.
    if (const AdsRemoteConfigManager* remote = AdsRemoteConfigManager::Instance(engine))
        engine.log().Info(remote->CanShowMediationAd() ? "True" : "False");
    engine.log().Info("Ad ");
    mediation->ShowInterstitial();
}

// The callback is owned from here on. When a guard stops the request it is destroyed without
// running, so callers must not wait for it.
void AdsManager::ShowRewardedVideo(Engine& engine, AdCallback rewardedFuction) {
    Tally(engine, "ShowRewardedVideo");
    if (!Reachable(engine)) return;
    MaxAdManager* mediation = MaxAdManager::Instance(engine);
    if (!mediation) return engine.log().Warning(kInstanceNotFound);
    mediation->ShowRewardedAd(std::move(rewardedFuction));
}

// A refusal runs neither callback; skipFunction is not a signal that the ad was unavailable.
void AdsManager::ShowRewardedInterstitial(Engine& engine, AdCallback rewardedFuction, AdCallback skipFunction) {
    Tally(engine, "ShowRewardedInterstitial");
    if (!Reachable(engine)) return;
    if (engine.Service<Application>().systemMemorySize() <= kRewardedInterstitialMemoryFloorMB) return;
    MyAdsManager* primary = MyAdsManager::Instance(engine);
    if (!primary) return engine.log().Warning(kInstanceNotFound);
    primary->ShowRewardedInterstitial(std::move(rewardedFuction), std::move(skipFunction));
}

void AdsManager::ShowBanner(Engine& engine) {
    Tally(engine, "ShowBanner");
    if (!Reachable(engine) || NoAds(engine)) return;
    if (MaxAdManager* mediation = InstanceOf<MaxAdManager>(engine)) mediation->ShowBanner();
}

// There is no ad-free check, since a banner may still be up when the player buys ad removal. The
// mediation banner is hidden before the other manager is looked up, so the warning does not mean
// that nothing was hidden.
void AdsManager::HideBanner(Engine& engine) {
    Tally(engine, "HideBanner");
    if (!Reachable(engine)) return;
    if (MaxAdManager* mediation = MaxAdManager::Instance(engine)) mediation->HideBanner();
    MyAdsManager* primary = MyAdsManager::Instance(engine);
    if (!primary) return engine.log().Warning(kInstanceNotFoundLeadingBlank);
    engine.log().Info("Hide Banner Called ---------->");
    primary->HideBanner();
}

void AdsManager::ShowRectBanner(Engine& engine) {
    Tally(engine, "ShowRectBanner");
    if (!Reachable(engine) || NoAds(engine)) return;
    if (MyAdsManager* primary = InstanceOf<MyAdsManager>(engine)) primary->ShowRectBanner(AdPosition::TopLeft);
}

void AdsManager::HideRectBanner(Engine& engine) {
    Tally(engine, "HideRectBanner");
    if (MyAdsManager* primary = InstanceOf<MyAdsManager>(engine)) primary->HideRectBanner();
}

// Adds three tallies when it runs through: its own, HideBanner and HideRectBanner. Offline,
// HideBanner stops at its network check while HideRectBanner still goes on.
void AdsManager::RemoveAdvertisements(Engine& engine) {
    Tally(engine, "RemoveAdvertisements");
    if (!MyAdsManager::Instance(engine)) return engine.log().Warning(kInstanceNotFoundLeadingBlank);
    HideBanner(engine);
    HideRectBanner(engine);
}

// Calls the managers directly because HideBanner above would stop when offline. The rectangular
// banner is left as it is.
void AdsManager::HideAllBanners(Engine& engine) {
    Tally(engine, "HideAllBanners");
    if (MaxAdManager* mediation = MaxAdManager::Instance(engine)) mediation->HideBanner();
    if (MyAdsManager* primary = MyAdsManager::Instance(engine)) primary->HideBanner();
}

}  // namespace furrow
