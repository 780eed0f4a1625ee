#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Clock.h"

#include <string>
#include <vector>

namespace furrow {

class BonusItem;
class BonusPanel_ViewPresenter;

// The day check of the daily bonus: when the menu scene starts at least a
// whole day after the previous start, the panel shows the next bonus not yet
// given. Every start moves "GAME_LAST_OPENED" on to now, so only a gap of 24
// hours between two starts yields a bonus.
class DailyBonus : public Component {
    FURROW_COMPONENT(DailyBonus)

public:
    std::vector<Ref<BonusItem>> bonusItems;  // the manager's, when the scene starts
    int unlockIndex = 0;
    int unlockDelay = 1;  // days between two bonuses
    Ref<BonusPanel_ViewPresenter> BonusPanel;
    Ref<GameObject> _bonusPanelObject;

    void Start() override;

    void InitializeDailyLoginBonus();
    // Whole days from `last` to `now`; 0 when the clock went back.
    int Check_Time(Clock::LocalTime now, Clock::LocalTime last);
    void Fetch_Bonus();
    void Show_Bonus(BonusItem& item);
    // Stores now as the time of the last check, flushed.
    void saveCurrentTime();

private:
    void LoadDailyBonusState();
    // "GAME_LAST_OPENED", read with now as its default; text that is not a
    // date and time counts as now.
    Clock::LocalTime LastOpened(Clock::LocalTime now, std::string& text);
};

}  // namespace furrow
