#include "session/GamePlayHandlerNew.h"

#include "ads/AdsManager.h"
#include "core/Balance.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/core/MissingReference.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"
#include "session/BusUnlocks.h"
#include "session/FarmLevelCamera.h"
#include "session/LevelEvents.h"

#include <cmath>
#include <cstdio>

namespace furrow {

namespace {
// The session's own vehicle-unlock flags, kept for the run of the app.
struct SessionBusUnlocks : BusUnlockFlags {};

// Hides every element, then shows the one of the current level. A level with
// no element logs a line and shows nothing.
void ShowOnly(GamePlayHandlerNew& session, std::vector<Ref<GameObject>>& objects, int level, const char* what) {
    for (std::size_t i = 0; i < objects.size(); ++i)
        SetShown(session, objects[i], false, std::string(what) + "[" + std::to_string(i) + "]");
    if (level < 0 || std::size_t(level) >= objects.size()) {
        session.log().Info(std::string("GamePlayHandlerNew: no ") + what + " entry for CurrentLevel " +
                           std::to_string(level) + " (" + std::to_string(objects.size()) + " entries)");
        return;
    }
    SetShown(session, objects[std::size_t(level)], true, std::string(what) + "[" + std::to_string(level) + "]");
}

std::string TwoDigits(long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02ld", value);
    return buffer;
}
}  // namespace

GamePlayHandlerNew* GamePlayHandlerNew::instance(Engine& engine) { return InstanceOf<GamePlayHandlerNew>(engine); }

int GamePlayHandlerNew::Coins() const { return engine().prefs().GetInt(COINS_PREFS, 0); }

void GamePlayHandlerNew::AddCoins(int change) { SetCoins(Balance::Add(Coins(), change)); }

void GamePlayHandlerNew::SetCoins(int value) {
    engine().prefs().SetInt(COINS_PREFS, value);
    if (Text* label = coinsText.get()) label->SetText(std::to_string(value));
}

void GamePlayHandlerNew::Awake() {
    auto& slot = engine().Service<InstanceSlot<GamePlayHandlerNew>>();
    if (!slot.instance) slot.instance = this;
    currentLevel = engine().prefs().GetInt(PrefKeys::CurrentLevel, 1);
    ShowOnly(*this, Levels, currentLevel, "Levels");
    HandlMission();
    Invoke("StartEvent", kStartEventDelay, [this] { StartEvent(); });
}

void GamePlayHandlerNew::Start() {
    if (Text* label = coinsText.get()) label->SetText(std::to_string(Coins()));
}

void GamePlayHandlerNew::Update() {
    if (!engine().input().GetKeyDown(KeyCode::Escape)) return;
    const RuntimePlatform platform = engine().Service<Application>().platform();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::WindowsEditor)
        engine().Service<Application>().Quit();
}

void GamePlayHandlerNew::HandlMission() {
    ShowOnly(*this, Missions, engine().prefs().GetInt(PrefKeys::CurrentLevel, 1), "Missions");
}

void GamePlayHandlerNew::StartEvent() { SendLevelEvent(engine(), currentLevel, "started"); }

std::string GamePlayHandlerNew::FormatTime(float seconds) {
    // Whole seconds left, rounded up, so a fraction still shows until the end.
    const long left = seconds > 0 ? long(std::ceil(seconds - 1e-4f)) : 0;
    if (left >= 60) return TwoDigits(left / 60) + ":" + TwoDigits(left % 60);
    return "00:" + TwoDigits(left % 60);
}

void GamePlayHandlerNew::Countdown() {
    Timer -= 1;
    // Not an exact test: a start value with a fraction still ends at zero.
    if (Timer <= 1e-4f) {
        StopCountdown();
        GameOverAD();
    }
    if (Text* label = TimeText.get()) label->SetText(FormatTime(Timer));
}

void GamePlayHandlerNew::ShowGameComplete() {
    if (ended()) return;
    isComp = true;
    StopCountdown();
    // Pausing to restart would replay a level already paid for, and fuel is
    // no longer for sale over the outcome's dialog.
    CloseLevelControls();
    PreferenceStore& prefs = engine().prefs();
    const int level = prefs.GetInt(PrefKeys::CurrentLevel, 1);
    // Only completing the highest unlocked level unlocks the next one.
    if (prefs.GetInt(PrefKeys::totalLocks, 1) == level) prefs.SetInt(PrefKeys::totalLocks, level + 1);
    // Read with the default the level's other readers use, so a fresh profile
    // finishing level 1 moves on to level 2. Level 9 is the last; a player's
    // own level (level 0) is played again.
    if (level >= 1 && level <= 8) prefs.SetInt(PrefKeys::CurrentLevel, level + 1);
    if (level >= 1 && level <= 30)
        prefs.SetInt(PrefKeys::CompletedLevels, prefs.GetInt(PrefKeys::CompletedLevels, 0) | (1 << level));
    reward = level * kRewardPerLevel;
    UserCash(reward);
    UnlockBus();
    Invoke("GameCompleteAD", kCompleteDialogDelay, [this] { GameCompleteAD(); });
    SendLevelEvent(engine(), level, "completed");
}

void GamePlayHandlerNew::UserCash(int Reward) {
    PreferenceStore& prefs = engine().prefs();
    Balance::AddTo(prefs, PrefKeys::UserCash, Reward);
}

void GamePlayHandlerNew::UnlockBus() {
    UnlockBusForLevel(engine(), engine().Service<SessionBusUnlocks>(), currentLevel);
}

void GamePlayHandlerNew::GameCompleteAD() {
    if (AudioSource* sound = completeSound.get()) sound->Play();
    SetShown(*this, GameCompleteDialogue, true, "GameCompleteDialogue");
    engine().SetTimeScale(0);
    SetShown(*this, TimeBar, false, "TimeBar");
    AdsManager::ShowInterstitialUnlessAdFree(engine());
    log().Info("complete ad");
}

