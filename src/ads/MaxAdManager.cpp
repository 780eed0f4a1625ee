/*
 * Runs the ads of the mediation SDK for the whole run. Awake fills in the ad unit ids, and Start
 * begins a coroutine that listens for the SDK's ready event, reads the interstitial timer and
 * initialises the SDK. Once ready, handlers are attached and the first interstitial and rewarded
 * ad are loaded. From then on these formats refill themselves: a dismissed or undisplayed ad loads
 * the next, and a failed load is retried after a growing delay. Rewarded interstitials and the
 * MRec view stay idle until their own Initialize methods are called.
 */
#include "ads/MaxAdManager.h"

#include "ads/AdsRemoteConfigManager.h"
#include "ads/WhileAlive.h"
#include "core/RunSingleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/settings/Settings.h"

#include <algorithm>
#include <sstream>

namespace furrow {

namespace {

using Format = MediationSdk::Format;
using ViewKind = MediationSdk::ViewKind;
using AdInfo = MediationSdk::AdInfo;
using ErrorInfo = MediationSdk::ErrorInfo;

// The text comes first and ends in its own space, as the error name is appended directly.
std::string WithCode(const char* text, const ErrorInfo& error) {
    return text + std::string(MediationSdk::Name(error.Code));
}

}  // namespace

MaxAdManager* MaxAdManager::Instance(Engine& engine) { return AdoptInstance<MaxAdManager>(engine); }

// Registered and kept from the first scene on, so the menu load does not drop
// the mediation ads; copies in later scenes remove themselves.
void MaxAdManager::Awake() {
    // A copy stops here, before it reads any ids; its Start then returns early as well, so it
    // never touches the SDK.
    if (!KeepFirstInstance(engine(), *this)) return;
    const Settings& settings = engine().Service<Settings>();
    // Pairs each id field with its settings key, so that one loop fills them all. A new ad unit
    // needs a row here.
    const std::pair<std::string*, const char*> units[] = {
        {&InterstitialAdUnitId, "ads.mediation.interstitialUnitId"},
        {&BannerAdUnitId, "ads.mediation.bannerUnitId"},
        {&RewardedAdUnitId, "ads.mediation.rewardedUnitId"},
        {&RewardedInterstitialAdUnitId, "ads.mediation.rewardedInterstitialUnitId"},
        {&MRecAdUnitId, "ads.mediation.mrecUnitId"},
    };
    // An id that already has a value is kept; the settings only fill the gaps.
    for (const auto& [field, key] : units)
        if (field->empty()) *field = settings.GetString(key);
}

void MaxAdManager::Start() {
    if (InstanceOf<MaxAdManager>(engine()) != this) return;  // a copy on its way out
    StartCoroutine("StartUp", StartUp());
}

// The SDK is a service of the Engine and can outlive this component, so its events must let go of
// the handlers. Clearing the list keeps a token from being removed twice.
void MaxAdManager::OnDestroy() {
    for (const auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

MediationSdk& MaxAdManager::sdk() const { return engine().Service<MediationSdk>(); }

// Handlers receive the manager as their first argument from WhileAlive, so they need no captured
// this. Subscribing through here rather than with event.Add directly is what makes OnDestroy
// remove the handler.
template <class Event, class Handler>
void MaxAdManager::Subscribe(Event& event, Handler handler) {
    const auto token = event.Add(WhileAlive(*this, std::move(handler)));
    // The event is held by reference and the token by value, so the event must stay at its address
    // until OnDestroy has run.
    unsubscribe_.push_back([&event, token] { event.Remove(token); });
}

// The order matters: the ready event is subscribed to before InitializeSdk, so it is caught even
// if raised within that call, and the key is set before the SDK starts.
Routine MaxAdManager::StartUp() {
    co_await WaitForSecondsRealtime(constantDelay_Zero_Two);
    Subscribe(sdk().OnSdkInitializedEvent, [](MaxAdManager& m) { m.OnSdkInitialized(); });
    // Takes whatever the switches hold after the wait: the saved timer, or the fetched one if the
    // answer was quick. It is not read again, so a later answer does not change this run.
    const AdsRemoteConfigManager* remote = AdsRemoteConfigManager::Instance(engine());
    if (!remote) log().Warning("No remote ad configuration: interstitials are not paced this run");
    adTimer = remote ? remote->AdTimerValue() : 0;
    sdk().SetSdkKey(engine().Service<Settings>().GetString("ads.mediation.sdkKey"));
    sdk().InitializeSdk();
    // Decided once per run. A timer of 0 or less means no pacing at all. Otherwise the countdown
    // starts now, so the first interstitial is held back too: with a timer of 30, for 30 seconds
    // from here.
    paced_ = adTimer > 0;
    if (paced_) StartCoroutine("AdTimerRoutine", AdTimerRoutine());
}

// Counts real seconds, so pausing or slowing game time does not stretch the gap between
// interstitials. It ends after one round; ShowInterstitial starts the next.
Routine MaxAdManager::AdTimerRoutine() {
    co_await WaitForSecondsRealtime(adTimer);
    TimerFunction();
}

// Runs when the SDK reports ready, not when InitializeSdk returns, since the formats load or
// create their ads at once.
void MaxAdManager::OnSdkInitialized() {
    log().Info("Mediation SDK initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// Doubles with each failure in a row: attempt 1 waits 2 seconds, attempt 2 waits 4, attempt 3
// waits 8, up to 2 to the power kLongestRetryPower. The clamp also keeps the shift within int
// however long the failures go on.
double MaxAdManager::RetryDelay(int attempt) { return double(1 << std::clamp(attempt, 1, kLongestRetryPower)); }

// The counter is the format's own, passed by reference, so a failing rewarded ad does not slow
// interstitials. It is raised before the delay is worked out, which makes the first failure wait 2
// seconds.
void MaxAdManager::ScheduleRetry(int& attempt, const char* failureText, const ErrorInfo& error,
                                 const char* loadMethod) {
    ++attempt;
    const double delay = RetryDelay(attempt);
    log().Info(WithCode(failureText, error));
    // The method is given by name, so the text must match a name registered at the end; renaming
    // one without the other would break the retry.
    Invoke(loadMethod, float(delay));
}

// --- formats ---------------------------------------------------------------------

void MaxAdManager::InitializeInterstitialAds() {
    auto& e = sdk().Events(Format::Interstitial);
    // A success ends the run of failures, so the next failed load starts again at 2 seconds
    // instead of where the last run stopped.
    Subscribe(e.OnAdLoadedEvent, [](MaxAdManager& m, const std::string&, const AdInfo&) {
        m.log().Info("Interstitial loaded");
        m.interstitialRetryAttempt = 0;
    });
    Subscribe(e.OnAdLoadFailedEvent, [](MaxAdManager& m, const std::string&, const ErrorInfo& error) {
        m.ScheduleRetry(m.interstitialRetryAttempt, "Interstitial failed to load with error code: ", error,
                        "LoadInterstitial");
    });
    // An ad that could not be displayed is replaced at once, without a delay and without counting
    // as a failed load.
    Subscribe(e.OnAdDisplayFailedEvent, [](MaxAdManager& m, const std::string&, const ErrorInfo& error, const AdInfo&) {
        m.log().Info(WithCode("Interstitial failed to display with error code: ", error));
        m.LoadInterstitial();
    });
    // An ad is used up once shown, so the next is requested on dismissal to have time to load
    // before it is asked for.
    Subscribe(e.OnAdHiddenEvent, [](MaxAdManager& m, const std::string&, const AdInfo&) {
        m.log().Info("Interstitial dismissed");
        m.LoadInterstitial();
    });
    Subscribe(e.OnAdRevenuePaidEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("Interstitial revenue paid"); });
    // Comes last, so that the handlers are in place for the outcome of this first load.
    LoadInterstitial();
}

void MaxAdManager::InitializeRewardedAds() {
    auto& e = sdk().Events(Format::Rewarded);
    Subscribe(e.OnAdLoadedEvent, [](MaxAdManager& m, const std::string&, const AdInfo&) {
        m.log().Info("Rewarded ad loaded");
        m.rewardedRetryAttempt = 0;
    });
    Subscribe(e.OnAdLoadFailedEvent, [](MaxAdManager& m, const std::string&, const ErrorInfo& error) {
        m.ScheduleRetry(m.rewardedRetryAttempt, "Rewarded ad failed to load with error code: ", error,
                        "LoadRewardedAd");
    });
    Subscribe(e.OnAdDisplayFailedEvent, [](MaxAdManager& m, const std::string&, const ErrorInfo& error, const AdInfo&) {
        m.log().Info(WithCode("Rewarded ad failed to display with error code: ", error));
        m.LoadRewardedAd();
    });
    Subscribe(e.OnAdDisplayedEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("Rewarded ad displayed"); });
    Subscribe(e.OnAdClickedEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("Rewarded ad clicked"); });
    // Dismissed before the reward event: the request is over, unpaid.
    Subscribe(e.OnAdHiddenEvent, [](MaxAdManager& m, const std::string&, const AdInfo&) {
        m.log().Info("Rewarded ad dismissed");
        // Drops the callback, so that a later reward cannot pay for a request the player
        // abandoned.
        m.onRewardedVideoCompleteEvent = {};
        m.LoadRewardedAd();
    });
    // Pays out the callback that ShowRewardedAd stored. It must arrive before the dismissal, which
    // clears that callback.
    Subscribe(e.OnAdReceivedRewardEvent,
              [](MaxAdManager& m, const std::string&, const MediationSdk::Reward&, const AdInfo&) {
                  // Taken out before it runs, so a second reward event finds nothing to pay, and a
                  // callback that asks for another rewarded ad can store a new one without losing
                  // it.
                  const AdCallback reward = std::exchange(m.onRewardedVideoCompleteEvent, AdCallback());
                  // Run returns false both for an empty callback and for one whose owner is gone.
                  // Checking empty first keeps the message for the second case.
                  if (!reward.empty() && !reward.Run())
                      m.log().Info("Reward dropped: the screen that asked for it is gone");
                  m.log().Info("Rewarded ad received reward");
              });
    Subscribe(e.OnAdRevenuePaidEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("Rewarded ad revenue paid"); });
    LoadRewardedAd();
}

// Not part of OnSdkInitialized; it is registered by name and must be called for this format to
// load anything. It follows the same load, retry and reload cycle as the other full-screen
// formats, with its own retry counter.
void MaxAdManager::InitializeRewardedInterstitialAds() {
    auto& e = sdk().Events(Format::RewardedInterstitial);
    Subscribe(e.OnAdLoadedEvent, [](MaxAdManager& m, const std::string&, const AdInfo&) {
        m.log().Info("Rewarded interstitial ad loaded");
        m.rewardedInterstitialRetryAttempt = 0;
    });
    Subscribe(e.OnAdLoadFailedEvent, [](MaxAdManager& m, const std::string&, const ErrorInfo& error) {
        m.ScheduleRetry(m.rewardedInterstitialRetryAttempt,
                        "Rewarded interstitial ad failed to load with error code: ", error,
                        "LoadRewardedInterstitialAd");
    });
    Subscribe(e.OnAdDisplayFailedEvent, [](MaxAdManager& m, const std::string&, const ErrorInfo& error, const AdInfo&) {
        m.log().Info(WithCode("Rewarded interstitial ad failed to display with error code: ", error));
        m.LoadRewardedInterstitialAd();
    });
    Subscribe(e.OnAdDisplayedEvent, [](MaxAdManager& m, const std::string&, const AdInfo&) {
        m.log().Info("Rewarded interstitial ad displayed");
    });
    Subscribe(e.OnAdClickedEvent, [](MaxAdManager& m, const std::string&, const AdInfo&) {
        m.log().Info("Rewarded interstitial ad clicked");
    });
    Subscribe(e.OnAdHiddenEvent, [](MaxAdManager& m, const std::string&, const AdInfo&) {
        m.log().Info("Rewarded interstitial ad dismissed");
        m.LoadRewardedInterstitialAd();
    });
    // The reward is only logged: this format has no stored callback to pay.
    Subscribe(e.OnAdReceivedRewardEvent,
              [](MaxAdManager& m, const std::string&, const MediationSdk::Reward&, const AdInfo&) {
                  m.log().Info("Rewarded interstitial ad received reward");
              });
    Subscribe(e.OnAdRevenuePaidEvent, [](MaxAdManager& m, const std::string&, const AdInfo&) {
        m.log().Info("Rewarded interstitial ad revenue paid");
    });
    LoadRewardedInterstitialAd();
}

void MaxAdManager::InitializeBannerAds() {
    auto& e = sdk().Events(ViewKind::Banner);
    Subscribe(e.OnAdLoadedEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("Banner ad loaded"); });
    // A failed banner load is only logged; no retry is scheduled from here as for the full-screen
    // formats.
    Subscribe(e.OnAdLoadFailedEvent, [](MaxAdManager& m, const std::string&, const ErrorInfo& error) {
        m.log().Info(WithCode("Banner ad failed to load with error code: ", error));
    });
    Subscribe(e.OnAdClickedEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("Banner ad clicked"); });
    Subscribe(e.OnAdRevenuePaidEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("Banner ad revenue paid"); });
    // Created after the handlers are attached, so that the result of its first load is logged. The
    // background can be set only once the view exists.
    sdk().CreateView(ViewKind::Banner, BannerAdUnitId, bannerPos);
    sdk().SetBackgroundColor(ViewKind::Banner, BannerAdUnitId, "black");
}

