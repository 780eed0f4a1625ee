#pragma once

#include "core/PrefKeys.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <string>

namespace furrow {

class Engine;

// The main menu: play, level selection, a rewarded video for coins,
// unlock-all, store pages, remove ads and the exit dialog. Opens straight on
// level selection once the player has come back with a level's "next".
class MainMenueHandler : public Component {
    FURROW_COMPONENT(MainMenueHandler)

public:
    static constexpr const char* COINS_PREFS = PrefKeys::Coins;
    static constexpr float kBannerDelay = 0.2f;
    static constexpr float kStartEventDelay = 0.5f;
    static constexpr int kVideoReward = 1000;
    static constexpr int kAllLevels = 9;
    static constexpr const char* kUnlockLevelsName = "UnlockLevels";

    Ref<GameObject> ExitDialogue;
    Ref<GameObject> loading;  // shown while "Gameplay" loads
    Ref<GameObject> levelSelection;
    Ref<GameObject> levelsParent;        // the menu's own level buttons, each with a LevelLock
    Ref<GameObject> unLockLevelsButton;  // optional: else the object named "UnlockLevels"

    // Set by the level-complete screen's "next" and never cleared in the run.
    static bool comingFromNextScreen(Engine& engine);
    static void SetComingFromNextScreen(Engine& engine, bool coming);

    // "Coins", 0 when missing; written without a flush.
    int Coins() const;
    void SetCoins(int coins);

    void Start() override;
    void Update() override;

    void OpenLevelSelection();
    void DelayAd();
    void StartEvent();
    void VideoButtonClicked();
    void CashReward();
    // Plays level `levelindex` (stored as it is, not plus one) in "Gameplay".
    void SetLevel(int levelindex);
    void PlayButtonClicked();
    // Stores "CurrentLevel" 9 (not "totalLocks") and makes every LevelLock
    // under levelsParent check again.
    void UnlockAllLevels();
    // `link` names an entry of the "links" settings (MenuLinks).
    void PromoButton(const std::string& link);
    void RateUsButtonClicked();
    void MoreButtonClicked();
    void RemoveAds();
    void NoButtonClicked();
    void ExitButtonClicked();
    void YesButtonClicked();
};

}  // namespace furrow
