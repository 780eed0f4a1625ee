/*
 * Runs the vehicle shop around two pieces of state: currentMaterial, the browsed vehicle, and
 * isBuy, the owned flags. Browsing slides one vehicle out and another in, stores the new index in
 * the profile and refreshes the price, name, bars and store buttons. Coin purchases and store
 * grants both set flags in isBuy and save the whole array. lastOwned_ follows along so that
 * leaving the shop can put an owned vehicle back in the profile. The saved flags must be loaded
 * before a grant changes them, so the grant methods load them first, as Start does.
 */
#include "menus/PlayerSelection.h"

#include "core/Balance.h"
#include "core/VehicleBars.h"
#include "core/_DataManager.h"
#include "menus/CashText.h"
#include "menus/InArray.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/MissingReference.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <array>

namespace furrow {

namespace {

constexpr const char* kOwnedText = "Owned";

// The store button each vehicle shows: 0 none, else InApp1 to InApp3.
constexpr std::array<int, 4> kStoreButtons = {0, 1, 2, 3};
// SpecsPannelShow checks its index against the bars table alone and then uses it on both arrays,
// so a vehicle added to just one of them has to stop the build.
static_assert(kStoreButtons.size() == kShopVehicleBars.size());

}  // namespace

void PlayerSelection::LoadOwned() {
    if (loaded_) return;
    // Set even when no profile is found: the scene's flags then stand, and later calls do not try
    // again.
    loaded_ = true;
    _DataManager* profile = _DataManager::For(*this, "the shop's saved vehicles");
    if (profile == nullptr) return;
    const std::vector<bool> saved = profile->currentPlayer();
    // An empty array means there are no saved flags, so the scene's stay. Otherwise the saved
    // array replaces the flags and their count, with true stored as 1 and false as 0.
    if (!saved.empty()) isBuy.assign(saved.begin(), saved.end());
}

void PlayerSelection::Start() {
    if (_DataManager* profile = _DataManager::For(*this, "the vehicle the shop spawns")) profile->SetCurrentCarNo(0);
    LoadOwned();
    // Lets OnEnable and OnDisable act from now on; before this point the owned flags may not be
    // loaded and the vehicles are not yet placed.
    started_ = true;
    if (Owned(currentMaterial)) {
        lastOwned_ = currentMaterial;
        if (Text* price = PriceText.get()) price->SetText(kOwnedText);
        SetShown(*this, BuyPanel, false, "BuyPanel");
    }
    // The browsed vehicle is left where it is, because the slide that follows brings it to Inner.
    SnapToSlots(false);
    Slide(currentMaterial, Inner, "Inner");
    ShowName();
    // The camera takes a single step towards the vehicle and does not follow it: with a deltaTime
    // of 0.02 the step is 0.02 * 0.25 = 0.005 of the distance. Clamp01 caps the fraction at 1, so
    // a very long frame cannot carry it past the vehicle.
    GameObject* camera = cam.get();
    if (camera != nullptr && InArray(*this, currentMaterial, _Player.size(), "_Player"))
        if (GameObject* vehicle = _Player[std::size_t(currentMaterial)].get())
            camera->transform().SetPosition(Vector3::Lerp(camera->transform().position(),
                                                          vehicle->transform().position(),
                                                          Mathf::Clamp01(time().deltaTime * kCameraCatchUp)));
    SpecsPannelShow();
}

// A slide cut short by leaving the shop would leave two vehicles half in view.
void PlayerSelection::OnEnable() {
    if (started_) SnapToSlots(true);
}

// A vehicle the player does not own is never driven: leaving the shop while
// one is browsed spawns the last owned one instead.
void PlayerSelection::OnDisable() {
    if (!started_ || Owned(currentMaterial)) return;
    _DataManager* profile = _DataManager::Instance(engine());
    if (profile == nullptr) return;  // the run is ending
    profile->SetCurrentCarNo(lastOwned_);
    log().Info("car pref Selected : " + std::to_string(profile->CurrentCarNo()));
}

void PlayerSelection::SnapToSlots(bool browsedToo) {
    for (int i = 0; i < int(_Player.size()); ++i) {
        if (i == currentMaterial && !browsedToo) continue;
        GameObject* vehicle = _Player[std::size_t(i)].get();
        // With vehicle 1 of four browsed, 0 goes to OutLeft, 2 and 3 go to OutRight, and 1 goes to
        // Inner if browsedToo is set.
        GameObject* slot = (i == currentMaterial ? Inner : i < currentMaterial ? OutLeft : OutRight).get();
        if (vehicle != nullptr && slot != nullptr) vehicle->transform().SetPosition(slot->transform().position());
    }
}

void PlayerSelection::Update() {
    // The balance is written again on each update, so purchases need not refresh the label
    // themselves.
    Text* coins = CoinsTxt.get();
    _DataManager* profile = _DataManager::Instance(engine());
    if (coins != nullptr && profile != nullptr) coins->SetText(std::to_string(profile->Coins()));
}

void PlayerSelection::Next() {
    // Browsing stops at the ends and does not wrap round; this also keeps Browse from stepping
    // past the last vehicle.
    if (currentMaterial == kLastVehicle) return;
    Browse(+1, OutLeft, "OutLeft");
}

void PlayerSelection::Previous() {
    if (currentMaterial == 0) return;
    Browse(-1, OutRight, "OutRight");
}

void PlayerSelection::Browse(int step, const Ref<GameObject>& outSlot, const char* outSlotName) {
    // The old vehicle has to be sent out before currentMaterial changes, since afterwards the
    // index names the one coming in. Next from 1 sends 1 to OutLeft and brings 2 to Inner.
    Slide(currentMaterial, outSlot, outSlotName);
    currentMaterial += step;
    if (AudioSource* audio = gameObject().GetComponent<AudioSource>()) audio->PlayOneShot(Zoom);
    Slide(currentMaterial, Inner, "Inner");
    CharacterToBuy(currentMaterial);
    StoreBrowsed(currentMaterial);
    ShowName();
    // For a vehicle not owned, CharacterToBuy leaves the store buttons alone, so this call is what
    // swaps the previous vehicle's button for the right one.
    SpecsPannelShow();
}

void PlayerSelection::SetValue(int index) {
    // Checked before anything moves, so a bad index leaves the browsed vehicle and the profile as
    // they were.
    if (!InArray(*this, index, _Player.size(), "_Player")) return;
    for (int i = 0; i < int(_Player.size()); ++i) {
        if (i == index) Slide(i, Inner, "Inner");
        else Slide(i, OutLeft, "OutLeft");
    }
    currentMaterial = index;
    CharacterToBuy(index);
    StoreBrowsed(index);
    ShowName();
}

void PlayerSelection::ShowName() {
    Text* name = NameText.get();
    if (name == nullptr) return;
    // An index without a name clears the label, so the previous vehicle's name does not stay on
    // screen.
    const bool known = currentMaterial >= 0 && std::size_t(currentMaterial) < vehicleNames.size();
    name->SetText(known ? vehicleNames[std::size_t(currentMaterial)] : std::string());
}

// Even a vehicle not owned yet is what the next gameplay scene spawns.
void PlayerSelection::StoreBrowsed(int index) {
    _DataManager* profile = _DataManager::For(*this, "storing the browsed vehicle");
    if (profile == nullptr) return;
    profile->SetCurrentCarNo(index);
    log().Info("car pref Selected : " + std::to_string(profile->CurrentCarNo()));
    // After browsing an owned 1 and then an unowned 2, lastOwned_ is still 1, and that is what
    // OnDisable stores.
    if (Owned(index)) lastOwned_ = index;
}

void PlayerSelection::CharacterToBuy(int index) {
    if (!InArray(*this, index, isBuy.size(), "isBuy")) return;
    if (isBuy[std::size_t(index)] != 0) {
        SetShown(*this, PlayButton, true, "PlayButton");
        if (Text* price = PriceText.get()) price->SetText(kOwnedText);
        SetShown(*this, BuyPanel, false, "BuyPanel");
        // PurchaseAllCars calls this for each index in turn; only the browsed vehicle may decide
        // what the store buttons show.
        if (index == currentMaterial) ShowStoreButton(0);
        return;
    }
    SetShown(*this, PlayButton, false, "PlayButton");
    // The price shown is the browsed vehicle's.
    if (InArray(*this, currentMaterial, UnicornPrice.size(), "UnicornPrice"))
        if (Text* price = PriceText.get())
            price->SetText(
                CashText::Currency(UnicornPrice[std::size_t(currentMaterial)], engine().Service<Settings>()));
    SetShown(*this, BuyPanel, true, "BuyPanel");
}

void PlayerSelection::BuyPlayer() {
    const int vehicle = currentMaterial;
    if (!InArray(*this, vehicle, isBuy.size(), "isBuy") || Owned(vehicle)) return;
    if (!InArray(*this, vehicle, UnicornPrice.size(), "UnicornPrice")) return;
    _DataManager* profile = _DataManager::For(*this, "buying a vehicle");
    if (profile == nullptr) return;
    const int price = UnicornPrice[std::size_t(vehicle)];
    // A balance equal to the price is enough: 500 coins buy a vehicle priced at 500.
    if (profile->Coins() < price) {
        SetShown(*this, UnsufficientBalance, true, "UnsufficientBalance");
        // The notice takes itself down again after kNotEnoughBalanceSeconds, so no button is
        // needed to close it.
        Invoke("NotEnoughBalance", kNotEnoughBalanceSeconds, [this] { NotEnoughBalance(); });
        return;
    }
    // The checks that can refuse the purchase all come before this point, so no early return can
    // leave the vehicle granted and the coins unspent.
    isBuy[std::size_t(vehicle)] = 1;
    SaveOwned();
    profile->SetCoins(Balance::Add(profile->Coins(), -price));
    log().Info("Owned By User");
    lastOwned_ = vehicle;
    // Runs after the flag is set, so it takes the owned branch: play button on, buy panel and
    // store buttons off.
    CharacterToBuy(vehicle);
}

void PlayerSelection::NotEnoughBalance() { SetShown(*this, UnsufficientBalance, false, "UnsufficientBalance"); }

// Marks the browsed vehicle as owned without charging coins. GrantVehicle comes here when the
// granted vehicle is the one on show, because the panels then need refreshing as well.
void PlayerSelection::PurchaseCar() {
    if (!InArray(*this, currentMaterial, isBuy.size(), "isBuy")) return;
    isBuy[std::size_t(currentMaterial)] = 1;
    lastOwned_ = currentMaterial;
    CharacterToBuy(currentMaterial);
    SaveOwned();
}

void PlayerSelection::GrantVehicle(int index) {
    // Without this, a grant made before Start would save the scene's flags plus the new one over
    // the stored array, and vehicles bought in earlier runs would be lost.
    LoadOwned();
    if (!InArray(*this, index, isBuy.size(), "isBuy") || Owned(index)) return;
    if (index == currentMaterial) return PurchaseCar();
    isBuy[std::size_t(index)] = 1;
    SaveOwned();
}

void PlayerSelection::GrantAllVehicles() {
    LoadOwned();
    // A repeated restore stops here without saving again. So does an empty isBuy, for which all_of
    // is true.
    if (std::all_of(isBuy.begin(), isBuy.end(), [](int owned) { return owned != 0; })) return;
    PurchaseAllCars();
}

// Saved too, so that the purchase outlives this run.
void PlayerSelection::PurchaseAllCars() {
    for (int i = 0; i < int(isBuy.size()); ++i) {
        isBuy[std::size_t(i)] = 1;
        CharacterToBuy(i);
    }
    // The loop has marked each entry of isBuy, so this test fails only if the browsed index lies
    // outside the array.
    if (Owned(currentMaterial)) lastOwned_ = currentMaterial;
    SaveOwned();
}

void PlayerSelection::SpecsPannelShow() {
    if (currentMaterial < 0 || currentMaterial >= int(kShopVehicleBars.size())) return;
    const std::size_t index = std::size_t(currentMaterial);
    const std::array<float, 4> fills = kShopVehicleBars[index].fills();
    const std::array<Image*, 4> bars = {Bar1.get(), Bar2.get(), Bar3.get(), Bar4.get()};
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i] != nullptr) bars[i]->SetFillAmount(fills[i]);
    // A vehicle owned already is not offered in the store again.
    ShowStoreButton(Owned(currentMaterial) ? 0 : kStoreButtons[index]);
}