// Must be called by name before the MRec methods below have a view to work on. The position is
// fixed here, where the banner takes its own from bannerPos.
void MaxAdManager::InitializeMRecAds() {
    auto& e = sdk().Events(ViewKind::MRec);
    Subscribe(e.OnAdLoadedEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("MRec ad loaded"); });
    Subscribe(e.OnAdLoadFailedEvent, [](MaxAdManager& m, const std::string&, const ErrorInfo& error) {
        m.log().Info(WithCode("MRec ad failed to load with error code: ", error));
    });
    Subscribe(e.OnAdClickedEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("MRec ad clicked"); });
    Subscribe(e.OnAdRevenuePaidEvent,
              [](MaxAdManager& m, const std::string&, const AdInfo&) { m.log().Info("MRec ad revenue paid"); });
    sdk().CreateView(ViewKind::MRec, MRecAdUnitId, Position::TopLeft);
}

// --- what the facade asks for ---------------------------------------------------------

void MaxAdManager::ShowInterstitial() {
    // The flag counts only in a paced run; without pacing it may stay false and nothing is held
    // back.
    if (paced_ && !timerFlag) {
        log().Info("Interstitial held back: the ad timer has not run out");
        return;
    }
    // Checked before the flag is spent: a request that finds no ad leaves the timer run out, so
    // the next one can show at once.
    if (!sdk().IsReady(Format::Interstitial, InterstitialAdUnitId)) {
        log().Info("Ad not ready");
        return;
    }
    sdk().Show(Format::Interstitial, InterstitialAdUnitId);
    timerFlag = false;
    if (paced_) {
        // TimerFunction can also be called by name while the countdown still runs. With a timer of
        // 60, a flag set at 40 and an ad shown at 45, the old countdown would release the next ad
        // at 60, only 15 seconds later; the restart moves that to 105.
        StopCoroutine("AdTimerRoutine");
        StartCoroutine("AdTimerRoutine", AdTimerRoutine());
    }
}

