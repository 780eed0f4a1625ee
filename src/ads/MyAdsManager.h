#pragma once

#include "ads/AdCallback.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/Routine.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/SdkEvent.h"
#include "platform/sdk/SecondAdNetwork.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace furrow {

enum class AdsType { TestAds = 0, LiveAds = 1 };
enum class AdPriority { Admob = 0, Orvo = 1 };

// The primary ad manager: drives the ad network and the second network at
// once, picks the unit identifiers, starts both SDKs in a paced routine,
// serves interstitials and rewarded videos by priority, the rewarded
// interstitial, both banners and the app-open ad. One lives for the whole run.
//
// Rewards are paid once per shown ad and only after the network said the
// player earned it; a callback whose owner is gone is dropped.
class MyAdsManager : public Component {
    FURROW_COMPONENT(MyAdsManager)

public:
    // The registered manager, else the first one in the loaded scenes (which
    // is then kept across scene loads); null when there is none.
    static MyAdsManager* Instance(Engine& engine);

    // Scene settings; empty identifiers are taken from the settings under "ads.network" and "ads.second".
    AdsType adType = AdsType::LiveAds;
    AdPriority adPriority = AdPriority::Admob;
    AdPosition bannerPosition = AdPosition::Bottom;
    std::string appID;
    std::string twoGbAdmobBannerId;
    std::string aboveTwoGbadmobBannerId;
    std::string twoGbAdmobInterstitalId;
    std::string aboveTwoGbadmobInterstitalId;
    std::string admobRewardedId;
    std::string admobRewardedInterstitialId;
    std::string admobAppOpenId;
    std::string admobBannerId;
    std::string admobRectBannerId;
    std::string admobInterstitalId;
    std::string rewardedInterstitalId;
    std::string orvoId;
    std::string orvoInterstitalId;
    std::string orvoRewardedId;

    // At most one pending callback each; a new request replaces the old one.
    AdCallback onRewardedVideoCompleteEvent;
    AdCallback onRewardedInterstitialCompleteAction;
    AdCallback onRewardedInterstitialSkipAction;

    static constexpr double constantDelay_Zero_Two = 0.1;  // real seconds between start-up steps
    static constexpr std::chrono::hours TIMEOUT{4};        // app-open ad validity

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool NoAds() const;
    void ChangePriority();
    void SetAdIds();
    void InitializeAdSdks();
    Routine LoadAllAds();

    // --- interstitial and rewarded by priority --------------------------------
    void ShowRewardedVideo(AdCallback rewardedFuction);
    void ShowInterstitialAds();
    void LoadAdmobInterstitialAd();
    void ShowAdmobInterstitialAd();
    void DestroyAdmobInterstitialAd();
    void LoadAdmobRewardedAd();
    void ShowAdmobRewardedAd();
    void DestroyAdmobRewardedAd();

    // --- the second network ------------------------------------------------------
    bool IsOrvoInterstitialAdReady(const std::string& id) const { return id == orvoInterstitalId; }
    bool IsOrvoRewardedAdReady(const std::string& id) const { return id == orvoRewardedId; }
    bool IsOrvoInterstitialAvailable() const { return IsOrvoInterstitialAdReady(orvoInterstitalId); }
    bool IsOrvoRewardedAvailable() const { return IsOrvoRewardedAdReady(orvoRewardedId); }
    void LoadOrvoInterstitial();
    void LoadOrvoRewarded();
    void ShowOrvoInterstitial();
    void ShowOrvoRewardedVideo();
    // The second network's listener callbacks.
    void OnInitializationComplete() {}
    void OnInitializationFailed(SecondAdNetwork::InitializationError, const std::string&) {}
    void OnOrvoAdsAdLoaded(const std::string& adUnitId);
    void OnOrvoAdsFailedToLoad(const std::string& adUnitId, SecondAdNetwork::LoadError error,
                               const std::string& message);
    void OnOrvoAdsShowFailure(const std::string& adUnitId, SecondAdNetwork::ShowError error,
                              const std::string& message);
    void OnOrvoAdsShowStart(const std::string&) {}
    void OnOrvoAdsShowClick(const std::string&) {}
    void OnOrvoAdsShowComplete(const std::string& adUnitId, SecondAdNetwork::ShowCompletionState showCompletionState);

