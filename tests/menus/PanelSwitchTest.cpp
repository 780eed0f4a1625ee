/*
 * Tests PanelSwitch, which hides the panels of one list and then shows those of another, passing
 * over references to destroyed objects.
 */
#include "MenuTestSupport.h"
#include "menus/PanelSwitch.h"

namespace furrow::test {
namespace {

TEST_F(MenuTest, PanelSwitchHidesThenShowsSoAPanelInBothStaysShown) {
    GameObject& menu = Object("Menu");
    GameObject& shop = Object("Shop");
    shop.SetActive(false);
    auto* change = Object("ShopButton").AddComponent<PanelSwitch>();
    // The shop is in both lists: showing before hiding would leave it hidden at the end.
    change->hide = {&menu, &shop};
    change->show = {&shop};
    change->Switch();
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_TRUE(shop.activeSelf());
}

TEST_F(MenuTest, PanelSwitchSkipsAPanelThatIsGone) {
    GameObject& menu = Object("Menu");
    GameObject& gone = Object("Gone");
    auto* change = Object("BackButton").AddComponent<PanelSwitch>();
    change->hide = {&gone};
    change->show = {&menu};
    menu.SetActive(false);
    engine.Destroy(gone);
    // Lets the destruction take effect, so Switch() meets a reference whose object is gone.
    Frame();
    change->Switch();
    EXPECT_TRUE(menu.activeSelf());
}

}  // namespace
}  // namespace furrow::test
