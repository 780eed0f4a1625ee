/*
 * Tests the main menu: what it opens on arrival, its timed banner and event, the back key, the
 * exit dialogue, rewards, level choice, purchases and links. The fixture builds a canvas with
 * hidden panels and a parent for level buttons, and the menu starts on the first Frame(). State
 * that decides how the menu starts, such as the flag for coming from the next screen or the
 * platform, is therefore set before that frame. Button handlers are called directly, and their
 * effects are read from the preferences, the ad requests, the log and the panels.
 */
#include "MenuTestSupport.h"
#include "ads/AdsManager.h"
#include "menus/LevelLock.h"
#include "menus/MainMenueHandler.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/SentEvents.h"

namespace furrow::test {
namespace {

struct MainMenu : MenuTest {
    // The three panels start hidden, so a later Shown() proves that the menu opened them. The
    // parent of the level buttons stays active, because a button under an inactive parent would
    // not wake.
    MainMenu() {
        GameObject& canvas = Object("MenuCanvas");
        menu = canvas.AddComponent<MainMenueHandler>();
        menu->ExitDialogue = &Hidden("ExitDialogue", canvas);
        menu->loading = &Hidden("Loading", canvas);
        menu->levelSelection = &Hidden("LevelSelection", canvas);
        levels = &Object("Levels", &canvas);
        menu->levelsParent = levels;
    }
    GameObject& Hidden(const char* name, GameObject& parent) {
        GameObject& object = Object(name, &parent);
        object.SetActive(false);
        return object;
    }
    // Places the button under levelsParent, where the menu can reach it. LevelLock checks the
    // profile on the final SetActive(true), so preferences stored later do not change the button
    // until it is checked again.
    Button& LevelButton(int requirement) {
        GameObject& object = Object("Level" + std::to_string(requirement), levels);
        object.SetActive(false);  // as a scene sets it up before it wakes
        Button* button = object.AddComponent<Button>();
        object.AddComponent<LevelLock>()->levelRequirement = requirement;
        object.SetActive(true);
        return *button;
    }
    bool Shown(const Ref<GameObject>& object) { return object->activeSelf(); }