void GamePlayHandlerNew::GameOverAD() {
    // The first outcome ends the level: no failure over a completed level,
    // and no second failure dialog or interstitial.
    if (ended()) return;
    isFailed = true;
    StopCountdown();
    CloseLevelControls();
    SetShown(*this, GameFailDialogue, true, "GameFailDialogue");
    if (AudioSource* sound = completeSound.get()) sound->Play();
    AdsManager::ShowInterstitialUnlessAdFree(engine());
    SetShown(*this, TimeBar, false, "TimeBar");
    log().Info("over ad");
}

// Either outcome stops the countdown; a level without one, or a countdown
// already stopped, has nothing to cancel.
void GamePlayHandlerNew::StopCountdown() {
    if (IsInvoking("Countdown")) CancelInvoke("Countdown");
}

void GamePlayHandlerNew::OkButtonClicked() {
    engine().SetTimeScale(1);
    SetShown(*this, ObjectiveDialogue, false, "ObjectiveDialogue");
    // The countdown runs from the moment the player has read the task.
    if (Timer > 0 && !ended() && !IsInvoking("Countdown"))
        InvokeRepeating("Countdown", kCountdownPeriod, kCountdownPeriod, [this] { Countdown(); });
}

void GamePlayHandlerNew::CloseLevelControls() {
    SetShown(*this, PauseButton, false, "PauseButton");
    SetShown(*this, FuelDialogue, false, "FuelDialogue");
}

void GamePlayHandlerNew::petrolIconClicked() { SetShown(*this, FuelDialogue, true, "FuelDialogue"); }

void GamePlayHandlerNew::WatchVideo() {
    AdsManager::ShowRewardedVideo(engine(), AdCallback(*this, [this] { CashReward(); }));
}

void GamePlayHandlerNew::CashReward() {
    // The farm camera also shows the coins on the driven machine's tank.
    if (FarmLevelCamera* camera = FarmLevelCamera::Of(engine())) camera->PayVideoReward();
    // Road scenes and the bus screen have no farm camera: the video still pays.
    else AddCoins(kVideoReward);
}

FURROW_REGISTER(GamePlayHandlerNew, [](auto& t) {
    using Session = GamePlayHandlerNew;
    t.ReadOnly("instance", [](const Session& s) { return Ref<Session>(Session::instance(s.engine())); });
    t.Constant("COINS_PREFS", Session::COINS_PREFS);
    t.ReadOnly("isBus2Unlocked",
               [](const Session& s) { return s.engine().Service<SessionBusUnlocks>().isBus2Unlocked; });
    t.ReadOnly("isBus3Unlocked",
               [](const Session& s) { return s.engine().Service<SessionBusUnlocks>().isBus3Unlocked; });
    t.ReadOnly("isBus4Unlocked",
               [](const Session& s) { return s.engine().Service<SessionBusUnlocks>().isBus4Unlocked; });
    t.Property("Coins", &GamePlayHandlerNew::Coins, &GamePlayHandlerNew::SetCoins);
    t.Field("Levels", &GamePlayHandlerNew::Levels);
    t.Field("Missions", &GamePlayHandlerNew::Missions);
    t.Field("currentLevel", &GamePlayHandlerNew::currentLevel);
    t.Field("Timer", &GamePlayHandlerNew::Timer);
    t.Field("TimeText", &GamePlayHandlerNew::TimeText);
    t.Field("coinsText", &GamePlayHandlerNew::coinsText);
    t.Field("TimeBar", &GamePlayHandlerNew::TimeBar);
    t.Field("GameCompleteDialogue", &GamePlayHandlerNew::GameCompleteDialogue);
    t.Field("GameFailDialogue", &GamePlayHandlerNew::GameFailDialogue);
    t.Field("ObjectiveDialogue", &GamePlayHandlerNew::ObjectiveDialogue);
    t.Field("FuelDialogue", &GamePlayHandlerNew::FuelDialogue);
    t.Field("NotEnoughMoney", &GamePlayHandlerNew::NotEnoughMoney);
    t.Field("ConnectBtn", &GamePlayHandlerNew::ConnectBtn);
    t.Field("PauseButton", &GamePlayHandlerNew::PauseButton);
    t.Field("completeSound", &GamePlayHandlerNew::completeSound);
    t.Field("isComp", &GamePlayHandlerNew::isComp);
    t.Field("isFailed", &GamePlayHandlerNew::isFailed);
    t.Field("reward", &GamePlayHandlerNew::reward);
    t.Field("helperHired", &GamePlayHandlerNew::helperHired);
    t.Method("ShowGameComplete", &GamePlayHandlerNew::ShowGameComplete);
    t.Method("GameOverAD", &GamePlayHandlerNew::GameOverAD);
    t.Method("HandlMission", &GamePlayHandlerNew::HandlMission);
    t.Method("UserCash", &GamePlayHandlerNew::UserCash);
    t.Method("UnlockBus", &GamePlayHandlerNew::UnlockBus);
    t.Method("StartEvent", &GamePlayHandlerNew::StartEvent);
    t.Method("Countdown", &GamePlayHandlerNew::Countdown);
    t.Method("GameCompleteAD", &GamePlayHandlerNew::GameCompleteAD);
    t.Method("OkButtonClicked", &GamePlayHandlerNew::OkButtonClicked);
    t.Method("petrolIconClicked", &GamePlayHandlerNew::petrolIconClicked);
    t.Method("WatchVideo", &GamePlayHandlerNew::WatchVideo);
    t.Method("CashReward", &GamePlayHandlerNew::CashReward);
});

}  // namespace furrow
