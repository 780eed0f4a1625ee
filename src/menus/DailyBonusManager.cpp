/*
 * Readies the scene's daily bonus items as the manager awakes: it first puts itself in the
 * engine's instance slot, then walks the list in order, giving each item its place as id before
 * asking it to set its data.
 */
#include "menus/DailyBonusManager.h"

#include "menus/BonusItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <string>

namespace furrow {

DailyBonusManager* DailyBonusManager::Instance(Engine& engine) { return InstanceOf<DailyBonusManager>(engine); }

void DailyBonusManager::Awake() {
    engine().Service<InstanceSlot<DailyBonusManager>>().instance = this;
    log().Info("Daily bonus manager with " + std::to_string(_dailyBonuses.size()) + " bonus items");
    for (std::size_t i = 0; i < _dailyBonuses.size(); ++i) {
        BonusItem* item = _dailyBonuses[i].get();
        // An unset entry still uses up its number: with entry 1 of three unset, the others keep
        // the ids 0 and 2.
        if (item == nullptr) {
            log().Warning("DailyBonusManager: bonus item " + std::to_string(i) + " is not set; skipped");
            continue;
        }
        item->id = int(i);
        item->Set_Data();
    }
}

FURROW_REGISTER(DailyBonusManager, [](auto& t) {
    t.ReadOnly("Instance", [](const DailyBonusManager& m) {
        return Ref<DailyBonusManager>(DailyBonusManager::Instance(m.engine()));
    });
    t.Field("_useDailyBonus", &DailyBonusManager::_useDailyBonus);
    t.Field("_dailyBonuses", &DailyBonusManager::_dailyBonuses);
});

}  // namespace furrow
