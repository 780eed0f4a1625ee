#pragma once

#include "core/PrefKeys.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <string>
#include <vector>

namespace furrow {

class AudioSource;
class Engine;
class GameObject;
class Text;

// Runs one played level: shows the level's and the mission's objects, counts
// down, ends the level completed or failed, pays the reward and unlocks, and
// owns the coin counter, the video reward, the fuel and objective dialogs and
// the back key. One per gameplay scene.
class GamePlayHandlerNew : public Component {
    FURROW_COMPONENT(GamePlayHandlerNew)

public:
    // The live session of this run, or null (the first one created wins).
    static GamePlayHandlerNew* instance(Engine& engine);

    // Scene data. Levels and Missions are indexed by the 1-based level number.
    std::vector<Ref<GameObject>> Levels;
    std::vector<Ref<GameObject>> Missions;
    float Timer = 0;  // seconds left on the countdown
    Ref<Text> TimeText;
    Ref<Text> coinsText;
    Ref<GameObject> TimeBar;
    Ref<GameObject> GameCompleteDialogue;
    Ref<GameObject> GameFailDialogue;
    Ref<GameObject> ObjectiveDialogue;
    Ref<GameObject> FuelDialogue;
    Ref<GameObject> NotEnoughMoney;
    Ref<GameObject> ConnectBtn;
    Ref<GameObject> PauseButton;  // hidden once the level has an outcome
    Ref<AudioSource> completeSound;

    static constexpr const char* COINS_PREFS = PrefKeys::Coins;
    static constexpr float kCountdownPeriod = 1;
    static constexpr float kStartEventDelay = 0.5f;
    static constexpr float kCompleteDialogDelay = 3.5f;
    static constexpr int kRewardPerLevel = 500;
    static constexpr int kVideoReward = 1000;

    int currentLevel = 0;      // "CurrentLevel" when the session was created
    bool isComp = false;       // the level was completed
    bool isFailed = false;     // the level was failed
    int reward = 0;            // what completing the level paid into "UserCash"
    bool helperHired = false;  // a hired helper worked this level: its finish earns no medal

    // The in-level coin counter ("Coins"); writing shows it in coinsText.
    int Coins() const;
    void SetCoins(int value);
    // Adds to or takes from the coins, stopping at the int limits.
    void AddCoins(int change);
    // The level ended, won or lost: later outcomes change nothing.
    bool ended() const { return isComp || isFailed; }

    void ShowGameComplete();
    void GameOverAD();
    void HandlMission();
    void UserCash(int Reward);
    void UnlockBus();
    void StartEvent();
    void Countdown();
    void GameCompleteAD();
    void OkButtonClicked();
    void petrolIconClicked();
    void WatchVideo();
    void CashReward();

    // "MM:SS" of a countdown value (three minute digits from 100 minutes up).
    static std::string FormatTime(float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StopCountdown();
    // Once the level has an outcome: no pause, no fuel dialog.
    void CloseLevelControls();
};

}  // namespace furrow
