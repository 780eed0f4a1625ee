/*
 * Checks the primary manager's banner, rect banner and app-open ad, with mediation left out. The
 * fixture turns Admob on and runs for a second, so the ordinary banner is already up when its
 * tests begin. A view is kept once made: hiding takes it off the screen and a later show reuses
 * it.
 */
#include "AdsTestWorld.h"
#include "ads/MyAdsManager.h"
#include "core/PrefKeys.h"

namespace furrow::test {
namespace {

struct PrimaryBanners : AdsTestWorld {
    PrimaryBanners() {
        prefs().SetInt(PrefKeys::Admob, 1);
        AddManagers(/*primary=*/true, /*mediation=*/false);
        RunFor(1);
    }
};

TEST_F(PrimaryBanners, TheRectBannerKeepsThePositionItWasCreatedAt) {
    myAds->ShowRectBanner(AdPosition::TopLeft);
    RunFor(0.2);
    ASSERT_TRUE(myAds->rectBannerView());
    EXPECT_TRUE(myAds->rectBannerView()->onScreen());
    myAds->HideRectBanner();
    EXPECT_FALSE(myAds->rectBannerView()->onScreen());
    myAds->ShowRectBanner(AdPosition::BottomRight);
    EXPECT_TRUE(myAds->rectBannerView()->onScreen());
    // BottomRight has no effect because the second show brings back the hidden view, as the single
    // creation line confirms.
    EXPECT_EQ(myAds->rectBannerView()->position(), AdPosition::TopLeft);
    EXPECT_EQ(CountLogged("Creating rect banner view."), 1);
}

TEST_F(PrimaryBanners, RemovingAdsHidesTheBannerForGood) {
    ASSERT_TRUE(myAds->bannerView() && myAds->bannerView()->onScreen());
    prefs().SetInt(PrefKeys::No_Ads, 1);
    myAds->HideBanner();
    myAds->ShowBanner();
    ASSERT_TRUE(myAds->bannerView());  // kept, hidden
    EXPECT_FALSE(myAds->bannerView()->onScreen());
}

TEST_F(AdsTestWorld, HidingABannerThatWasNeverMadeDoesNothing) {
    // No frame runs after this, so there is no view yet for the hide calls to find.
    AddManagers(true, false);
    const std::size_t before = engine.log().written();
    myAds->HideBanner();
    myAds->HideRectBanner();
    EXPECT_EQ(engine.log().written(), before);
}

TEST_F(PrimaryBanners, TheAppOpenAdShowsWhenTheGameComesBack) {
    myAds->StartCoroutine("LoadAllAds", myAds->LoadAllAds());
    RunFor(1);
    ASSERT_TRUE(myAds->appOpenAd());
    ASSERT_TRUE(myAds->expireTime());
    EXPECT_EQ(*myAds->expireTime() - engine.Service<Clock>().Now(), std::chrono::seconds(MyAdsManager::TIMEOUT));
    // An ad must be loaded by now, since coming to the foreground shows the one in hand. It plays
    // for one second, and closing it starts the second load counted below.
    engine.Service<AdNetwork>().NotifyAppState(AppState::Foreground);
    RunFor(2);
    EXPECT_TRUE(Logged("App State changed to : Foreground"));
    EXPECT_TRUE(Logged("Showing app open ad."));
    EXPECT_TRUE(Logged("App open ad full screen content closed."));
    EXPECT_EQ(CountLogged("Loading app open ad."), 2);  // reloaded after the close
}

}  // namespace
}  // namespace furrow::test
