/*
 * Carries a bonus's given flag between the scene object and the profile, keyed by id, so the id
 * must be set before either call.
 */
#include "menus/BonusItem.h"

#include "core/_DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void BonusItem::Set_Data() {
    log().Info("Setting data");
    // Without a profile the flag keeps the value it had.
    if (_DataManager* profile = _DataManager::For(*this, "reading the bonus state"))
        _bonusGiven = profile->IS_BONUS_SHOWN(id);
}

void BonusItem::Save_Item() {
    if (_DataManager* profile = _DataManager::For(*this, "saving the bonus state")) profile->SET_BONUS_SHOWN(id);
    // Set even when no profile could be reached, so the bonus still counts as given for this run.
    _bonusGiven = true;
}

FURROW_REGISTER(BonusItem, [](auto& t) {
    t.Field("id", &BonusItem::id);
    t.Field("_useBonus", &BonusItem::_useBonus);
    t.Field("_dayForBonus", &BonusItem::_dayForBonus);
    t.Field("_coinsReward", &BonusItem::_coinsReward);
    t.Field("_bonusGiven", &BonusItem::_bonusGiven);
});

}  // namespace furrow
