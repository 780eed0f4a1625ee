/*
 * Checks the static ad facade against the managers behind it: which calls get through when ad
 * removal is bought, when the device is offline, when memory is short and when a manager is
 * absent. A table pairs a call with a sign that it arrived, and one loop runs each row in three
 * new worlds, one per guard. The other tests cover single rules, such as the request counts.
 */
#include "AdsTestWorld.h"
#include "ads/AdsManager.h"
#include "core/PrefKeys.h"

#include <functional>

namespace furrow::test {
namespace {

// One facade call, and how to tell that it reached its manager.
struct FacadeCall {
    const char* name;
    std::function<void(AdsWorld&)> prepare;  // online, before the guard is set
    std::function<void(AdsWorld&, RewardProbe&)> call;
    // Looks for a trace left in the manager or the log: a written line, a held callback, or a
    // view's state.
    std::function<bool(AdsWorld&)> reached;
    bool blockedByNoAds;
    bool worksOffline;
};

const FacadeCall kCalls[] = {
    {"ShowInterstitial",
     {},
     [](AdsWorld& w, RewardProbe&) { AdsManager::ShowInterstitial(w.engine); },
     [](AdsWorld& w) { return w.Logged("Ad "); },
     true,
     false},
    {"ShowRewardedVideo",
     {},
     [](AdsWorld& w, RewardProbe& s) { AdsManager::ShowRewardedVideo(w.engine, AdsWorld::Reward(s)); },
     [](AdsWorld& w) { return !w.max->onRewardedVideoCompleteEvent.empty(); },
     false,
     false},
    {"ShowRewardedInterstitial",
     {},
     [](AdsWorld& w, RewardProbe& s) {
         AdsManager::ShowRewardedInterstitial(w.engine, AdsWorld::Reward(s), AdsWorld::Skip(s));
     },
     [](AdsWorld& w) { return !w.myAds->onRewardedInterstitialCompleteAction.empty(); },
     false,
     false},
    {"ShowBanner",
     {},
     [](AdsWorld& w, RewardProbe&) { AdsManager::ShowBanner(w.engine); },
     [](AdsWorld& w) { return w.max->isBannerShowing; },
     true,
     false},
    {"HideBanner",
     {},
     [](AdsWorld& w, RewardProbe&) { AdsManager::HideBanner(w.engine); },
     [](AdsWorld& w) { return w.Logged("Hide Banner Called ---------->"); },
     false,
     false},
    {"ShowRectBanner",
     {},
     [](AdsWorld& w, RewardProbe&) { AdsManager::ShowRectBanner(w.engine); },
     [](AdsWorld& w) { return w.myAds->rectBannerView() != nullptr; },
     true,
     false},
    {"HideRectBanner", [](AdsWorld& w) { AdsManager::ShowRectBanner(w.engine); },
     [](AdsWorld& w, RewardProbe&) { AdsManager::HideRectBanner(w.engine); },
     [](AdsWorld& w) { return w.myAds->rectBannerView() && !w.myAds->rectBannerView()->visible(); }, false, true},
};

enum class Guard { None, NoAds, Offline };

// Builds a new world for each run, so a log line or callback left by one call cannot pass for the
// next one's. The guard is set after `prepare` because either guard would stop the preparing call
// too: HideRectBanner needs a rect banner to hide, and ShowRectBanner is blocked both by No_Ads
// and offline.
bool Reaches(const FacadeCall& c, Guard guard) {
    AdsWorld w;
    w.AddManagers();
    RewardProbe& screen = w.AddScreen();
    w.Frames(2);
    if (c.prepare) c.prepare(w);
    if (guard == Guard::NoAds) w.prefs().SetInt(PrefKeys::No_Ads, 1);
    if (guard == Guard::Offline) w.Offline();
    c.call(w, screen);
    return c.reached(w);
}

TEST(AdsManager, EachCallHonoursItsGuards) {
    for (const FacadeCall& c : kCalls) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Reaches(c, Guard::None));
        // ShowBanner has blockedByNoAds true, so it must not arrive here. ShowRewardedVideo has it
        // false and must still arrive: buying ad removal leaves the rewarded ads available.
        EXPECT_EQ(Reaches(c, Guard::NoAds), !c.blockedByNoAds);
        EXPECT_EQ(Reaches(c, Guard::Offline), c.worksOffline);
    }
}

