/*
 * Steps through a row of four vehicles one at a time and stores the confirmed choice. Start reads
 * the balance and unlock flags from the preference store and shows vehicle 1; an arrow click then
 * moves vehicleNumber and has ShowAlone and ShowLockOf redraw the view. Update derives the arrows
 * and Select from vehicleNumber and from whether Lock is active, so the click handlers leave those
 * buttons alone. Two balances stay apart: addCash works on the stored UserCash, while CashReward
 * pays into the profile's coins.
 */
#include "menus/PlayerSelectionHandler.h"

#include "ads/MyAdsManager.h"
#include "core/Balance.h"
#include "core/PrefKeys.h"
#include "core/_DataManager.h"
#include "menus/CashText.h"
#include "menus/InArray.h"
#include "menus/LevelSelectionHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/MissingReference.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

namespace {
// An empty reference is skipped without a message, so Update can call this every frame for buttons
// that a scene leaves out.
void ShowIfSet(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.get()) target->SetActive(shown);
}
}  // namespace

void PlayerSelectionHandler::Start() {
    if (Text* price = buspriceText.get()) price->SetText("");
    // A time scale of 0 left by an earlier scene would hold scaled time still here.
    engine().SetTimeScale(1);
    // Must come before the first InPattern call below; it also replaces any value given through
    // the registered field.
    format = kCashFormat;
    PreferenceStore& prefs = engine().prefs();
    currentCash = prefs.GetInt(PrefKeys::UserCash, 0);
    // The pattern writes nothing for 0.
    if (Text* cash = userCash.get()) cash->SetText(currentCash == 0 ? "0" : CashText::InPattern(currentCash, format));
    vehicleNumber = 1;
    ShowAlone(1);
    // Read once here: ShowLockOf works from these copies and does not go back to the store.
    bus2Lock = prefs.GetInt(PrefKeys::Bus2UnLocked);
    bus3Lock = prefs.GetInt(PrefKeys::Bus3UnLocked);
    bus4Lock = prefs.GetInt(PrefKeys::Bus4UnLocked);
}

void PlayerSelectionHandler::Update() {
    if (vehicleNumber == 1) {
        // Vehicle 1 has nothing before it and is never locked, so both the step-back arrow and the
        // lock are hidden.
        ShowIfSet(rightButton, false);
        ShowIfSet(Lock, false);
    } else {
        ShowIfSet(rightButton, true);
    }
    ShowIfSet(leftButton, vehicleNumber != kVehicleCount);
    // Read after the branch above, which may just have hidden Lock. Select is shown only while
    // Lock is off; with no Lock object it stays shown.
    const GameObject* lock = Lock.get();
    ShowIfSet(Select, lock == nullptr || !lock->activeSelf());
}

void PlayerSelectionHandler::LeftButtonClicked() {
    if (vehicleNumber == kVehicleCount) {
        vehicleNumber = 1;  // the view stays where it is
        return;
    }
    if (vehicleNumber < 1 || vehicleNumber > kVehicleCount) return;
    // ShowAlone gets the target number before the step, ShowLockOf the number after it. From 2,
    // vehicle 3 is shown, vehicleNumber becomes 3, and bus3Lock with Bus3Price decides the lock
    // and label.
    ShowAlone(vehicleNumber + 1);
    ++vehicleNumber;
    ShowLockOf(vehicleNumber);
}

void PlayerSelectionHandler::RightButtonClicked() {
    if (vehicleNumber == 1) {
        vehicleNumber = kVehicleCount;  // the view stays where it is
        return;
    }
    if (vehicleNumber < 1 || vehicleNumber > kVehicleCount) return;
    ShowAlone(vehicleNumber - 1);
    --vehicleNumber;
    ShowLockOf(vehicleNumber);
}

void PlayerSelectionHandler::ShowAlone(int vehicle) {
    // Checked before anything is hidden, so a refused index leaves the current view as it was.
    // Vehicle 3 is entry 2.
    if (!InArray(*this, vehicle - 1, vehicles.size(), "vehicles")) return;
    for (const Ref<GameObject>& each : vehicles) ShowIfSet(each, false);
    SetShown(*this, vehicles[std::size_t(vehicle - 1)], true, "vehicles");
}

