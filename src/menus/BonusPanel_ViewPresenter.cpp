/*
 * Opens bonus tiles for claiming and pays the coins when one is pressed. Awake numbers the tiles
 * by their place in the list, and that number later picks the bonus item from the daily bonus
 * manager's list, so both lists must keep the same order. The daily check calls
 * Activate_Bonus_Button for the bonus it shows; Avail_Bonus then pays it and closes the tile.
 */
#include "menus/BonusPanel_ViewPresenter.h"

#include "core/Balance.h"
#include "core/_DataManager.h"
#include "menus/BonusButton.h"
#include "menus/BonusItem.h"
#include "menus/DailyBonusManager.h"
#include "menus/InArray.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace furrow {

// Numbered as soon as the panel first shows, so that a tap in that same frame
// already pays the right bonus.
void BonusPanel_ViewPresenter::Awake() {
    // An empty entry is skipped but still uses up its number, so the tiles after it keep matching
    // their bonus items.
    for (std::size_t i = 0; i < _bonusButtonList.size(); ++i)
        if (BonusButton* button = _bonusButtonList[i].get()) button->_bonusId = int(i);
}

void BonusPanel_ViewPresenter::Activate_Bonus_Button(int buttonId) {
    log().Info("Activate Bonus called");
    if (!InArray(*this, buttonId, _bonusButtonList.size(), "_bonusButtonList")) return;
    BonusButton* button = _bonusButtonList[std::size_t(buttonId)].get();
    if (button == nullptr) return;
    // The button and the label are handled separately: a tile without a label can still be
    // pressed.
    if (Button* tap = button->_bonusButton.get()) tap->SetInteractable(true);
    if (Text* text = button->_bonusText.get()) text->SetText(kAvailText);
}

void BonusPanel_ViewPresenter::Avail_Bonus(BonusButton& pressed) {
    log().Info("Avail Bonus called");
    DailyBonusManager* manager = DailyBonusManager::Instance(engine());
    if (manager == nullptr) {
        log().Warning("BonusPanel_ViewPresenter: no daily bonus manager; nothing paid");
        return;
    }
    // The id is checked against the manager's list, not the panel's, because that is the list it
    // indexes here.
    if (!InArray(*this, pressed._bonusId, manager->_dailyBonuses.size(), "_dailyBonuses")) return;
    const BonusItem* item = manager->_dailyBonuses[std::size_t(pressed._bonusId)].get();
    _DataManager* profile = _DataManager::For(*this, "paying the bonus");
    // Both are checked before any change, so a press that cannot be paid leaves the coins and the
    // tile as they were.
    if (item == nullptr || profile == nullptr) return;
    profile->SetCoins(Balance::Add(profile->Coins(), item->_coinsReward));
    // Closed only after the coins are set, so the early returns above leave the tile open for
    // another press.
    if (Button* tap = pressed._bonusButton.get()) tap->SetInteractable(false);
    // The tile no longer invites a tap it would ignore.
    if (Text* text = pressed._bonusText.get()) text->SetText(kTakenText);
    if (GameObject* particles = _coinShowerParticles.get()) particles->SetActive(true);
}

void BonusPanel_ViewPresenter::Avail_Bonus(int buttonIndex) {
    if (!InArray(*this, buttonIndex, _bonusButtonList.size(), "_bonusButtonList")) return;
    // The index only selects the tile; which bonus is paid still follows from the tile's _bonusId.
    if (BonusButton* pressed = _bonusButtonList[std::size_t(buttonIndex)].get()) Avail_Bonus(*pressed);
}

void BonusPanel_ViewPresenter::Close_Bonus_Panel() { gameObject().SetActive(false); }

FURROW_REGISTER(BonusPanel_ViewPresenter, [](auto& t) {
    t.Field("_bonusButtonList", &BonusPanel_ViewPresenter::_bonusButtonList);
    t.Field("_coinShowerParticles", &BonusPanel_ViewPresenter::_coinShowerParticles);
    t.Method("Activate_Bonus_Button", &BonusPanel_ViewPresenter::Activate_Bonus_Button);
    // The cast picks the overload that takes an index, since the bare name is ambiguous between
    // the two.
    t.Method("Avail_Bonus",
             static_cast<void (BonusPanel_ViewPresenter::*)(int)>(&BonusPanel_ViewPresenter::Avail_Bonus));
    t.Method("Close_Bonus_Panel", &BonusPanel_ViewPresenter::Close_Bonus_Panel);
});

}  // namespace furrow
