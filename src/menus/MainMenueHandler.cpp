/*
 * Runs the main menu from its start to the loading of a level. Start may jump to level selection,
 * then schedules the banner and the analytics event; after that the work is done by the back key
 * and the button methods. Coins, the current level and the no-ads flag live in the preferences,
 * and the mark for a return from a level lives in an engine service, so none of them depends on
 * this component staying alive.
 */
#include "menus/MainMenueHandler.h"

#include "ads/AdsManager.h"
#include "core/Balance.h"
#include "core/MenuReturn.h"
#include "core/SceneNames.h"
#include "menus/MenuLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/MissingReference.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/services/Application.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/Analytics.h"

namespace furrow {

bool MainMenueHandler::comingFromNextScreen(Engine& engine) {
    return engine.Service<MenuReturn>().comingFromNextScreen;
}

void MainMenueHandler::SetComingFromNextScreen(Engine& engine, bool coming) {
    engine.Service<MenuReturn>().comingFromNextScreen = coming;
}

// No copy is kept in the component, so a balance changed elsewhere is seen at the next read.
int MainMenueHandler::Coins() const { return engine().prefs().GetInt(COINS_PREFS, 0); }
void MainMenueHandler::SetCoins(int coins) { engine().prefs().SetInt(COINS_PREFS, coins); }

void MainMenueHandler::Start() {
    // The mark is read but not reset, so later menu starts in the same run open level selection
    // too, each with its request for an interstitial.
    if (comingFromNextScreen(engine())) OpenLevelSelection();
    engine().SetTimeScale(1);
    Invoke("DelayAd", kBannerDelay, [this] { DelayAd(); });
    Invoke("StartEvent", kStartEventDelay, [this] { StartEvent(); });
}

// The back key opens the exit dialog where the platform has one.
void MainMenueHandler::Update() {
    if (!engine().input().GetKeyDown(KeyCode::Escape)) return;
    // On other platforms the key does nothing here. Pressing it again does not close the dialog;
    // NoButtonClicked does.
    const RuntimePlatform platform = engine().Service<Application>().platform();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::WindowsEditor)
        SetShown(*this, ExitDialogue, true, "ExitDialogue");
}

void MainMenueHandler::OpenLevelSelection() {
    SetShown(*this, levelSelection, true, "levelSelection");
    AdsManager::ShowInterstitial(engine());
}

void MainMenueHandler::DelayAd() { AdsManager::ShowBanner(engine()); }

void MainMenueHandler::StartEvent() {
    engine().Service<Analytics>().LogEvent("main_menu_started", "main_menu_started", "started");
}

void MainMenueHandler::VideoButtonClicked() {
    // The click itself pays nothing: CashReward is handed over as a callback, and the coins are
    // added when that is called.
    AdsManager::ShowRewardedVideo(engine(), AdCallback(*this, [this] { CashReward(); }));
}

void MainMenueHandler::CashReward() { SetCoins(Balance::Add(Coins(), kVideoReward)); }

// The level is stored before PlayButtonClicked loads the scene. SetLevel(3) stores 3, where
// LevelSelectionHandler's LevelButtonClicked(3) stores 4.
void MainMenueHandler::SetLevel(int levelindex) {
    SetShown(*this, levelSelection, false, "levelSelection");
    engine().prefs().SetInt(PrefKeys::CurrentLevel, levelindex);
    PlayButtonClicked();
}

// Called directly, it leaves "CurrentLevel" as it is, so the level stored last stays the current
// one.
void MainMenueHandler::PlayButtonClicked() {
    SetShown(*this, loading, true, "loading");
    engine().scenes().LoadScene(SceneNames::Gameplay);
    AdsManager::ShowInterstitial(engine());
}

void MainMenueHandler::UnlockAllLevels() {
    if (GameObject* button = unLockLevelsButton.get()) button->SetActive(false);
    else if (GameObject* named = engine().Find(kUnlockLevelsName)) named->SetActive(false);
    else log().Warning("MainMenueHandler: no unlock-all button to hide");
    // Has to be stored before the level list is switched off and on, since each LevelLock reads it
    // on being enabled. With 9 stored, requirements up to 9 are met.
    engine().prefs().SetInt(PrefKeys::CurrentLevel, kAllLevels);
    // Each LevelLock checks its level again when it is enabled.
    SetShown(*this, levelsParent, false, "levelsParent");
    // Off comes before on, so the list ends up switched on even if it was hidden before.
    SetShown(*this, levelsParent, true, "levelsParent");
}

void MainMenueHandler::PromoButton(const std::string& link) { MenuLinks::Open(*this, link); }
void MainMenueHandler::RateUsButtonClicked() { MenuLinks::Open(*this, MenuLinks::RateUs); }
void MainMenueHandler::MoreButtonClicked() { MenuLinks::Open(*this, MenuLinks::MoreGames); }

void MainMenueHandler::RemoveAds() {
    // InAppManager checks this flag to skip a repeated restore. It is not flushed here;
    // InAppManager saves after its call.
    engine().prefs().SetInt(PrefKeys::No_Ads, 1);
    AdsManager::HideAllBanners(engine());
}

void MainMenueHandler::NoButtonClicked() { SetShown(*this, ExitDialogue, false, "ExitDialogue"); }
void MainMenueHandler::ExitButtonClicked() { SetShown(*this, ExitDialogue, true, "ExitDialogue"); }
void MainMenueHandler::YesButtonClicked() { engine().Service<Application>().Quit(); }

// The registered names are separate strings, so renaming a member in C++ leaves its registered
// name unchanged.
FURROW_REGISTER(MainMenueHandler, [](auto& t) {
    t.ReadOnly("comingFromNextScreen",
               [](const MainMenueHandler& m) { return MainMenueHandler::comingFromNextScreen(m.engine()); });
    t.Constant("COINS_PREFS", MainMenueHandler::COINS_PREFS);
    t.Property("Coins", &MainMenueHandler::Coins, &MainMenueHandler::SetCoins);
    t.Field("ExitDialogue", &MainMenueHandler::ExitDialogue);
    t.Field("loading", &MainMenueHandler::loading);
    t.Field("levelSelection", &MainMenueHandler::levelSelection);
    t.Field("levelsParent", &MainMenueHandler::levelsParent);
    t.Field("unLockLevelsButton", &MainMenueHandler::unLockLevelsButton);
    t.Method("OpenLevelSelection", &MainMenueHandler::OpenLevelSelection);
    t.Method("DelayAd", &MainMenueHandler::DelayAd);
    t.Method("StartEvent", &MainMenueHandler::StartEvent);
    t.Method("VideoButtonClicked", &MainMenueHandler::VideoButtonClicked);
    t.Method("CashReward", &MainMenueHandler::CashReward);
    t.Method("SetLevel", &MainMenueHandler::SetLevel);
    t.Method("PlayButtonClicked", &MainMenueHandler::PlayButtonClicked);
    t.Method("UnlockAllLevels", &MainMenueHandler::UnlockAllLevels);
    t.Method("PromoButton", &MainMenueHandler::PromoButton);
    t.Method("RateUsButtonClicked", &MainMenueHandler::RateUsButtonClicked);
    t.Method("MoreButtonClicked", &MainMenueHandler::MoreButtonClicked);
    t.Method("RemoveAds", &MainMenueHandler::RemoveAds);
    t.Method("NoButtonClicked", &MainMenueHandler::NoButtonClicked);
    t.Method("ExitButtonClicked", &MainMenueHandler::ExitButtonClicked);
    t.Method("YesButtonClicked", &MainMenueHandler::YesButtonClicked);
});

}  // namespace furrow