void PlayerSelectionHandler::ShowLockOf(int vehicle) {
    // Vehicle 1 matches none of the cases and keeps unlocked at 1, which gives no lock and an
    // empty price. For the others any flag but 1 counts as locked, including the 0 the fields
    // start with.
    int unlocked = 1, price = 0;
    if (vehicle == 2) unlocked = bus2Lock, price = Bus2Price;
    if (vehicle == 3) unlocked = bus3Lock, price = Bus3Price;
    if (vehicle == 4) unlocked = bus4Lock, price = Bus4Price;
    SetShown(*this, Lock, unlocked != 1, "Lock");
    if (Text* text = buspriceText.get())
        text->SetText(unlocked == 1 ? "" : CashText::InPattern(price, format) + " Coins");
}

void PlayerSelectionHandler::SelectButtonClicked() {
    PreferenceStore& prefs = engine().prefs();
    prefs.SetInt(PrefKeys::SelectedPlayer, vehicleNumber);
    SelectedVehicle = prefs.GetInt(PrefKeys::SelectedPlayer);
    // The choice is stored before LevelStatus is called. The find looks at active objects only, so
    // a level screen that is switched off ends in the warning.
    if (LevelSelectionHandler* levels = engine().FindObjectOfType<LevelSelectionHandler>()) levels->LevelStatus();
    else log().Warning("PlayerSelectionHandler: no level selection in the scene to refresh");
}

// Bound to buttons whose own bindings do the work.
void PlayerSelectionHandler::UnlockButtonClicked() {}
void PlayerSelectionHandler::BackButtonClicked() {}

void PlayerSelectionHandler::VideoButtonClicked() {
    // The shop asks the primary manager itself, so the networks' priority applies.
    if (MyAdsManager* ads = MyAdsManager::Instance(engine()))
        ads->ShowRewardedVideo(AdCallback(*this, [this] { CashReward(); }));
    else log().Warning("Ads Instance Not Found !");
}

// The menus have no gameplay camera to pay through: the profile is credited.
void PlayerSelectionHandler::CashReward() {
    if (_DataManager* profile = _DataManager::For(*this, "the video reward"))
        profile->SetCoins(Balance::Add(profile->Coins(), kVideoReward));
}

void PlayerSelectionHandler::addCash() {
    PreferenceStore& prefs = engine().prefs();
    const int cash = Balance::AddTo(prefs, PrefKeys::UserCash, kCashStep, currentCash);
    if (Text* text = userCash.get()) text->SetText(CashText::InPattern(cash, format));
}

// Each registered name is text of its own, so renaming a member in C++ does not rename it here.
FURROW_REGISTER(PlayerSelectionHandler, [](auto& t) {
    t.Field("vehicleNumber", &PlayerSelectionHandler::vehicleNumber);
    t.Field("SelectedVehicle", &PlayerSelectionHandler::SelectedVehicle);
    t.Field("bus2Lock", &PlayerSelectionHandler::bus2Lock);
    t.Field("bus3Lock", &PlayerSelectionHandler::bus3Lock);
    t.Field("bus4Lock", &PlayerSelectionHandler::bus4Lock);
    t.Field("vehicles", &PlayerSelectionHandler::vehicles);
    t.Field("Lock", &PlayerSelectionHandler::Lock);
    t.Field("Select", &PlayerSelectionHandler::Select);
    t.Field("rightButton", &PlayerSelectionHandler::rightButton);
    t.Field("leftButton", &PlayerSelectionHandler::leftButton);
    t.Field("format", &PlayerSelectionHandler::format);
    t.Field("Bus2Price", &PlayerSelectionHandler::Bus2Price);
    t.Field("Bus3Price", &PlayerSelectionHandler::Bus3Price);
    t.Field("Bus4Price", &PlayerSelectionHandler::Bus4Price);
    t.Field("buspriceText", &PlayerSelectionHandler::buspriceText);
    t.Field("userCash", &PlayerSelectionHandler::userCash);
    t.Field("currentCash", &PlayerSelectionHandler::currentCash);
    t.Method("LeftButtonClicked", &PlayerSelectionHandler::LeftButtonClicked);
    t.Method("RightButtonClicked", &PlayerSelectionHandler::RightButtonClicked);
    t.Method("SelectButtonClicked", &PlayerSelectionHandler::SelectButtonClicked);
    t.Method("UnlockButtonClicked", &PlayerSelectionHandler::UnlockButtonClicked);
    t.Method("BackButtonClicked", &PlayerSelectionHandler::BackButtonClicked);
    t.Method("VideoButtonClicked", &PlayerSelectionHandler::VideoButtonClicked);
    t.Method("CashReward", &PlayerSelectionHandler::CashReward);
    t.Method("addCash", &PlayerSelectionHandler::addCash);
});

}  // namespace furrow
