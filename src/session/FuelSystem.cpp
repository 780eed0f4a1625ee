/*
 * Keeps one machine's fuel level and turns it into a speed limit. Driving, stations and the paid
 * refill change startFuel and then call UpdateUI, which writes the read-out, stops an empty tank
 * at zero and sets the car's maxspeed, so a change to the fuel reaches the car only through that
 * call. Start must run first, because it looks up the panel, gas control and car that the other
 * methods read.
 */
#include "session/FuelSystem.h"

#include "core/Balance.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "platform/vehicles/MobileDriveButton.h"
#include "session/GamePlayHandlerNew.h"
#include "session/SessionTags.h"

#include <algorithm>

namespace furrow {

namespace {

// The panel's gas control, else the first gas control of the scene.
MobileDriveButton* FindGasControl(Engine& engine, const MobileButtonPanel* panel) {
    if (panel != nullptr)
        if (MobileDriveButton* gas = panel->Button(DriveControl::Gas)) return gas;
    for (MobileDriveButton* button : engine.FindObjectsOfType<MobileDriveButton>())
        if (button->control == DriveControl::Gas) return button;
    return nullptr;
}

// Coins go through the session so its counter shows the change.
void ChargeCoins(Engine& engine, int amount) {
    if (GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine)) {
        session->AddCoins(-amount);
        return;
    }
    // With no session there is no counter to refresh, so the stored balance is changed directly.
    Balance::AddTo(engine.prefs(), PrefKeys::Coins, -amount);
}

// `which` is a pointer to member, so one helper can open any of the session's dialogs; one the
// scene leaves unset is skipped without a log line.
void ShowSessionObject(Engine& engine, Ref<GameObject> GamePlayHandlerNew::*which) {
    GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
    if (session == nullptr) {
        engine.log().Info("FuelSystem: no level session to show its dialog");
        return;
    }
    if (GameObject* object = (session->*which).get()) object->SetActive(true);
}
}  // namespace

FuelSystem* FuelSystem::instance(Engine& engine) { return InstanceOf<FuelSystem>(engine); }

bool FuelSystem::driven() const {
    const CarController* car = MainController.get();
    if (car == nullptr || !car->canControl) return false;
    const MobileButtonPanel* panel = panel_.get();
    // With a panel in the scene, canControl is not enough: the panel must also steer this very
    // car, so the shared gas control does not drain other machines.
    return panel == nullptr || panel->Steers(*car);
}

void FuelSystem::Start() {
    auto& slot = engine().Service<InstanceSlot<FuelSystem>>();
    if (!slot.instance) slot.instance = this;
    panel_ = MobileButtonPanel::Find(engine());
    // References set by the scene are kept and only empty ones are looked up. The panel is found
    // first because the gas control search starts from it.
    if (!carController) carController = FindGasControl(engine(), panel_.get());
    if (!MainController) MainController = gameObject().GetComponent<CarController>();
    if (startFuel > maxFuel) startFuel = maxFuel;
    UpdateUI();
}

void FuelSystem::Update() {
    const MobileDriveButton* gas = carController.get();
    // driven() is false for a null MainController, so the dereference below depends on this test.
    if (gas == nullptr || !gas->pressed() || !driven()) return;
    // At 40 km/h the tank loses 1 unit per second; with the default cap of 2, anything above 80
    // km/h costs no more.
    fuelConsumptionRate = std::min(maxFuelConsRate, MainController->speed() / kSpeedPerFuelUnit);
    startFuel -= time().deltaTime * fuelConsumptionRate;
    UpdateUI();
}

// Drains at the rate Update last stored, without checking the gas control or who is driving.
void FuelSystem::ReduceFuel() {
    startFuel -= time().deltaTime * fuelConsumptionRate;
    UpdateUI();
}

void FuelSystem::OnTriggerStay(Collider& other) {
    if (filled || !other.gameObject().CompareTag(SessionTags::Fuel)) return;
    // Every collider of the vehicle inside the station reports the stay: the
    // tank takes one step's fuel per physics step, however many there are.
    if (refilledAtStep_ == time().fixedTime) return;
    refilledAtStep_ = time().fixedTime;
    if (startFuel < maxFuel) startFuel += time().fixedDeltaTime * kStationRate;
    // A tank that was already exactly full is neither charged nor marked.
    if (startFuel > maxFuel) {
        // Only a step that overshoots gets here: with a step of 0.02 s, 99.95 becomes 100.05, is
        // cut to 100 and charged. From then on `filled` turns stations away until UpdateUI sees an
        // empty tank.
        startFuel = maxFuel;
        ChargeCoins(engine(), kStationCharge);
        filled = true;
    }
    UpdateUI();
}

bool FuelSystem::PaidRefill() {
    const bool sold = engine().prefs().GetInt(PrefKeys::Coins, 1) >= kPaidRefillPrice && startFuel < maxFuel;
    if (sold) {
        // The price is the same when the tank takes less: at 70 of 100, only 30 of the 50 units
        // fit.
        startFuel = std::min(startFuel + kPaidRefillAmount, maxFuel);
        ChargeCoins(engine(), kPaidRefillPrice);
    } else {
        ShowSessionObject(engine(), &GamePlayHandlerNew::NotEnoughMoney);
    }
    UpdateUI();
    return sold;
}

void FuelSystem::UpdateUI() {
    Text* label = fuelIndicatorTxt.get();
    if (label != nullptr) {
        if (label->enabled()) label->SetText(std::to_string(long(Mathf::Round(startFuel))) + " %");
        else label->SetEnabled(true);
    }
    CarController* car = MainController.get();
    // A drain step can end below zero, so the level is reset before anything else reads it.
    // Clearing `filled` lets a station serve this tank again, and the early return keeps the last
    // line from giving the car its speed back.
    if (startFuel <= 0) {
        startFuel = 0;
        if (label != nullptr) label->SetText("0 %");
        if (car != nullptr) car->maxspeed = 0;
        filled = false;
        // A parked machine with an empty tank leaves the dialog to the one being driven.
        if (driven()) ShowSessionObject(engine(), &GamePlayHandlerNew::FuelDialogue);
        return;
    }
    // Runs on each call with fuel left, which is how a refill frees a car that an empty tank had
    // stopped.
    if (car != nullptr) car->maxspeed = topSpeedWithFuel;
}

FURROW_REGISTER(FuelSystem, [](auto& t) {
    t.ReadOnly("instance", [](const FuelSystem& f) { return Ref<FuelSystem>(FuelSystem::instance(f.engine())); });
    t.Field("startFuel", &FuelSystem::startFuel);
    t.Field("maxFuel", &FuelSystem::maxFuel);
    t.Field("topSpeedWithFuel", &FuelSystem::topSpeedWithFuel);
    t.Field("fuelConsumptionRate", &FuelSystem::fuelConsumptionRate);
    t.Field("maxFuelConsRate", &FuelSystem::maxFuelConsRate);
    t.Field("fuelIndicatorTxt", &FuelSystem::fuelIndicatorTxt);
    t.Field("carController", &FuelSystem::carController);
    t.Field("MainController", &FuelSystem::MainController);
    t.Field("filled", &FuelSystem::filled);
    t.Method("UpdateUI", &FuelSystem::UpdateUI);
    t.Method("ReduceFuel", &FuelSystem::ReduceFuel);
    t.Method("PaidRefill", &FuelSystem::PaidRefill);
});

}  // namespace furrow
