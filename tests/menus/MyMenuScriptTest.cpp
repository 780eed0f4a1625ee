/*
 * Tests the free drive menu: the consent popup at the start, the chain of choices that leads to
 * gameplay, the ad button, rewarded videos, the removal of ads and the switching of panels. The
 * fixture fills each panel reference, and the first Frame() lets the menu arrange them. Choices go
 * to the preferences, while coins and the remove-ads mark go through the profile component, so the
 * tests read both.
 */
#include "MenuTestSupport.h"
#include "menus/MyMenuScript.h"

namespace furrow::test {
namespace {

struct FreeDriveMenu : MenuTest {
    FreeDriveMenu() {
        GameObject& canvas = Object("MenuCanvas");
        menu = canvas.AddComponent<MyMenuScript>();
        // Collects the addresses of the references so that one loop can fill them. The panels all
        // start active and the menu scene is then hidden, the reverse of what the first frame
        // should leave, so the consent test sees real changes.
        for (Ref<GameObject>* panel : {&menu->MenuScene, &menu->LevelSelection, &menu->SettingsPopup, &menu->GDPRPopup,
                                       &menu->AccetptButton, &menu->AfterAccetpt, &menu->OkButton, &menu->AfterOk})
            *panel = &Object("Panel", &canvas);
        menu->MenuScene->SetActive(false);
    }
    bool Shown(const Ref<GameObject>& object) { return object->activeSelf(); }

    MyMenuScript* menu = nullptr;
};

struct ConsentCase {
    const char* name;
    std::optional<int> stored;  // "GDRPEnable"
    bool popupShown;
};

class FreeDriveMenuConsent : public FreeDriveMenu, public ::testing::WithParamInterface<ConsentCase> {};

// A missing flag and a stored 0 both show the popup; a stored 1 does not. The menu itself is shown
// in all three cases.
TEST_P(FreeDriveMenuConsent, ShowsThePopupUntilTheConsentIsConfirmed) {
    if (GetParam().stored) prefs().SetInt("GDRPEnable", *GetParam().stored);
    Frame();
    EXPECT_EQ(Shown(menu->GDPRPopup), GetParam().popupShown);
    EXPECT_TRUE(Shown(menu->MenuScene));
    EXPECT_FALSE(Shown(menu->LevelSelection));
}

INSTANTIATE_TEST_SUITE_P(FreeDriveMenu, FreeDriveMenuConsent,
                         ::testing::Values(ConsentCase{"FreshProfile", std::nullopt, true},
                                           ConsentCase{"NotConfirmed", 0, true}, ConsentCase{"Confirmed", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeDriveMenu, StartLogsTheRemoveAdsMarkAndRestartsTheGameClock) {
    engine.SetTimeScale(0);
    // The profile's current number doubles as the mark in the log line: 1 gives " Remove ads Value
    // :1". The leading space belongs to the text, because whole lines are compared.
    profile->SetCurrentNo(1);
    Frame();
    EXPECT_EQ(LogCount(" Remove ads Value :1"), 1u);
    EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(FreeDriveMenu, TheChainStoresEachChoiceAndTrafficStartsGameplay) {
    menu->SetMode(2);
    menu->SetEnvironment(1);
    menu->SetTime(0);
    Frame();
    // The first three choices must not leave the menu, even after a frame. SetTraffic() is the
    // step that starts the game, so it has to come last.
    EXPECT_NE(Scene(), "Gameplay");
    menu->SetTraffic(3);
    EXPECT_EQ(prefs().GetInt("Mode", -1), 2);
    EXPECT_EQ(prefs().GetInt("Environment", -1), 1);
    EXPECT_EQ(prefs().GetInt("DayTime", -1), 0);
    EXPECT_EQ(prefs().GetInt("Traffic", -1), 3);
    EXPECT_EQ(LogCount("MODE SELECTED :2"), 1u);
    EXPECT_EQ(LogCount("Traffic SELECTED :3"), 1u);
    Frame();
    EXPECT_EQ(Scene(), "Gameplay");
}

TEST_F(FreeDriveMenu, AdButtonCountsItsPressesFromOne) {
    menu->playAd();
    // The counter starts at 1 and is raised by each press, so the first press leaves 2 and the
    // second 3. One press logs the odd line and the other the even one.
    EXPECT_EQ(prefs().GetInt("Ad31"), 2);
    menu->playAd();
    EXPECT_EQ(prefs().GetInt("Ad31"), 3);
    EXPECT_EQ(LogCount("Ad button: odd press"), 1u);
    EXPECT_EQ(LogCount("Ad button: even press"), 1u);
}

// Starting a video allows one payment and its completion uses it up. Two videos and four
// completions therefore pay 2 x 1000 = 2000.
TEST_F(FreeDriveMenu, ARewardedVideoPaysOnceForEachVideoStarted) {
    menu->RewardedVideo_Completed();
    EXPECT_EQ(profile->Coins(), 0) << "no video was started";
    menu->RewardedVideo();
    menu->RewardedVideo_Completed();
    EXPECT_EQ(profile->Coins(), 1000);
    menu->RewardedVideo_Completed();
    EXPECT_EQ(profile->Coins(), 1000) << "a second completion of the same video pays nothing";
    menu->RewardedVideo();
    menu->RewardedVideo_Completed();
    EXPECT_EQ(profile->Coins(), 2000);
}

// The purchase is kept in two places: the "No_Ads" preference and the profile's current number,
// which is the mark the menu logs when it starts.
TEST_F(FreeDriveMenu, RemoveAdsRemovesTheAdsAndKeepsTheMark) {
    menu->RemoveAds();
    EXPECT_EQ(prefs().GetInt("No_Ads"), 1);
    EXPECT_EQ(profile->CurrentNo(), 1);
    EXPECT_EQ(AdRequests("HideAllBanners"), 1u);
    EXPECT_EQ(LogCount("In Remove Ads From Mymenu"), 1u);
}

TEST_F(FreeDriveMenu, WithdrawingTheConsentShowsThePopupInItsFirstState) {
    Frame();
    // The settings popup asks first: No closes it and nothing else is checked, and Yes goes on to
    // the consent popup.
    menu->OnWithdrawButtonClicked();
    EXPECT_TRUE(Shown(menu->SettingsPopup));
    menu->OnSettingsNoClicked();
    EXPECT_FALSE(Shown(menu->SettingsPopup));
    menu->OnWithdrawButtonClicked();
    menu->OnSettingsYesClicked();
    EXPECT_FALSE(Shown(menu->SettingsPopup));
    EXPECT_TRUE(Shown(menu->GDPRPopup));
    EXPECT_TRUE(Shown(menu->AccetptButton));
    EXPECT_FALSE(Shown(menu->AfterAccetpt));
    EXPECT_TRUE(Shown(menu->OkButton));
    EXPECT_FALSE(Shown(menu->AfterOk));
}

TEST_F(FreeDriveMenu, PlayAndBackSwitchBetweenTheMenuAndLevelSelection) {
    Frame();
    menu->Play();
    EXPECT_FALSE(Shown(menu->MenuScene));
    // Opened by the test itself, so that Back() has a panel to close as well as a menu to bring
    // back.
    menu->LevelSelection->SetActive(true);
    menu->Back();
    EXPECT_TRUE(Shown(menu->MenuScene));
    EXPECT_FALSE(Shown(menu->LevelSelection));
}

}  // namespace
}  // namespace furrow::test
