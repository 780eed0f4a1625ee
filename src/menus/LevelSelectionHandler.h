#pragma once

#include "core/Medal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <vector>

namespace furrow {

class Image;

// The level selection screen: nine level buttons, locked beyond "totalLocks",
// odd levels played in "GamePlay_City" and even ones in "GamePlay_Desert".
class LevelSelectionHandler : public Component {
    FURROW_COMPONENT(LevelSelectionHandler)

public:
    static constexpr int kLevelCount = 9;
    static constexpr float kStartEventDelay = 0.5f;
    static constexpr const char* kUnlockLevelsName = "UnlockLevels";

    // Entry i is the lock icon of level i + 1; its parent carries the button.
    std::vector<Ref<GameObject>> locks;
    // Entry i is the mark shown once level i + 1 has been completed (optional).
    std::vector<Ref<GameObject>> completedMarks;
    // Entry i shows the best medal earned in level i + 1, in its colour (optional).
    std::vector<Ref<Image>> medalMarks;
    Ref<GameObject> Loading;
    Ref<GameObject> UnlockAll;  // optional: else the object named "UnlockLevels"
    int totalLocks = 0;         // "totalLocks" as the last refresh read it

    void Start() override;

    // Locks and unlocks the level buttons from the profile, and marks the
    // levels completed so far and the medals won.
    void LevelStatus();
    void StartEvent();
    void UnlockAllLevels();
    void BackButtonClicked();
    // `Level_No` is the zero-based index of the level button.
    void LevelButtonClicked(int Level_No);
    void LoadAd();
    void LoadLevel();
    void MoreApps();

private:
    void SetLocked(std::size_t level, bool locked);
    static void ShowMedal(Image& mark, Medal medal);
};

}  // namespace furrow
