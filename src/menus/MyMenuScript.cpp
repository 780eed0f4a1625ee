/*
 * Backs the buttons of the free-drive menu. Start puts the panels in their opening state; the Set
 * handlers then write each choice to the preferences, and the traffic choice also loads the
 * gameplay scene, so it has to come last. Other handlers switch the consent panels, open store
 * pages, mark ads as removed and pay for a rewarded video, with videoCheck carrying the pending
 * video from its start to its completion.
 */
#include "menus/MyMenuScript.h"

#include "ads/AdsManager.h"
#include "core/Balance.h"
#include "core/PrefKeys.h"
#include "core/SceneNames.h"
#include "core/_DataManager.h"
#include "menus/MenuLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/MissingReference.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace furrow {

void MyMenuScript::Start() {
    if (_DataManager* profile = _DataManager::For(*this, "the remove-ads mark"))
        log().Info(" Remove ads Value :" + std::to_string(profile->CurrentNo()));
    // Shown until the player has confirmed the consent.
    SetShown(*this, GDPRPopup, engine().prefs().GetInt(PrefKeys::GDRPEnable) == 0, "GDPRPopup");
    SetShown(*this, LevelSelection, false, "LevelSelection");
    SetShown(*this, MenuScene, true, "MenuScene");
    // The scale belongs to the engine, not to this menu, so a value set by an earlier scene could
    // still be in force here.
    engine().SetTimeScale(1);
    // videoCheck is also a registered field; clearing it here means the menu opens with no reward
    // pending, whatever the scene data holds.
    videoCheck = false;
}

void MyMenuScript::OnWithdrawButtonClicked() { SetShown(*this, SettingsPopup, true, "SettingsPopup"); }

// Brings the consent popup back in its unanswered state: both buttons visible, both After objects
// hidden. Only panels change here; the GDRPEnable preference that Start reads keeps its value.
void MyMenuScript::OnSettingsYesClicked() {
    SetShown(*this, SettingsPopup, false, "SettingsPopup");
    SetShown(*this, GDPRPopup, true, "GDPRPopup");
    SetShown(*this, AccetptButton, true, "AccetptButton");
    SetShown(*this, AfterAccetpt, false, "AfterAccetpt");
    SetShown(*this, OkButton, true, "OkButton");
    SetShown(*this, AfterOk, false, "AfterOk");
}

void MyMenuScript::OnSettingsNoClicked() { SetShown(*this, SettingsPopup, false, "SettingsPopup"); }

void MyMenuScript::SetMode(int mode) {
    engine().prefs().SetInt(PrefKeys::Mode, mode);
    log().Info("MODE SELECTED :" + std::to_string(mode));
}

void MyMenuScript::SetEnvironment(int environment) {
    engine().prefs().SetInt(PrefKeys::Environment, environment);
    log().Info("Environment SELECTED :" + std::to_string(environment));
}

void MyMenuScript::SetTime(int dayTime) {
    engine().prefs().SetInt(PrefKeys::DayTime, dayTime);
    log().Info("DayTime SELECTED :" + std::to_string(dayTime));
}

void MyMenuScript::SetTraffic(int traffic) {
    engine().prefs().SetInt(PrefKeys::Traffic, traffic);
    log().Info("Traffic SELECTED :" + std::to_string(traffic));
    // Requested after the preference is written, so the new scene starts with the traffic choice
    // already stored.
    engine().scenes().LoadScene(SceneNames::Gameplay);
}

// Hides the main panel only; bringing up the next one is left to the button's own bindings.
void MyMenuScript::Play() {
    log().Info("PlayPressed");
    SetShown(*this, MenuScene, false, "MenuScene");
}