// Stored before Show, so that a reward raised within that call already finds it. There is one
// slot, so a new request replaces the callback of the one before.
void MaxAdManager::ShowRewardedAd(AdCallback rewardedFunction) {
    onRewardedVideoCompleteEvent = std::move(rewardedFunction);
    if (sdk().IsReady(Format::Rewarded, RewardedAdUnitId)) sdk().Show(Format::Rewarded, RewardedAdUnitId);
}

// Screens may ask repeatedly; the flag lets only the first request after a hide reach the SDK.
void MaxAdManager::ShowBanner() {
    if (isBannerShowing) return;
    sdk().ShowView(ViewKind::Banner, BannerAdUnitId);
    isBannerShowing = true;
}

// Hides without looking at the flag, so repeated calls are allowed, and resets it so that the next
// ShowBanner is not ignored.
void MaxAdManager::HideBanner() {
    sdk().HideView(ViewKind::Banner, BannerAdUnitId);
    isBannerShowing = false;
}

void MaxAdManager::LoadInterstitial() { sdk().Load(Format::Interstitial, InterstitialAdUnitId); }
void MaxAdManager::LoadRewardedAd() { sdk().Load(Format::Rewarded, RewardedAdUnitId); }
void MaxAdManager::LoadRewardedInterstitialAd() {
    sdk().Load(Format::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

// Shares its flag with ShowBanner and HideBanner, so the three can be mixed. It does not check the
// ad-free purchase, which AdsManager does for its own requests.
void MaxAdManager::ToggleBannerVisibility() {
    if (isBannerShowing) sdk().HideView(ViewKind::Banner, BannerAdUnitId);
    else sdk().ShowView(ViewKind::Banner, BannerAdUnitId);
    isBannerShowing = !isBannerShowing;
}

// The first message is logged for each request and the second only when the view was really shown,
// so a lone first message means it was up already.
void MaxAdManager::ShowMRec() {
    log().Info("mrec shown 1");
    if (isMRecShowing) return;
    sdk().ShowView(ViewKind::MRec, MRecAdUnitId);
    isMRecShowing = true;
    log().Info("mrec shown 2");
}

// Asks for a new ad right after hiding, so that the next ShowMRec has a fresh one.
// ToggleMRecVisibility hides without this reload.
void MaxAdManager::HideMRec() {
    sdk().HideView(ViewKind::MRec, MRecAdUnitId);
    sdk().LoadView(ViewKind::MRec, MRecAdUnitId);
    isMRecShowing = false;
}

void MaxAdManager::ToggleMRecVisibility() {
    if (isMRecShowing) sdk().HideView(ViewKind::MRec, MRecAdUnitId);
    else sdk().ShowView(ViewKind::MRec, MRecAdUnitId);
    isMRecShowing = !isMRecShowing;
}

// Releases one interstitial, as ShowInterstitial clears the flag again. Calls before that do not
// add up: two still release one.
void MaxAdManager::TimerFunction() {
    timerFlag = true;
    std::ostringstream seconds;
    seconds << time().time;
    log().Info("Timer Function executed at: " + seconds.str());
}

// These names are the text form of a position, used for the bannerPos field, so renaming one
// changes which stored values are understood.
FURROW_REGISTER_ENUM(MediationSdk::Position, {"TopLeft", MediationSdk::Position::TopLeft},
                     {"TopCenter", MediationSdk::Position::TopCenter}, {"TopRight", MediationSdk::Position::TopRight},
                     {"Centered", MediationSdk::Position::Centered}, {"BottomLeft", MediationSdk::Position::BottomLeft},
                     {"BottomCenter", MediationSdk::Position::BottomCenter},
                     {"BottomRight", MediationSdk::Position::BottomRight});

// The SDK key stays out of scene files and scripts: it is read from the settings only.
FURROW_REGISTER(MaxAdManager, [](auto& t) {
    t.ReadOnly("instance", [](const MaxAdManager& m) { return Ref<MaxAdManager>(MaxAdManager::Instance(m.engine())); });
    // The key comes from the settings, as the other account identifiers do.
    t.ReadOnly("SdkKey",
               [](const MaxAdManager& m) { return m.engine().Service<Settings>().GetString("ads.mediation.sdkKey"); });
    t.Field("rewardedInterstitialRetryAttempt", &MaxAdManager::rewardedInterstitialRetryAttempt);
    t.Field("bannerPos", &MaxAdManager::bannerPos);
    t.Field("InterstitialAdUnitId", &MaxAdManager::InterstitialAdUnitId);
    t.Field("BannerAdUnitId", &MaxAdManager::BannerAdUnitId);
    t.Field("RewardedAdUnitId", &MaxAdManager::RewardedAdUnitId);
    t.Field("RewardedInterstitialAdUnitId", &MaxAdManager::RewardedInterstitialAdUnitId);
    t.Field("MRecAdUnitId", &MaxAdManager::MRecAdUnitId);
    // Setting this or isMRecShowing directly moves no view; it only changes what the next show or
    // toggle does.
    t.Field("isBannerShowing", &MaxAdManager::isBannerShowing);
    t.Field("isMRecShowing", &MaxAdManager::isMRecShowing);
    t.Field("interstitialRetryAttempt", &MaxAdManager::interstitialRetryAttempt);
    t.Field("rewardedRetryAttempt", &MaxAdManager::rewardedRetryAttempt);
    t.Field("timerFlag", &MaxAdManager::timerFlag);
    // Changing the timer while running alters the length of the next countdown. Whether the run is
    // paced at all was settled in StartUp and does not follow.
    t.Field("adTimer", &MaxAdManager::adTimer);
    // The three load methods must keep these names, which ScheduleRetry is given as text.
    t.Method("LoadInterstitial", &MaxAdManager::LoadInterstitial);
    t.Method("LoadRewardedAd", &MaxAdManager::LoadRewardedAd);
    t.Method("LoadRewardedInterstitialAd", &MaxAdManager::LoadRewardedInterstitialAd);
    t.Method("ShowInterstitial", &MaxAdManager::ShowInterstitial);
    t.Method("ShowBanner", &MaxAdManager::ShowBanner);
    t.Method("HideBanner", &MaxAdManager::HideBanner);
    t.Method("ToggleBannerVisibility", &MaxAdManager::ToggleBannerVisibility);
    t.Method("ToggleMRecVisibility", &MaxAdManager::ToggleMRecVisibility);
    t.Method("InitializeMRecAds", &MaxAdManager::InitializeMRecAds);
    t.Method("ShowMRec", &MaxAdManager::ShowMRec);
    t.Method("HideMRec", &MaxAdManager::HideMRec);
    t.Method("InitializeRewardedInterstitialAds", &MaxAdManager::InitializeRewardedInterstitialAds);
    t.Method("TimerFunction", &MaxAdManager::TimerFunction);
});

}  // namespace furrow