    // --- rewarded interstitial ---------------------------------------------------
    void ShowRewardedInterstitial(AdCallback rewardFunction, AdCallback skipFunction);
    void LoadRewardedInterstitialAd();
    void DestroyRewardedInterstitialAd();
    bool isRewardedInterstitialAdReady() const;
    void LogResponseInfo();
    void unloadingActionsOnSKip();

    // --- banners and app-open ------------------------------------------------------
    void CreateBannerView();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void CreateRectBannerView(AdPosition _adPosition);
    void LoadRectBanner(AdPosition _adPosition);
    void ShowRectBanner(AdPosition _adPosition);
    void HideRectBanner();
    void DestroyRectBanner();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();

    // What is loaded or on screen, for tests and front ends.
    const std::shared_ptr<AdNetworkBannerView>& bannerView() const { return _bannerView; }
    const std::shared_ptr<AdNetworkBannerView>& rectBannerView() const { return _rectBannerView; }
    const std::shared_ptr<AdNetworkAd>& interstitialAd() const { return _interstitialAd; }
    const std::shared_ptr<AdNetworkAd>& rewardedAd() const { return _rewardedAd; }
    const std::shared_ptr<AdNetworkAd>& rewardedInterstitialAd() const { return _rewardedInterstitialAd; }
    const std::shared_ptr<AdNetworkAd>& appOpenAd() const { return _appOpenAd; }
    std::optional<Clock::LocalTime> expireTime() const { return _expireTime; }

protected:
    void RegisterEventHandlers(const std::shared_ptr<AdNetworkAd>& ad);

private:
    bool Reachable() const;
    Routine StartUp();
    Routine SendMainMenuStarted();
    void FillIdsFromSettings();

    void OnInterstitialLoaded(std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error);
    void OnRewardedLoaded(std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error);
    void RegisterInterstitialHandlers(const std::shared_ptr<AdNetworkAd>& ad);
    void RegisterRewardedHandlers(const std::shared_ptr<AdNetworkAd>& ad);
    void DeliverRewardedVideo();

    void ShowRewardedInterstitialAd();
    void OnRewardedInterstitialLoaded(std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error);
    Routine onRewardedInterstitialCompleteEventDelayed(double time);
    Routine onRewardedInterstitialSkippedEventDelayed(double time);
    Routine unloadRewardedInterstitialAction(double time);
    Routine RewardedInterstitialDelayLoad(double time);

    void ListenToAdEvents(const std::shared_ptr<AdNetworkBannerView>& view);
    void OnAppOpenLoaded(std::shared_ptr<AdNetworkAd> ad, std::optional<AdError> error);
    void OnAppStateChanged(AppState state);

    SecondAdNetwork::LoadListener OrvoLoadListener();
    SecondAdNetwork::ShowListener OrvoShowListener();

    std::shared_ptr<AdNetworkBannerView> _bannerView;
    std::shared_ptr<AdNetworkBannerView> _rectBannerView;
    std::shared_ptr<AdNetworkAd> _interstitialAd;
    std::shared_ptr<AdNetworkAd> _rewardedAd;
    std::shared_ptr<AdNetworkAd> _rewardedInterstitialAd;
    std::shared_ptr<AdNetworkAd> _appOpenAd;
    std::optional<Clock::LocalTime> _expireTime;
    // Set by the network's reward event of the ad now on screen.
    bool rewardedEarned_ = false;
    bool rewardedInterstitialEarned_ = false;
    std::optional<SdkEvent<AppState>::Token> appStateToken_;
};

}  // namespace furrow
