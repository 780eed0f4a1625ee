#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class CarController;
class Collider;
class Engine;
class MobileButtonPanel;
class MobileDriveButton;
class Text;

// The tank of one drivable machine: drains while the machine is driven with
// the gas control held, faster with speed; an empty tank holds the machine
// still and opens the session's fuel dialog. Fuel stations (tag "Fuel") top it
// up slowly for a fee; the paid refill adds a fixed amount at once.
class FuelSystem : public Component {
    FURROW_COMPONENT(FuelSystem)

public:
    // The first FuelSystem that started in this run, or null.
    static FuelSystem* instance(Engine& engine);

    float startFuel = 0;  // current fuel
    float maxFuel = 100;
    float fuelConsumptionRate = 0;  // last drain rate, fuel per second
    float maxFuelConsRate = 2;
    // What a vehicle with fuel is held to: the farm's 25 km/h, unless the
    // vehicle's own handling (a road car, a bus) sets another.
    float topSpeedWithFuel = kTopSpeedWithFuel;
    Ref<Text> fuelIndicatorTxt;
    Ref<MobileDriveButton> carController;  // the scene's gas control
    Ref<CarController> MainController;     // the machine this tank feeds
    bool filled = false;                   // topped up at a station since the tank last ran dry

    static constexpr float kSpeedPerFuelUnit = 40;  // km/h per fuel unit per second
    static constexpr float kStationRate = 5;        // fuel per second at a station
    static constexpr int kStationCharge = 1000;     // coins per station top-up
    static constexpr float kTopSpeedWithFuel = 25;  // km/h
    static constexpr int kPaidRefillPrice = 2000;   // coins
    static constexpr float kPaidRefillAmount = 50;

    // Refreshes the read-out and applies the empty-tank rule.
    void UpdateUI();
    void ReduceFuel();
    // The paid refill of the fuel dialog: sold when "Coins" covers the price
    // and the tank is not full, otherwise the session's not-enough-money
    // notice shows. True when fuel was sold.
    bool PaidRefill();
    // The machine this tank feeds is the one being driven.
    bool driven() const;

    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;

private:
    Ref<MobileButtonPanel> panel_;  // the scene's drive controls, found at start
    double refilledAtStep_ = -1;    // the fixed step that last refilled at a station
};

}  // namespace furrow