    MainMenueHandler* menu = nullptr;
    GameObject* levels = nullptr;
};

TEST_F(MainMenu, ComingHomeOpensThePlainMenu) {
    Frame();
    EXPECT_FALSE(Shown(menu->levelSelection));
    EXPECT_EQ(AdRequests("ShowInterstitial"), 0u);
}

TEST_F(MainMenu, ComingBackWithNextOpensLevelSelectionAndAsksForOneInterstitial) {
    // Has to come before the first frame, which is when the menu decides whether to open level
    // selection and ask for the ad.
    MainMenueHandler::SetComingFromNextScreen(engine, true);
    Frame();
    EXPECT_TRUE(Shown(menu->levelSelection));
    EXPECT_EQ(AdRequests("ShowInterstitial"), 1u);
}

TEST_F(MainMenu, StartsTheGameClockAndAsksForTheBannerThenTheEvent) {
    engine.SetTimeScale(0);  // a level left paused
    Frame();
    EXPECT_EQ(engine.time().timeScale, 1);
    // The three runs bracket both delays. After about 0.15 seconds there is no banner, after 0.25
    // the banner but no event, and after 0.55 the event as well.
    RunSeconds(0.15);
    EXPECT_EQ(AdRequests("ShowBanner"), 0u);
    RunSeconds(0.1);
    EXPECT_EQ(AdRequests("ShowBanner"), 1u);
    EXPECT_EQ(SentEvents(engine, "main_menu_started", "started"), 0u);
    RunSeconds(0.3);
    EXPECT_EQ(SentEvents(engine, "main_menu_started", "started"), 1u);
}

struct BackKeyCase {
    const char* name;
    RuntimePlatform platform;
    bool opensExitDialogue;
};

class MainMenuBackKey : public MainMenu, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(MainMenuBackKey, OpensTheExitDialogueWhereThePlatformHasABackKey) {
    engine.Service<Application>().SetPlatform(GetParam().platform);
    Frame();
    // Pressed between two frames: the first starts the menu, and the second sees the key.
    engine.input().Press(KeyCode::Escape);
    Frame();
    EXPECT_EQ(Shown(menu->ExitDialogue), GetParam().opensExitDialogue);
}

// Linux stands for a platform without a back key, where the same press must leave the dialogue
// closed.
INSTANTIATE_TEST_SUITE_P(MainMenu, MainMenuBackKey,
                         ::testing::Values(BackKeyCase{"Android", RuntimePlatform::Android, true},
                                           BackKeyCase{"WindowsEditor", RuntimePlatform::WindowsEditor, true},
                                           BackKeyCase{"Linux", RuntimePlatform::Linux, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenu, ExitDialogueClosesOnNoAndQuitsOnYes) {
    menu->ExitButtonClicked();
    EXPECT_TRUE(Shown(menu->ExitDialogue));
    menu->NoButtonClicked();
    EXPECT_FALSE(Shown(menu->ExitDialogue));
    EXPECT_FALSE(engine.quitRequested());
    menu->YesButtonClicked();
    // Quitting is a request recorded by the engine, so the test goes on running and can read it.
    EXPECT_TRUE(engine.quitRequested());
}

// Asking for the video and paying for it are separate calls: VideoButtonClicked() sends the
// request and CashReward() pays.
TEST_F(MainMenu, VideoRewardAddsExactlyAThousandCoins) {
    menu->VideoButtonClicked();
    EXPECT_EQ(AdRequests("ShowRewardedVideo"), 1u);
    EXPECT_EQ(menu->Coins(), 0) << "nothing is paid before the video is watched";
    menu->CashReward();
    EXPECT_EQ(prefs().GetInt("Coins", -1), 1000) << "a missing balance counts as 0";
    // Overwrites the stored 1000 behind the menu's back. The next reward gives 250 + 1000 = 1250,
    // so the balance has to be read from the preferences at each reward and not kept from the last
    // one.
    prefs().SetInt("Coins", 250);
    menu->CashReward();
    EXPECT_EQ(prefs().GetInt("Coins"), 1250);
}

TEST_F(MainMenu, SetLevelStoresTheLevelAsItIsAndPlaysGameplay) {
    menu->levelSelection->SetActive(true);
    // The number is stored without an offset: 4 stays 4.
    // LevelSelectionHandler::LevelButtonClicked() differs, as it takes an index from 0 and stores
    // one more.
    menu->SetLevel(4);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 4);
    EXPECT_FALSE(Shown(menu->levelSelection));
    EXPECT_TRUE(Shown(menu->loading));
    EXPECT_EQ(AdRequests("ShowInterstitial"), 1u);
    Frame();
    EXPECT_EQ(Scene(), "Gameplay");
}

// The menu's buttons follow "CurrentLevel" and level selection follows "totalLocks", so this
// unlock must touch the first and leave the second at 3.
TEST_F(MainMenu, UnlockAllLevelsUnlocksTheMenusOwnButtonsThroughTheCurrentLevel) {
    prefs().SetInt("totalLocks", 3);
    Button& third = LevelButton(3);
    Button& ninth = LevelButton(9);
    GameObject& unlockAll = Object("UnlockAllButton");
    menu->unLockLevelsButton = &unlockAll;
    EXPECT_FALSE(third.interactable());
    menu->UnlockAllLevels();
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 9);
    EXPECT_EQ(prefs().GetInt("totalLocks"), 3) << "level selection's unlocks stay as they were";
    // LevelLock does not notice a changed preference while it stays enabled, so the menu has to
    // make the buttons under levelsParent check again within the call.
    EXPECT_TRUE(third.interactable());
    EXPECT_TRUE(ninth.interactable());
    EXPECT_FALSE(unlockAll.activeSelf());
}

TEST_F(MainMenu, UnlockAllLevelsHidesTheButtonFoundByNameWhenNoneIsSet) {
    // The fallback depends on this exact object name. Renaming the object in a scene that leaves
    // unLockLevelsButton unset would break it.
    GameObject& named = Object("UnlockLevels");
    menu->UnlockAllLevels();
    EXPECT_FALSE(named.activeSelf());
}

TEST_F(MainMenu, RemoveAdsStoresTheFlagTheFacadeChecksAndHidesTheBanner) {
    menu->RemoveAds();
    EXPECT_EQ(prefs().GetInt("No_Ads"), 1);
    // Checks the key from both ends: the menu writes it and the ad facade reads it, so a rename on
    // one side fails here.
    EXPECT_TRUE(AdsManager::NoAds(engine));
    EXPECT_EQ(AdRequests("HideAllBanners"), 1u);
}

// PromoButton() takes the name of a link and looks it up under "links." in the settings. A full
// address is treated as a name too, finds nothing and opens nothing, so the four calls give three
// requests.
TEST_F(MainMenu, StorePagesAndThePromotionOpenTheLinksOfTheSettings) {
    EXPECT_TRUE(engine.Service<Settings>().LoadText(R"({"links": {"rateUs": "market://details?id=games.furrow.farm",
        "moreGames": "market://search?q=pub:Furrow", "spring": "https://furrow.games/spring"}})",
                                                    "links.json"));
    menu->RateUsButtonClicked();
    menu->MoreButtonClicked();
    menu->PromoButton("spring");
    menu->PromoButton("https://elsewhere.example/");  // an address is not a link name
    const auto& opened = engine.Service<Application>().urlRequests();
    // Stops the test on a wrong count, since the lines below would otherwise index past the end of
    // the list.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].url, "market://details?id=games.furrow.farm");
    EXPECT_EQ(opened[1].url, "market://search?q=pub:Furrow");
    EXPECT_EQ(opened[2].url, "https://furrow.games/spring");
    EXPECT_FALSE(opened[0].launched) << "headless runs do not start a browser";
    EXPECT_EQ(LogCount("Opening links.spring: https://furrow.games/spring"), 1u);
    EXPECT_EQ(
        LogCount("MainMenueHandler: no link \"links.https://elsewhere.example/\" in the settings; nothing opened"), 1u);
}

TEST_F(MainMenu, MissingObjectsAreLoggedAndSkipped) {
    menu->loading = nullptr;
    menu->PlayButtonClicked();
    menu->PlayButtonClicked();  // said once for the field, not at every click
    EXPECT_EQ(LogCount("MainMenueHandler on MenuCanvas: loading is not set; not shown"), 1u);
    Frame();
    // The missing panel costs a log line and nothing more: the game scene still loads.
    EXPECT_EQ(Scene(), "Gameplay");
}

}  // namespace
}  // namespace furrow::test
