#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <vector>

namespace furrow {

class BonusItem;
class Engine;

// The daily bonus items of the menu scene, in the order they are given.
class DailyBonusManager : public Component {
    FURROW_COMPONENT(DailyBonusManager)

public:
    // This scene's manager, or null.
    static DailyBonusManager* Instance(Engine& engine);

    bool _useDailyBonus = true;  // cleared for the run once every item was given
    std::vector<Ref<BonusItem>> _dailyBonuses;

    // Numbers the items by their place and reads which were given.
    void Awake() override;
};

}  // namespace furrow
