/*
 * Exercises the mediation manager against a simulated SDK: load retries, banner and MRec views,
 * rewarded payouts and the interstitial timer. The manager runs beside the remote config manager
 * and without the primary one, so what is seen comes from mediation. Tests choose an ad behaviour,
 * let simulated time run, then read log lines, SDK state or a probe's counters. Ads are loaded
 * ahead of the request that shows them, so a behaviour must be set before the load it is meant
 * for.
 */
#include "AdsTestWorld.h"
#include "ads/AdsManager.h"
#include "ads/MaxAdManager.h"
#include "core/PrefKeys.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/sdk/MediationSdk.h"

#include <tuple>
#include <vector>

namespace furrow::test {
namespace {

using Format = MediationSdk::Format;
using ViewKind = MediationSdk::ViewKind;

struct MediationManager : AdsTestWorld {
    void Launch() {
        AddManagers(/*primary=*/false, /*mediation=*/true);
        RunFor(0.5);
    }
    MediationSdk& sdk() { return engine.Service<MediationSdk>(); }
    // Real time of each new log line `text` while running `seconds`.
    std::vector<double> TimesLogged(const std::string& text, double seconds) {
        std::vector<double> times;
        // Lines already in the log are counted first, so only new ones are given a time.
        int seen = CountLogged(text);
        const double until = engine.time().unscaledTime + seconds;
        // Steps one frame at a time, which makes a time good to a 60th of a second. Several lines
        // written in one frame all get that frame's time.
        while (engine.time().unscaledTime < until) {
            engine.Tick(1.0 / 60);
            for (const int now = CountLogged(text); seen < now; ++seen) times.push_back(engine.time().unscaledTime);
        }
        return times;
    }
};

TEST_F(MediationManager, FailedLoadsBackOffUpToAMinuteAndASuccessStartsOver) {
    SetAds(AdBehaviour::kMediationInterstitial, "nofill");
    // Launch is not used here: its half second would let the first failure pass before the timing
    // starts.
    AddManagers(/*primary=*/false, /*mediation=*/true);
    const std::string failed = "Interstitial failed to load with error code: NoFill";
    const std::vector<double> times = TimesLogged(failed, 200);
    ASSERT_GE(times.size(), 8u);
    // The wait doubles from 2 seconds to 64 and stays there. Seven gaps need eight failures, and
    // the gaps add up to 190 seconds, which fits in the 200 that are run.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(times[i + 1] - times[i], expected[i], 0.05) << "retry " << i + 1;

    SetAds(AdBehaviour::kMediationInterstitial, "fill");
    // The pending retry is at most 64 seconds away, so one more second is enough for it to load an
    // ad.
    RunFor(65);
    ASSERT_TRUE(sdk().IsReady(Format::Interstitial, max->InterstitialAdUnitId));
    EXPECT_EQ(max->interstitialRetryAttempt, 0);
    SetAds(AdBehaviour::kMediationInterstitial, "nofill");
    max->ShowInterstitial();  // its dismissal loads again, and that load fails
    const std::vector<double> after = TimesLogged(failed, 5);
    // The ad plays for one second, then the reload fails, and its retry fails 2 seconds later. The
    // next retry would come 4 seconds after that, at about 7 seconds, outside the 5 that are run.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NEAR(after[1] - after[0], 2, 0.05);
}

TEST_F(MediationManager, BannerShowHideShowEndsVisible) {
    Launch();
    AdsManager::ShowBanner(engine);
    max->HideBanner();
    max->ShowBanner();
    RunFor(0.5);
    EXPECT_TRUE(max->isBannerShowing);
    EXPECT_TRUE(sdk().ViewOnScreen(ViewKind::Banner, max->BannerAdUnitId));
}

// The two toggles are named methods: a button or a delayed call reaches both by name.
TEST_F(MediationManager, TheBannerAndMRecTogglesAreCalledByName) {
    Launch();
    max->InitializeMRecAds();
    RunFor(0.5);
    const TypeInfo* type = TypeRegistry::Of(*max);
    for (const auto& [method, kind, unit] :
         {std::tuple{"ToggleBannerVisibility", ViewKind::Banner, max->BannerAdUnitId},
          std::tuple{"ToggleMRecVisibility", ViewKind::MRec, max->MRecAdUnitId}}) {
        SCOPED_TRACE(method);
        // Read and not assumed, so the check holds whether a view starts shown or hidden.
        const bool before = sdk().ViewOnScreen(kind, unit);
        ASSERT_TRUE(type->Call(*max, method, MethodArgument{}));
        RunFor(0.5);
        EXPECT_NE(sdk().ViewOnScreen(kind, unit), before);
    }
}

TEST_F(MediationManager, ARewardedAdDismissedEarlyPaysNothingAndReloadsAtOnce) {
    SetAds(AdBehaviour::kMediationRewarded, "close-early");
    Launch();
    RewardProbe& screen = AddScreen();
    max->ShowRewardedAd(Reward(screen));
    const std::vector<double> dismissed = TimesLogged("Rewarded ad dismissed", 2);
    ASSERT_EQ(dismissed.size(), 1u);
    RunFor(0.1);
    EXPECT_EQ(screen.rewards, 0);
    EXPECT_TRUE(sdk().IsReady(Format::Rewarded, max->RewardedAdUnitId));
    // The callback is dropped with the dismissed ad, so a later rewarded ad cannot pay this
    // screen.
    EXPECT_TRUE(max->onRewardedVideoCompleteEvent.empty());
}

TEST_F(MediationManager, AWatchedRewardedAdPaysOnItsRewardEventOnce) {
    Launch();
    RewardProbe& screen = AddScreen();
    max->ShowRewardedAd(Reward(screen));
    RunFor(3);
    EXPECT_EQ(screen.rewards, 1);
    EXPECT_TRUE(Logged("Rewarded ad received reward"));
}

TEST_F(MediationManager, ARewardedRequestWithNothingReadyWaitsForTheNextRequest) {
    SetAds(AdBehaviour::kMediationRewarded, "nofill");
    Launch();
    RewardProbe& first = AddScreen("First");
    max->ShowRewardedAd(Reward(first));
    SetAds(AdBehaviour::kMediationRewarded, "fill");
    RunFor(3);  // the retry loads an ad, which nothing shows
    ASSERT_TRUE(sdk().IsReady(Format::Rewarded, max->RewardedAdUnitId));
    EXPECT_EQ(first.rewards, 0);
    RewardProbe& second = AddScreen("Second");
    max->ShowRewardedAd(Reward(second));
    RunFor(3);
    // The first request's callback was replaced by the second's, so one watched ad pays one
    // screen.
    EXPECT_EQ(first.rewards, 0);
    EXPECT_EQ(second.rewards, 1);
}

TEST_F(MediationManager, AnInterstitialThatIsNotReadyLeavesTheTimerFlag) {
    SetAds(AdBehaviour::kMediationInterstitial, "nofill");
    Launch();
    max->timerFlag = true;
    max->ShowInterstitial();
    EXPECT_TRUE(Logged("Ad not ready"));
    // The flag is spent by an ad that shows and not by the request, so the next request need not
    // wait for the timer again.
    EXPECT_TRUE(max->timerFlag);
}

TEST_F(MediationManager, TheRemoteAdTimerPacesInterstitialsInRealTime) {
    // Set before Launch, because the manager takes its timer from the values fetched there.
    settings().Set("sdk.remoteConfig.values.AdTimer", nlohmann::json(10));
    Launch();
    EXPECT_EQ(max->adTimer, 10);
    engine.SetTimeScale(0);  // a paused game does not hold the timer up
    max->ShowInterstitial();
    EXPECT_TRUE(Logged("Interstitial held back: the ad timer has not run out"));
    RunFor(10);
    EXPECT_TRUE(max->timerFlag);
    max->ShowInterstitial();
    EXPECT_FALSE(max->timerFlag);
    RunFor(2);
    EXPECT_EQ(CountLogged("Interstitial dismissed"), 1);
    // Only 2 of the 10 seconds have passed since the ad was shown, so this request is held back:
    // still one dismissal, and a second held-back line.
    max->ShowInterstitial();
    RunFor(2);
    EXPECT_EQ(CountLogged("Interstitial dismissed"), 1);
    EXPECT_EQ(CountLogged("Interstitial held back: the ad timer has not run out"), 2);
}

TEST_F(MediationManager, WithoutATimerEveryRequestMayShow) {
    // The default test settings give an AdTimer of 0, which holds nothing back.
    Launch();
    for (int i = 0; i < 2; ++i) {
        max->ShowInterstitial();
        RunFor(2);
    }
    EXPECT_EQ(CountLogged("Interstitial dismissed"), 2);
}

TEST_F(MediationManager, TheManagerOutlivesSceneLoadsAndACopyRemovesItself) {
    // The scene makes a manager of its own when it loads. That one is the copy that must go, while
    // the launched one stays.
    AddCodeScene(engine, "Menu", [](Engine& e) { e.CreateObject("MenuAds").AddComponent<MaxAdManager>(); });
    Launch();
    engine.scenes().LoadScene("Menu");
    Frames(3);
    EXPECT_EQ(MaxAdManager::Instance(engine), max);
    EXPECT_EQ(engine.FindObjectsOfType<MaxAdManager>().size(), 1u);
    RewardProbe& screen = AddScreen();
    AdsManager::ShowRewardedVideo(engine, Reward(screen));
    RunFor(3);
    EXPECT_EQ(screen.rewards, 1);
}

TEST_F(MediationManager, TheSdkKeyIsNeverLogged) {
    Launch();
    // The SDK must have started, or a log without the key would prove nothing.
    ASSERT_TRUE(sdk().IsInitialized());
    for (const LogLine& line : engine.log().captured())
        EXPECT_EQ(line.text.find("key_for_tests_only"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace furrow::test
