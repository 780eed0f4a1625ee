#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <string>
#include <vector>

namespace furrow {

class Image;
class Text;

// The vehicle shop: four vehicles, browsed by sliding them in and out,
// bought with "Coins" and remembered in the owned-vehicle flags ("Owned").
// The browsed vehicle is the one the next gameplay scene spawns.
class PlayerSelection : public Component {
    FURROW_COMPONENT(PlayerSelection)

public:
    static constexpr int kLastVehicle = 3;
    static constexpr float kSlideSeconds = 0.75f;
    static constexpr float kCameraCatchUp = 0.25f;  // of the way per second, once at start
    static constexpr float kNotEnoughBalanceSeconds = 1;

    std::vector<Ref<GameObject>> _Player;  // the vehicles, by vehicle index
    Ref<GameObject> cam;
    int currentMaterial = 0;  // the browsed vehicle
    Ref<GameObject> PlayButton;
    std::vector<int> UnicornPrice;  // by vehicle index
    Ref<Text> PriceText;
    // Owned flags by vehicle index (1 owned, 0 not); scene data until the
    // profile holds a saved array.
    std::vector<int> isBuy;
    Ref<GameObject> OutLeft, Inner, OutRight;  // display positions
    Ref<Image> Bar1, Bar2, Bar3, Bar4;         // the vehicle stats panel
    Ref<GameObject> BuyPanel;
    Ref<GameObject> UnsufficientBalance;
    std::string Zoom;  // clip played on this object's audio source when browsing
    Ref<Text> CoinsTxt;
    Ref<GameObject> InApp1, InApp2, InApp3;  // store buttons of vehicles 1 to 3
    std::vector<std::string> vehicleNames;   // by vehicle index, shown in NameText
    Ref<Text> NameText;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Next();
    void Previous();
    void SetValue(int index);
    void CharacterToBuy(int index);
    void BuyPlayer();
    void NotEnoughBalance();
    void PurchaseCar();
    void PurchaseAllCars();
    void SpecsPannelShow();

    // What the store hands out once it reports a purchase completed or
    // restored: PurchaseCar when that vehicle is the one browsed (or
    // PurchaseAllCars), else the flag is set and saved. Owned ones stay as they are.
    void GrantVehicle(int index);
    void GrantAllVehicles();

private:
    bool Owned(int index) const;
    // The saved owned flags replace the scene's, once: at Start, or earlier
    // when the store hands out a vehicle before the shop was first opened.
    void LoadOwned();
    // Puts the vehicles before the browsed one on the left and those after it
    // on the right, so browsing brings the next one in from its side.
    void SnapToSlots(bool browsedToo);
    void SaveOwned();
    void Slide(int vehicle, const Ref<GameObject>& slot, const char* slotName);
    void Browse(int step, const Ref<GameObject>& outSlot, const char* outSlotName);
    void StoreBrowsed(int index);
    void ShowName();
    // 0 hides all three store buttons, else InApp1 to InApp3 alone.
    void ShowStoreButton(int shown);

    bool loaded_ = false;
    bool started_ = false;
    int lastOwned_ = 0;  // the last owned vehicle browsed: what leaving the shop spawns
};

}  // namespace furrow
