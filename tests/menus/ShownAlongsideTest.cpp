#include "MenuTestSupport.h"
#include "menus/ShownAlongside.h"

namespace furrow::test {
namespace {

// The showroom follows its panel whether the panel itself or its parent is
// shown or hidden.
TEST_F(MenuTest, AnObjectShownAlongsideFollowsItsPanelAndThePanelsParent) {
    GameObject& canvas = Object("Canvas");
    GameObject& panel = Object("BusScreen");
    panel.transform().SetParent(&canvas.transform());
    GameObject& showroom = Object("BusShowroom");
    showroom.SetActive(false);
    panel.SetActive(false);
    panel.AddComponent<ShownAlongside>()->target = &showroom;
    Frame();
    EXPECT_FALSE(showroom.activeSelf());

    panel.SetActive(true);
    EXPECT_TRUE(showroom.activeSelf());
    canvas.SetActive(false);
    EXPECT_FALSE(showroom.activeSelf());
    canvas.SetActive(true);
    EXPECT_TRUE(showroom.activeSelf());
    panel.SetActive(false);
    EXPECT_FALSE(showroom.activeSelf());
}

}  // namespace
}  // namespace furrow::test
