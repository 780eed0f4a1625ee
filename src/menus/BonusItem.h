#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

// One daily bonus as the scene configures it. Each is given once per
// profile, in list order.
class BonusItem : public Component {
    FURROW_COMPONENT(BonusItem)

public:
    int id = 0;  // its place in the manager's list, set when the scene starts
    bool _useBonus = true;
    int _dayForBonus = 0;
    int _coinsReward = 0;
    bool _bonusGiven = false;

    // Reads from the profile whether this bonus was already given.
    void Set_Data();
    // Remembers in the profile that it was given.
    void Save_Item();
};

}  // namespace furrow