void PlayerSelection::ShowStoreButton(int shown) {
    const std::array<GameObject*, 3> storeButtons = {InApp1.get(), InApp2.get(), InApp3.get()};
    // Buttons count from 1 and the array from 0: with shown at 2, only i = 1 matches, so InApp2
    // alone is active.
    for (std::size_t i = 0; i < storeButtons.size(); ++i)
        if (storeButtons[i] != nullptr) storeButtons[i]->SetActive(shown == int(i) + 1);
}

// An index out of range counts as not owned and is not logged, so callers can ask without a range
// check of their own.
bool PlayerSelection::Owned(int index) const {
    return index >= 0 && std::size_t(index) < isBuy.size() && isBuy[std::size_t(index)] != 0;
}

void PlayerSelection::SaveOwned() {
    _DataManager* profile = _DataManager::For(*this, "saving the owned vehicles");
    if (profile == nullptr) return;
    // Saved as booleans, so any non-zero flag comes back as 1 when loaded.
    profile->SetCurrentPlayer(std::vector<bool>(isBuy.begin(), isBuy.end()));
}

void PlayerSelection::Slide(int vehicle, const Ref<GameObject>& slot, const char* slotName) {
    if (!InArray(*this, vehicle, _Player.size(), "_Player")) return;
    GameObject* moved = _Player[std::size_t(vehicle)].get();
    GameObject* place = slot.get();
    if (moved == nullptr || place == nullptr) {
        log().Warning(std::string("PlayerSelection: vehicle ") + std::to_string(vehicle) + " or " + slotName +
                      " is not set; not moved");
        return;
    }
    // The target is the slot's position as read now, and the vehicle arrives kSlideSeconds later,
    // after this call has returned. That is why OnEnable has to put vehicles in place after an
    // interrupted slide.
    Tween::Move(moved->transform(), place->transform().position(), kSlideSeconds);
}

