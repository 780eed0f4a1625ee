/*
 * Tests how the consent popup acts on the stored "GDRPEnable" flag. A missing flag is written as 0
 * on the first frame, a stored 1 hides the privacy button, and the OK button stores 1 and hides
 * the whole popup.
 */
#include "MenuTestSupport.h"
#include "menus/GDRPPopupCallbacks.h"

namespace furrow::test {
namespace {

struct ConsentPopup : MenuTest {
    ConsentPopup() {
        GameObject& object = Object("ConsentPopup");
        popup = object.AddComponent<GDRPPopupCallbacks>();
        popup->privacyButton = &Object("PrivacyButton", &object);
    }
    GDRPPopupCallbacks* popup = nullptr;
};

TEST_F(ConsentPopup, AFreshProfileGetsTheFlagAsZeroAndKeepsThePrivacyButton) {
    Frame();
    ASSERT_TRUE(prefs().HasKey("GDRPEnable"));
    EXPECT_EQ(prefs().GetInt("GDRPEnable", -1), 0);
    EXPECT_TRUE(popup->privacyButton->activeSelf());
}

TEST_F(ConsentPopup, AConfirmedConsentHidesThePrivacyButton) {
    // Stored before the first Frame(), because the popup does not act on the flag until then.
    prefs().SetInt("GDRPEnable", 1);
    Frame();
    EXPECT_EQ(prefs().GetInt("GDRPEnable"), 1);
    EXPECT_FALSE(popup->privacyButton->activeSelf());
}

TEST_F(ConsentPopup, OkStoresTheConsentAndHidesThePopup) {
    Frame();
    popup->OnOkButtonClicked();
    EXPECT_EQ(prefs().GetInt("GDRPEnable"), 1);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
}  // namespace furrow::test
