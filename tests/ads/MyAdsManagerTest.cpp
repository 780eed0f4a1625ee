/*
 * Drives the ads manager through whole launches against simulated networks and checks what it
 * loads, shows, logs and pays. Saved switches and ad behaviours are set first, then the managers
 * are added and the engine runs, and a probe counts the rewards that reach the screen. Tests that
 * walk through several cases with a launch each build a new world per case, so no loaded ad,
 * stored reward or log line carries over.
 */
#include "AdsTestWorld.h"
#include "ads/MyAdsManager.h"
#include "core/PrefKeys.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SecondAdNetwork.h"

namespace furrow::test {
namespace {

// A launch whose saved switches let the ad network start.
struct PrimaryWorld : AdsWorld {
    // The switch is saved before the managers are added because it is meant to be found at launch;
    // with it at 0, the preloads do not happen. The second that follows gives the preloads time to
    // finish, so tests can check or show an ad straight away.
    void Launch() {
        prefs().SetInt(PrefKeys::Admob, 1);
        AddManagers(/*primary=*/true, /*mediation=*/false);
        RunFor(1);
    }
    // The count of lines written so far; handed to LinesSince later, it leaves out everything
    // logged during the launch.
    std::size_t Mark() { return engine.log().written(); }
};

struct PrimaryManager : ::testing::Test, PrimaryWorld {};

TEST_F(PrimaryManager, AdmobOffAtLaunchOnlySendsTheMenuEvent) {
    AddManagers(true, false);  // first launch: the saved "Admob" switch is 0
    Frames(1);
    const auto& sent = engine.Service<Analytics>().sent();
    // Asserted rather than expected, because the next line reads the first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (AnalyticsEvent{"main_menu_started", "main_menu_started", "started"}));
    // Two more seconds show that the ads are not merely late but never asked for.
    RunFor(2);
    EXPECT_FALSE(myAds->bannerView());
    EXPECT_FALSE(myAds->interstitialAd());
    EXPECT_FALSE(myAds->rewardedAd());
    EXPECT_FALSE(engine.Service<SecondAdNetwork>().initialized());
}

TEST_F(PrimaryManager, StartUpPreloadsEveryFormatAndShowsTheBanner) {
    Launch();
    EXPECT_TRUE(myAds->interstitialAd());
    EXPECT_TRUE(myAds->rewardedAd());
    EXPECT_TRUE(myAds->rewardedInterstitialAd());
    ASSERT_TRUE(myAds->bannerView());
    EXPECT_TRUE(myAds->bannerView()->onScreen());
    EXPECT_TRUE(engine.Service<SecondAdNetwork>().IsLoaded(myAds->orvoRewardedId));
    EXPECT_EQ(engine.Service<Analytics>().sent().size(), 1u);
    EXPECT_TRUE(Logged("Initialized"));
}

struct IdCase {
    int memoryMB;
    const char* interstitial;
    const char* banner;
};

// The identifiers change exactly above 2048 MB: 2048 still takes the 2gb pair, 2049 the big one.
// SetAdIds is called again after each change, since the memory size and the ad type are read when
// it runs.
TEST_F(PrimaryManager, LiveIdentifiersFollowTheDeviceMemory) {
    AddManagers(true, false);
    for (const IdCase& c :
         {IdCase{2048, "pub-1/2gb-inter", "pub-1/2gb-banner"}, IdCase{2049, "pub-1/big-inter", "pub-1/big-banner"}}) {
        app().SetSystemMemorySize(c.memoryMB);
        myAds->SetAdIds();
        EXPECT_EQ(myAds->admobInterstitalId, c.interstitial) << c.memoryMB;
        EXPECT_EQ(myAds->admobBannerId, c.banner) << c.memoryMB;
    }
    myAds->adType = AdsType::TestAds;
    myAds->SetAdIds();
    EXPECT_EQ(myAds->admobInterstitalId, "test/inter");
    EXPECT_EQ(myAds->admobRectBannerId, "test/banner");
}

struct PriorityCase {
    AdPriority priority;
    bool interstitialFilled;
    std::vector<std::string> logged;
};

TEST_F(PrimaryManager, InterstitialsFollowThePriority) {
    // Each list is only the start of what is logged; lines after it are not compared. With Admob
    // first and no interstitial filled, the expected path is "1", "1.2" and then a new load
    // instead of a show.
    const PriorityCase cases[] = {
        {AdPriority::Admob, true, {"1", "1.1", "Showing interstitial ad."}},
        {AdPriority::Admob, false, {"1", "1.2", "Loading interstitial ad."}},
        {AdPriority::Orvo, true, {"2", "2.1"}},
    };
    for (const PriorityCase& c : cases) {
        PrimaryWorld w;
        // Set before the launch, since the preload made there decides whether an interstitial is
        // ready when the show is asked for.
        if (!c.interstitialFilled) w.SetAds(AdBehaviour::kNetworkInterstitial, "nofill");
        w.Launch();
        w.myAds->adPriority = c.priority;
        const std::size_t mark = w.Mark();
        w.myAds->ShowInterstitialAds();
        const std::vector<std::string> lines = w.LinesSince(mark);
        // Without enough lines, the iterator range below would run past the end of the vector.
        ASSERT_GE(lines.size(), c.logged.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(c.logged.size())), c.logged);
    }
}

// Only the first network's rewarded ad is left unfilled. The manager logs a reload and the refusal
// at once, and the reward then arrives through the second network.
TEST_F(PrimaryManager, RewardedWithNothingLoadedAsksTheSecondNetworkAndReloads) {
    SetAds(AdBehaviour::kNetworkRewarded, "nofill");
    Launch();
    RewardProbe& screen = AddScreen();
    const std::size_t mark = Mark();
    myAds->ShowRewardedVideo(Reward(screen));
    EXPECT_EQ(LinesSince(mark),
              (std::vector<std::string>{"Admob", "Loading rewarded ad.", "Rewarded ad is not ready yet."}));
    RunFor(2);  // the second network's rewarded placement plays instead
    EXPECT_EQ(screen.rewards, 1);
    EXPECT_TRUE(Logged("Orvo Ads Rewarded Ad Completed"));
}

// Both requests are made before a frame runs, so the second replaces the reward stored by the
// first. One ad plays and pays one screen.
TEST_F(PrimaryManager, OnlyTheLatestRewardedRequestIsPaid) {
    Launch();
    RewardProbe& first = AddScreen("First");
    RewardProbe& second = AddScreen("Second");
    myAds->ShowRewardedVideo(Reward(first));
    myAds->ShowRewardedVideo(Reward(second));
    RunFor(3);
    EXPECT_EQ(first.rewards, 0);
    EXPECT_EQ(second.rewards, 1);
}

// After 0.2 s the ad has reported its revenue but nothing has been paid out. Three seconds later
// only "watch" has earned the reward, yet in all three cases the stored event is empty and the ad
// has closed exactly once.
TEST_F(PrimaryManager, ARewardIsPaidOnceAndOnlyWhenEarned) {
    struct Case {
        const char* player;
        int rewards;
    };
    for (const Case& c : {Case{"watch", 1}, Case{"close-early", 0}, Case{"skip", 0}}) {
        SCOPED_TRACE(c.player);
        PrimaryWorld w;
        w.SetAds(AdBehaviour::kNetworkRewarded, c.player);
        w.Launch();
        RewardProbe& screen = w.AddScreen();
        w.myAds->ShowRewardedVideo(Reward(screen));
        w.RunFor(0.2);
        EXPECT_TRUE(w.Logged("Rewarded ad paid 1500 USD."));
        EXPECT_EQ(screen.rewards, 0);  // paid is revenue, not the reward
        w.RunFor(3);
        EXPECT_EQ(screen.rewards, c.rewards);
        EXPECT_TRUE(w.myAds->onRewardedVideoCompleteEvent.empty());
        EXPECT_EQ(w.CountLogged("Rewarded ad full screen content closed."), 1);
    }
}

TEST_F(PrimaryManager, ARewardForAScreenThatIsGoneIsDropped) {
    Launch();
    RewardProbe& screen = AddScreen();
    myAds->ShowRewardedVideo(Reward(screen));
    RunFor(0.2);
    // The screen goes while its ad is still open. From here on the probe must not be read, so the
    // outcome is taken from the log.
    engine.Destroy(screen.gameObject());
    RunFor(3);
    EXPECT_TRUE(Logged("Reward dropped: the screen that asked for it is gone"));
}

// A completed ad pays once and is loaded again; a skipped one pays nothing and leaves the
// placement unloaded. The stored reward is cleared either way, so a later ad cannot pay it.
TEST_F(PrimaryManager, TheSecondNetworkPaysACompletedRewardOnce) {
    struct Case {
        const char* player;
        int rewards;
        bool reloaded;
    };
    for (const Case& c : {Case{"watch", 1, true}, Case{"skip", 0, false}}) {
        SCOPED_TRACE(c.player);
        PrimaryWorld w;
        w.SetAds(AdBehaviour::kSecondRewarded, c.player);
        w.Launch();
        w.myAds->adPriority = AdPriority::Orvo;
        RewardProbe& screen = w.AddScreen();
        w.myAds->ShowRewardedVideo(Reward(screen));
        w.RunFor(3);
        EXPECT_EQ(screen.rewards, c.rewards);
        EXPECT_TRUE(w.myAds->onRewardedVideoCompleteEvent.empty());
        EXPECT_EQ(w.engine.Service<SecondAdNetwork>().IsLoaded(w.myAds->orvoRewardedId), c.reloaded);
    }
}

TEST_F(PrimaryManager, ASecondNetworkShowOfAnUnloadedPlacementReloadsBoth) {
    SetAds(AdBehaviour::kSecondInterstitial, "nofill");
    Launch();
    myAds->adPriority = AdPriority::Orvo;
    // The launch has already failed to fill the placement, so the show below still finds it
    // unloaded. Filling it now lets the reload that follows the error succeed.
    SetAds(AdBehaviour::kSecondInterstitial, "fill");
    myAds->ShowInterstitialAds();
    RunFor(0.5);
    EXPECT_TRUE(Logged("Error showing Ad Unit Interstitial_Android: NOT_READY - The placement is not loaded."));
    EXPECT_TRUE(engine.Service<SecondAdNetwork>().IsLoaded(myAds->orvoInterstitalId));
}

// The switch holds back the interstitial, the rewarded interstitial and the banner, while the
// rewarded ad, which the player asks for, is still loaded.
TEST_F(PrimaryManager, NoAdsStopsInterstitialLoadsButNotRewardedOnes) {
    prefs().SetInt(PrefKeys::No_Ads, 1);
    Launch();
    EXPECT_FALSE(myAds->interstitialAd());
    EXPECT_FALSE(myAds->rewardedInterstitialAd());
    EXPECT_FALSE(myAds->bannerView());
    EXPECT_TRUE(myAds->rewardedAd());
}

TEST_F(PrimaryManager, ASecondManagerRemovesItselfAndTheFirstKeepsServing) {
    Launch();
    const Ref<GameObject> copy = &engine.CreateObject("AdsCopy");
    copy->AddComponent<MyAdsManager>();
    // The copy needs frames to notice the first manager and to be removed, so the reference is
    // checked only after them.
    Frames(2);
    EXPECT_FALSE(copy);  // held weakly: the object is gone
    EXPECT_EQ(MyAdsManager::Instance(engine), myAds);
}

}  // namespace
}  // namespace furrow::test