TEST_F(AdsTestWorld, NoAdsMeansExactlyOne) {
    // Values of 2 and -1 leave ads on, so the stored number is compared with 1 and not merely
    // tested for being non-zero.
    for (const auto& [stored, noAds] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
        prefs().SetInt(PrefKeys::No_Ads, stored);
        EXPECT_EQ(AdsManager::NoAds(engine), noAds) << stored;
    }
}

TEST_F(AdsTestWorld, RewardedInterstitialNeedsMoreThan3072Megabytes) {
    AddManagers();
    RewardProbe& screen = AddScreen();
    Frames(2);
    app().SetSystemMemorySize(3072);
    AdsManager::ShowRewardedInterstitial(engine, Reward(screen), Skip(screen));
    // The held callback tells whether the request got through: it stays empty at 3072 and is
    // filled by the same call at 3073.
    EXPECT_TRUE(myAds->onRewardedInterstitialCompleteAction.empty());
    app().SetSystemMemorySize(3073);
    AdsManager::ShowRewardedInterstitial(engine, Reward(screen), Skip(screen));
    EXPECT_FALSE(myAds->onRewardedInterstitialCompleteAction.empty());
}

TEST_F(AdsTestWorld, MissingManagersAreReportedWithTheirWarnings) {
    RewardProbe& screen = AddScreen();
    AdsManager::ShowRewardedVideo(engine, Reward(screen));
    AdsManager::ShowRewardedInterstitial(engine, Reward(screen), Skip(screen));
    EXPECT_EQ(CountLogged("Ads Instance Not Found !"), 2);
    AdsManager::HideBanner(engine);
    AdsManager::RemoveAdvertisements(engine);
    // This text differs from the one above by its leading space. CountLogged compares whole lines,
    // so the two pairs are counted apart.
    EXPECT_EQ(CountLogged(" Ads Instance Not Found !"), 2);
    AdsManager::ShowInterstitial(engine);
    AdsManager::ShowBanner(engine);
    AdsManager::ShowRectBanner(engine);
    AdsManager::HideRectBanner(engine);
    EXPECT_EQ(engine.log().captured().size(), 4u);  // the four warnings and nothing else
}

TEST_F(AdsTestWorld, RemoveAdvertisementsWithoutThePrimaryManagerHidesNothing) {
    // The mediation manager is there and has a banner up, yet RemoveAdvertisements stops at the
    // absent primary manager before it hides anything.
    AddManagers(/*primary=*/false);
    RunFor(1);
    AdsManager::ShowBanner(engine);
    ASSERT_TRUE(max->isBannerShowing);
    AdsManager::RemoveAdvertisements(engine);
    EXPECT_TRUE(max->isBannerShowing);
    EXPECT_TRUE(Logged(" Ads Instance Not Found !"));
}

TEST_F(AdsTestWorld, ABannerShownOnlineStaysWhenTheNetworkDrops) {
    AddManagers();
    RunFor(1);
    AdsManager::ShowBanner(engine);
    Offline();
    // Offline this call goes no further than the facade, so the flag stays set. HideAllBanners, in
    // the next test, does get through offline.
    AdsManager::HideBanner(engine);
    EXPECT_TRUE(max->isBannerShowing);
}

TEST_F(AdsTestWorld, BoughtAdRemovalHidesTheBannerOfflineToo) {
    AddManagers();
    RunFor(1);
    AdsManager::ShowBanner(engine);
    ASSERT_TRUE(max->isBannerShowing);
    Offline();
    AdsManager::HideAllBanners(engine);
    EXPECT_FALSE(max->isBannerShowing);
}

TEST_F(AdsTestWorld, EveryRequestIsCountedWhetherItsGuardsHoldOrNot) {
    Offline();
    AdsManager::ShowInterstitial(engine);
    AdsManager::ShowInterstitial(engine);
    AdsManager::RemoveAdvertisements(engine);  // no primary manager: it goes no further
    EXPECT_EQ(AdsManager::Requests(engine, "ShowInterstitial"), 2u);
    EXPECT_EQ(AdsManager::Requests(engine, "RemoveAdvertisements"), 1u);
    // A name that was never requested reads as 0.
    EXPECT_EQ(AdsManager::Requests(engine, "HideBanner"), 0u);
}

}  // namespace
}  // namespace furrow::test
