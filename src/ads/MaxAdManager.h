#pragma once

#include "ads/AdCallback.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/time/Routine.h"
#include "platform/sdk/MediationSdk.h"

#include <string>
#include <vector>

namespace furrow {

// The mediation ad manager: every interstitial, every rewarded video and the
// standard banner the facade asks for. It preloads one ad per format, reloads
// after each display and retries failed loads with growing delays. One lives
// for the whole run.
//
// Pacing: with a remote "AdTimer" above 0, an interstitial is shown at most
// once per that many seconds of real time (TimerFunction opens the window, a
// shown interstitial closes it); with 0 every request may show one.
class MaxAdManager : public Component {
    FURROW_COMPONENT(MaxAdManager)

public:
    using Position = MediationSdk::Position;

    // The registered manager, else the first one in the loaded scenes (which
    // is then kept across scene loads); null when there is none.
    static MaxAdManager* Instance(Engine& engine);

    // Scene settings; empty units are taken from the settings under "ads.mediation".
    Position bannerPos = Position::BottomCenter;
    std::string InterstitialAdUnitId;
    std::string BannerAdUnitId;
    std::string RewardedAdUnitId;
    std::string RewardedInterstitialAdUnitId;
    std::string MRecAdUnitId;

    AdCallback onRewardedVideoCompleteEvent;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    bool timerFlag = false;
    int adTimer = 1;

    static constexpr double constantDelay_Zero_Two = 0.1;  // real seconds before the SDK starts
    static constexpr int kLongestRetryPower = 6;           // retries wait at most 2^6 = 64 s

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowInterstitial();
    void ShowRewardedAd(AdCallback rewardedFunction);
    void ShowBanner();
    void HideBanner();

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();
    void ToggleBannerVisibility();
    void InitializeMRecAds();
    void ShowMRec();
    void HideMRec();
    void ToggleMRecVisibility();
    void InitializeRewardedInterstitialAds();
    void TimerFunction();

    // The delay before the next retry of a format after `attempt` failures in a row.
    static double RetryDelay(int attempt);

private:
    Routine StartUp();
    Routine AdTimerRoutine();
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void ScheduleRetry(int& attempt, const char* failureText, const MediationSdk::ErrorInfo& error,
                       const char* loadMethod);
    MediationSdk& sdk() const;

    template <class Event, class Handler>
    void Subscribe(Event& event, Handler handler);

    bool paced_ = false;  // the remote timer was above 0 at start-up
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace furrow
