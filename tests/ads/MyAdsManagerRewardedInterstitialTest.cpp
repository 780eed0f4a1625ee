/*
 * Plays rewarded interstitials with the time scale at 0 and measures, in unscaled time, when the
 * reward, the skip, the clean-up and the reload come. The fixture launches the primary manager,
 * lets it run for a second and then pauses the game. A test then requests an ad for a probe that
 * counts rewards and skips, and steps the engine until a counter or a log line changes.
 */
#include "AdsTestWorld.h"
#include "ads/MyAdsManager.h"
#include "core/PrefKeys.h"

#include <functional>

namespace furrow::test {
namespace {

// The rewarded interstitial while the game is paused: every wait is real time.
struct RewardedInterstitial : AdsTestWorld {
    RewardedInterstitial() {
        prefs().SetInt(PrefKeys::Admob, 1);
        AddManagers(/*primary=*/true, /*mediation=*/false);
        RunFor(1);
        screen = &AddScreen();
        // The pause comes last, so start-up runs at normal speed and only what a test does itself
        // happens with game time stopped.
        engine.SetTimeScale(0);
    }
    // Frames until `done` holds; the real time then, or -1 after `limit` seconds.
    double RunUntil(const std::function<bool()>& done, double limit = 5) {
        // The condition is tested before each tick, so one that already holds returns the present
        // time without running a frame.
        const double until = engine.time().unscaledTime + limit;
        while (!done() && engine.time().unscaledTime < until) engine.Tick(1.0 / 60);
        return done() ? engine.time().unscaledTime : -1;
    }
    double RunUntilLogged(const std::string& line) {
        // Counting the lines already written makes this wait for a new one: with one such line in
        // the log, it stops at the second. A line logged before the call is therefore missed.
        const std::size_t before = std::size_t(CountLogged(line));
        return RunUntil([&] { return std::size_t(CountLogged(line)) > before; });
    }
    void Request() { myAds->ShowRewardedInterstitial(Reward(*screen), Skip(*screen)); }

    static constexpr double kFrame = 1.0 / 60;
    RewardProbe* screen = nullptr;
};

TEST_F(RewardedInterstitial, AWatchedAdPaysATenthOfASecondAfterItClosed) {
    Request();
    const double closed = RunUntilLogged("Rewarded interstitial ad full screen content closed.");
    ASSERT_GT(closed, 0);
    EXPECT_EQ(screen->rewards, 0);
    const double paid = RunUntil([&] { return screen->rewards == 1; });
    // The payment can only be seen at a frame's end, so it may appear up to 1/60 s after it is
    // due; the 1e-9 absorbs rounding.
    EXPECT_NEAR(paid - closed, 0.1, kFrame + 1e-9);
    // Two more seconds would show a second payment for the same ad.
    RunFor(2);
    EXPECT_EQ(screen->rewards, 1);
    EXPECT_EQ(screen->skips, 0);
}

TEST_F(RewardedInterstitial, AnAdClosedEarlyPaysNothingAndForgetsTheRequest) {
    SetAds(AdBehaviour::kNetworkRewardedInterstitial, "close-early");
    Request();
    RunFor(3);
    EXPECT_EQ(screen->rewards, 0);
    EXPECT_EQ(screen->skips, 0);
    EXPECT_TRUE(myAds->onRewardedInterstitialCompleteAction.empty());
    EXPECT_TRUE(myAds->onRewardedInterstitialSkipAction.empty());
}

TEST_F(RewardedInterstitial, AFailedOpeningSkipsAtAFifthThenClearsAndReloads) {
    SetAds(AdBehaviour::kNetworkRewardedInterstitial, "fail-display");
    Request();
    const double failed = RunUntilLogged(
        "Rewarded interstitial ad failed to open full screen content with error : "
        "Internal error: the ad could not be displayed.");
    ASSERT_GT(failed, 0);
    const double skipped = RunUntil([&] { return screen->skips == 1; });
    EXPECT_NEAR(skipped - failed, 0.2, kFrame + 1e-9);
    EXPECT_EQ(screen->rewards, 0);

    // A pair stored between the skip and the clean-up is cleared at 0.4 s.
    myAds->onRewardedInterstitialCompleteAction = Reward(*screen);
    const double cleared = RunUntil([&] { return myAds->onRewardedInterstitialCompleteAction.empty(); });
    EXPECT_NEAR(cleared - failed, 0.4, kFrame + 1e-9);

    // The wait starts after the clean-up, so load lines from the launch do not count. The 0.8 s
    // still runs from the failure, not from the clean-up.
    const double reloaded = RunUntilLogged("Loading interstitial ad.");
    EXPECT_NEAR(reloaded - failed, 0.8, kFrame + 1e-9);
    EXPECT_EQ(screen->rewards, 0);
    EXPECT_EQ(screen->skips, 1);
}

TEST_F(RewardedInterstitial, ARequestWithNothingLoadedCallsNothingAndTheNextOneIsServed) {
    SetAds(AdBehaviour::kNetworkRewardedInterstitial, "nofill");
    // This load finds nothing, and the assertion below makes sure that no ad from the launch is
    // left to serve the early request.
    myAds->LoadRewardedInterstitialAd();
    RunFor(0.5);
    ASSERT_FALSE(myAds->rewardedInterstitialAd());
    RewardProbe& early = AddScreen("Early");
    myAds->ShowRewardedInterstitial(Reward(early), Skip(early));
    EXPECT_TRUE(Logged("Rewarded interstitial ad is not ready yet."));
    SetAds(AdBehaviour::kNetworkRewardedInterstitial, "fill");
    myAds->LoadRewardedInterstitialAd();
    RunFor(0.5);
    Request();
    RunFor(3);
    // The refused request must not linger: when the later ad pays, only the probe of the second
    // request may hear of it.
    EXPECT_EQ(early.rewards + early.skips, 0);
    EXPECT_EQ(screen->rewards, 1);
}

}  // namespace
}  // namespace furrow::test