// currentMaterial and isBuy are registered too, so scene data can choose the vehicle the shop
// opens on and the flags that hold until a saved array replaces them.
FURROW_REGISTER(PlayerSelection, [](auto& t) {
    t.Field("_Player", &PlayerSelection::_Player);
    t.Field("cam", &PlayerSelection::cam);
    t.Field("currentMaterial", &PlayerSelection::currentMaterial);
    t.Field("PlayButton", &PlayerSelection::PlayButton);
    t.Field("UnicornPrice", &PlayerSelection::UnicornPrice);
    t.Field("PriceText", &PlayerSelection::PriceText);
    t.Field("isBuy", &PlayerSelection::isBuy);
    t.Field("OutLeft", &PlayerSelection::OutLeft);
    t.Field("Inner", &PlayerSelection::Inner);
    t.Field("OutRight", &PlayerSelection::OutRight);
    t.Field("Bar1", &PlayerSelection::Bar1);
    t.Field("Bar2", &PlayerSelection::Bar2);
    t.Field("Bar3", &PlayerSelection::Bar3);
    t.Field("Bar4", &PlayerSelection::Bar4);
    t.Field("BuyPanel", &PlayerSelection::BuyPanel);
    t.Field("UnsufficientBalance", &PlayerSelection::UnsufficientBalance);
    t.Field("Zoom", &PlayerSelection::Zoom);
    t.Field("CoinsTxt", &PlayerSelection::CoinsTxt);
    t.Field("InApp1", &PlayerSelection::InApp1);
    t.Field("InApp2", &PlayerSelection::InApp2);
    t.Field("InApp3", &PlayerSelection::InApp3);
    t.Field("vehicleNames", &PlayerSelection::vehicleNames);
    t.Field("NameText", &PlayerSelection::NameText);
    t.Method("Next", &PlayerSelection::Next);
    t.Method("Previous", &PlayerSelection::Previous);
    t.Method("SetValue", &PlayerSelection::SetValue);
    t.Method("CharacterToBuy", &PlayerSelection::CharacterToBuy);
    t.Method("BuyPlayer", &PlayerSelection::BuyPlayer);
    t.Method("NotEnoughBalance", &PlayerSelection::NotEnoughBalance);
    t.Method("PurchaseCar", &PlayerSelection::PurchaseCar);
    t.Method("PurchaseAllCars", &PlayerSelection::PurchaseAllCars);
    t.Method("SpecsPannelShow", &PlayerSelection::SpecsPannelShow);
    t.Method("GrantVehicle", &PlayerSelection::GrantVehicle);
    t.Method("GrantAllVehicles", &PlayerSelection::GrantAllVehicles);
});

}  // namespace furrow