// Only counts presses; no ad is asked for.
void MyMenuScript::playAd() {
    // With nothing stored the count starts at 1, so the first press logs as odd and stores 2, the
    // second logs as even and stores 3.
    const int presses = engine().prefs().GetInt(PrefKeys::Ad31, 1);
    engine().prefs().SetInt(PrefKeys::Ad31, presses + 1);
    log().Info(presses % 2 != 0 ? "Ad button: odd press" : "Ad button: even press");
}

void MyMenuScript::Back() {
    log().Info("BackPressed");
    SetShown(*this, MenuScene, true, "MenuScene");
    SetShown(*this, LevelSelection, false, "LevelSelection");
}

void MyMenuScript::RateUS() { MenuLinks::Open(*this, MenuLinks::RateUs); }
void MyMenuScript::MoreApps() { MenuLinks::Open(*this, MenuLinks::MoreGames); }

// The mark goes to two places: the profile, if the run has one, and the No_Ads preference, which
// is written either way. Banners are then hidden at once.
void MyMenuScript::RemoveAds() {
    log().Info("In Remove Ads From Mymenu");
    if (_DataManager* profile = _DataManager::For(*this, "the remove-ads mark")) profile->SetCurrentNo(1);
    engine().prefs().SetInt(PrefKeys::No_Ads, 1);
    AdsManager::HideAllBanners(engine());
}

void MyMenuScript::RewardedVideo() {
    log().Info("rewarded video Shown");
    videoCheck = true;
}

void MyMenuScript::RewardedVideo_Completed() {
    log().Info("rewarded video completed");
    // A completion that no RewardedVideo call came before pays nothing.
    if (!videoCheck) return;
    _DataManager* profile = _DataManager::For(*this, "the video reward");
    if (profile == nullptr) return;
    // Cleared only once a profile is found, so a completion without one leaves the reward pending.
    // After that a second completion stops at the check above: 500 coins become 1500 once, not
    // 2500.
    videoCheck = false;
    profile->SetCoins(Balance::Add(profile->Coins(), kVideoReward));
}

// Scene data and button bindings reach the members by these strings, odd spellings included, so
// changing one cuts off data that uses the old name.
FURROW_REGISTER(MyMenuScript, [](auto& t) {
    t.Field("MenuScene", &MyMenuScript::MenuScene);
    t.Field("LevelSelection", &MyMenuScript::LevelSelection);
    t.Field("SettingsPopup", &MyMenuScript::SettingsPopup);
    t.Field("GDPRPopup", &MyMenuScript::GDPRPopup);
    t.Field("AccetptButton", &MyMenuScript::AccetptButton);
    t.Field("AfterAccetpt", &MyMenuScript::AfterAccetpt);
    t.Field("OkButton", &MyMenuScript::OkButton);
    t.Field("AfterOk", &MyMenuScript::AfterOk);
    t.Field("videoCheck", &MyMenuScript::videoCheck);
    t.Method("OnWithdrawButtonClicked", &MyMenuScript::OnWithdrawButtonClicked);
    t.Method("OnSettingsYesClicked", &MyMenuScript::OnSettingsYesClicked);
    t.Method("OnSettingsNoClicked", &MyMenuScript::OnSettingsNoClicked);
    t.Method("SetMode", &MyMenuScript::SetMode);
    t.Method("SetEnvironment", &MyMenuScript::SetEnvironment);
    t.Method("SetTime", &MyMenuScript::SetTime);
    t.Method("SetTraffic", &MyMenuScript::SetTraffic);
    t.Method("Play", &MyMenuScript::Play);
    t.Method("playAd", &MyMenuScript::playAd);
    t.Method("Back", &MyMenuScript::Back);
    t.Method("RateUS", &MyMenuScript::RateUS);
    t.Method("MoreApps", &MyMenuScript::MoreApps);
    t.Method("RemoveAds", &MyMenuScript::RemoveAds);
    t.Method("RewardedVideo", &MyMenuScript::RewardedVideo);
    t.Method("RewardedVideo_Completed", &MyMenuScript::RewardedVideo_Completed);
});

}  // namespace furrow
