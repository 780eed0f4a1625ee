#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/sdk/SdkEvent.h"

#include <optional>
#include <string>

namespace furrow {

class GameObject;
class LevelSelectionHandler;
class MainMenueHandler;
class PlayerSelection;
struct PurchaseUpdate;

// The menu's side of the in-app store: its buttons ask the store for a
// product (a vehicle, every vehicle, every level, no ads), and only what the
// store reports completed, or restores when the menu starts, is handed out:
// to the shop, to level selection ("InAppAllLevels"), to the main menu's
// remove-ads. The product ids are the settings "store.products".
class InAppManager : public Component {
    FURROW_COMPONENT(InAppManager)

public:
    static constexpr const char* kProducts = "store.products";

    Ref<PlayerSelection> shop;
    Ref<LevelSelectionHandler> levelSelection;
    Ref<MainMenueHandler> mainMenu;
    // The shop's whole-store offers, hidden once what they sell is owned.
    Ref<GameObject> allVehiclesOffer;
    Ref<GameObject> allLevelsOffer;
    Ref<GameObject> noAdsOffer;

    void Start() override;
    void OnDestroy() override;

    void BuyVehicle(int index);
    void BuyAllVehicles();
    void BuyAllLevels();
    void BuyRemoveAds();

private:
    void Buy(const std::string& product);
    void Heard(const PurchaseUpdate& update);
    void Grant(const std::string& product);
    std::string ProductId(const std::string& role) const;
    std::string VehicleProduct(int index) const;

    std::optional<SdkEvent<const PurchaseUpdate&>::Token> token_;
};

}  // namespace furrow
