/*
 * Turns the menu's buy buttons into store requests and the store's answers into goods. A button
 * looks its product id up in the settings and passes it to Buy, which only asks the store. The
 * answer comes back through PurchaseUpdated to Heard, and a completed one goes on to Grant, which
 * finds the product by comparing ids. Restored purchases take the same path, so both ends depend
 * on the same settings.
 */
#include "menus/InAppManager.h"

#include "ads/WhileAlive.h"
#include "core/PrefKeys.h"
#include "menus/LevelSelectionHandler.h"
#include "menus/MainMenueHandler.h"
#include "menus/PlayerSelection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/settings/Settings.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/InAppStore.h"

namespace furrow {

void InAppManager::Start() {
    InAppStore& store = engine().Service<InAppStore>();
    // Subscribed before RestorePurchases, so that an update reported during that call already has
    // a listener. The token is kept for OnDestroy.
    token_ = store.PurchaseUpdated.Add(
        WhileAlive(*this, [](InAppManager& self, const PurchaseUpdate& update) { self.Heard(update); }));
    // What the account bought before (on this device or another) is the player's again.
    store.RestorePurchases();
}

void InAppManager::OnDestroy() {
    // The token is empty when Start has not run, and then there is nothing to remove.
    if (token_) engine().Service<InAppStore>().PurchaseUpdated.Remove(*token_);
}

std::string InAppManager::ProductId(const std::string& role) const {
    return engine().Service<Settings>().GetString(std::string(kProducts) + "." + role);
}

// The place in the "vehicles" list is the vehicle's index: 2 gives the third id. A negative index
// or one past the end gives an empty string, which Buy turns down.
std::string InAppManager::VehicleProduct(int index) const {
    const std::vector<std::string> ids =
        engine().Service<Settings>().GetStringList(std::string(kProducts) + ".vehicles");
    return index >= 0 && std::size_t(index) < ids.size() ? ids[std::size_t(index)] : std::string();
}

void InAppManager::BuyVehicle(int index) { Buy(VehicleProduct(index)); }
void InAppManager::BuyAllVehicles() { Buy(ProductId("allVehicles")); }
void InAppManager::BuyAllLevels() { Buy(ProductId("allLevels")); }
void InAppManager::BuyRemoveAds() { Buy(ProductId("removeAds")); }

void InAppManager::Buy(const std::string& product) {
    if (product.empty()) {
        log().Warning("InAppManager: that product is not in the settings' store.products; nothing bought");
        return;
    }
    engine().Service<InAppStore>().Purchase(product);
}

void InAppManager::Heard(const PurchaseUpdate& update) {
    const std::string& id = update.productId;
    switch (update.outcome) {
    case PurchaseOutcome::Completed:
        log().Info(std::string("Store: ") + id + (update.restored ? " restored" : " bought"));
        // A restored product is granted like a new one, and restoring happens at every start, so
        // each branch of Grant has to bear being repeated.
        return Grant(id);
    case PurchaseOutcome::Pending: log().Info("Store: " + id + " is pending"); return;
    case PurchaseOutcome::Cancelled: log().Info("Store: " + id + " cancelled"); return;
    case PurchaseOutcome::Failed: log().Info("Store: " + id + " failed: " + update.reason); return;
    }
}

namespace {

void Hide(const Ref<GameObject>& offer) {
    if (GameObject* shown = offer.get()) shown->SetActive(false);
}

}  // namespace

// Vehicles are compared first, then the three whole-store products, and the first match ends the
// search.
void InAppManager::Grant(const std::string& product) {
    for (int vehicle = 0; vehicle <= PlayerSelection::kLastVehicle; ++vehicle) {
        if (product != VehicleProduct(vehicle)) continue;
        if (PlayerSelection* s = shop.get()) s->GrantVehicle(vehicle);
        else log().Warning("InAppManager: shop is not set; " + product + " not handed out");
        return;
    }
    if (product == ProductId("allVehicles")) {
        Hide(allVehiclesOffer);
        if (PlayerSelection* s = shop.get()) s->GrantAllVehicles();
        else log().Warning("InAppManager: shop is not set; " + product + " not handed out");
    } else if (product == ProductId("allLevels")) {
        Hide(allLevelsOffer);
        // Stored before LevelStatus runs, because that refresh reads this flag to open all levels.
        // With levelSelection unset the flag is still kept, and the next refresh picks it up.
        engine().prefs().SetInt(PrefKeys::InAppAllLevels, 1);
        engine().prefs().Save();
        if (LevelSelectionHandler* levels = levelSelection.get()) levels->LevelStatus();
    } else if (product == ProductId("removeAds")) {
        // Hidden ahead of the "No_Ads" check, so a repeated restore still removes the offer before
        // it returns.
        Hide(noAdsOffer);
        // Restored every time the menu starts: the banner is hidden once.
        if (engine().prefs().GetInt(PrefKeys::No_Ads) == 1) return;
        // RemoveAds sets "No_Ads" to 1, which ends the next restore early. With mainMenu unset the
        // flag is not set here, so a later restore tries again.
        if (MainMenueHandler* menu = mainMenu.get()) menu->RemoveAds();
        else log().Warning("InAppManager: mainMenu is not set; " + product + " not handed out");
        engine().prefs().Save();  // paid for: kept at once, like every level
    } else {
        log().Warning("InAppManager: " + product + " is none of the game's products; ignored");
    }
}

FURROW_REGISTER(InAppManager, [](auto& t) {
    t.Field("shop", &InAppManager::shop);
    t.Field("levelSelection", &InAppManager::levelSelection);
    t.Field("mainMenu", &InAppManager::mainMenu);
    t.Field("allVehiclesOffer", &InAppManager::allVehiclesOffer);
    t.Field("allLevelsOffer", &InAppManager::allLevelsOffer);
    t.Field("noAdsOffer", &InAppManager::noAdsOffer);
    t.Method("BuyVehicle", &InAppManager::BuyVehicle);
    t.Method("BuyAllVehicles", &InAppManager::BuyAllVehicles);
    t.Method("BuyAllLevels", &InAppManager::BuyAllLevels);
    t.Method("BuyRemoveAds", &InAppManager::BuyRemoveAds);
});

}  // namespace furrow
