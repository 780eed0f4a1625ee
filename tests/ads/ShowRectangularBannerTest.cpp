/*
 * Puts the banner component on a panel and checks that the rectangle appears at the top left. No
 * frame runs between SetActive and the checks after it, so hiding and showing must take effect
 * within the call itself.
 */
#include "AdsTestWorld.h"
#include "ads/ShowRectangularBanner.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow::test {
namespace {

TEST_F(AdsTestWorld, APanelShowsTheRectangleWhileItIsActive) {
    AddManagers(/*primary=*/true, /*mediation=*/false);
    Frames(1);
    GameObject& panel = engine.CreateObject("Panel");
    panel.AddComponent<ShowRectangularBanner>();
    RunFor(0.2);
    ASSERT_TRUE(myAds->rectBannerView());
    EXPECT_TRUE(myAds->rectBannerView()->onScreen());
    EXPECT_EQ(myAds->rectBannerView()->position(), AdPosition::TopLeft);
    EXPECT_TRUE(Logged("0"));
    panel.SetActive(false);
    EXPECT_FALSE(myAds->rectBannerView()->onScreen());
    panel.SetActive(true);
    EXPECT_TRUE(myAds->rectBannerView()->onScreen());
}

}  // namespace
}  // namespace furrow::test
