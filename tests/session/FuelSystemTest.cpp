/*
 * Burns, refills and sells fuel in a small level and checks the tank, the label, the coins and the
 * car's top speed together. FuelLevel builds on the session scene and adds a panel with a gas
 * button; tests then add machines and stations, run time with RunFor, and read startFuel, which
 * holds the current level as well as the starting one. Coins live in the prefs under "Coins". A
 * machine burns fuel while gas is pressed, it moves and the controls steer it, so most tests set
 * up speed and gas separately.
 */
#include "SessionFixture.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "session/FuelSystem.h"

#include <deque>
#include <gtest/gtest.h>

namespace furrow::test {
namespace {

struct Machine {
    GameObject* object = nullptr;
    CarController* car = nullptr;
    Rigidbody* body = nullptr;
    FuelSystem* fuel = nullptr;
    Text* label = nullptr;
};

// A level with a session, the on-screen controls and machines that carry a
// tank. Machines built with `cruise` keep whatever speed they are given.
struct FuelLevel : SessionScene {
    FuelLevel() {
        Build();
        Engine::ConstructionScope scope(engine);
        panel = engine.CreateObject("Controls").AddComponent<MobileButtonPanel>();
        gas = engine.CreateObject("Gas").AddComponent<MobileDriveButton>();
        panel->gasButton = gas;
    }
    Machine& AddMachine(float startFuel, bool cruise = true) {
        Engine::ConstructionScope scope(engine);
        // A deque keeps references to its elements valid when more are added at the end, so tests
        // can hold one Machine while adding another.
        Machine& m = machines.emplace_back();
        m.object = &engine.CreateObject("Machine" + std::to_string(machines.size()));
        m.object->SetTag("Player");
        m.body = m.object->AddComponent<Rigidbody>();
        m.body->SetUseGravity(false);
        m.object->AddComponent<BoxCollider>();
        m.car = m.object->AddComponent<CarController>();
        // With both rates at zero, holding gas burns fuel without changing the speed, which keeps
        // the expected drain easy to work out.
        if (cruise) m.car->acceleration = m.car->rollingDeceleration = 0;
        m.fuel = m.object->AddComponent<FuelSystem>();
        m.fuel->startFuel = startFuel;
        m.label = engine.CreateObject("FuelLabel").AddComponent<Text>();
        m.fuel->fuelIndicatorTxt = m.label;
        return m;
    }
    void AddStation(const Machine& at) {
        Engine::ConstructionScope scope(engine);
        GameObject& station = engine.CreateObject("Station");
        station.SetTag("Fuel");
        // Placed on top of the machine, so the two colliders overlap from the first step.
        station.transform().SetPosition(at.object->transform().position());
        station.AddComponent<BoxCollider>()->SetTrigger(true);
    }
    // Converts km/h to m/s and replaces the whole velocity: 20 km/h becomes about 5.56 m/s along
    // the machine's forward direction.
    void Cruise(Machine& m, float kmh) { m.body->SetVelocity(m.object->transform().forward() * (kmh / 3.6f)); }

    MobileButtonPanel* panel = nullptr;
    MobileDriveButton* gas = nullptr;
    std::deque<Machine> machines;
};

struct FuelScene : FuelLevel, ::testing::Test {};

TEST_F(FuelScene, AnOverfullStartIsClampedToTheTank) {
    Machine& m = AddMachine(150);
    RunFor(0.02);
    EXPECT_EQ(m.fuel->startFuel, 100);
    EXPECT_EQ(m.label->text(), "100 %");
    EXPECT_EQ(m.car->maxspeed, 25);
    EXPECT_EQ(FuelSystem::instance(engine), m.fuel);
}

TEST_F(FuelScene, DrivingAtTwentyBurnsHalfAUnitPerSecondOfGameTime) {
    Machine& m = AddMachine(50);
    Cruise(m, 20);
    RunFor(0.1);
    EXPECT_EQ(m.fuel->startFuel, 50);  // no gas, no drain
    engine.SetTimeScale(0.5f);
    gas->Press();
    // Two seconds at half speed are one second of game time, so half a unit burns. Counting real
    // time would burn a whole one.
    RunFor(2);
    EXPECT_NEAR(m.car->speed(), 20, 1e-3);
    EXPECT_NEAR(m.fuel->fuelConsumptionRate, 0.5, 1e-4);
    EXPECT_NEAR(m.fuel->startFuel, 49.5, 0.01);
    // The label rounds to the nearest percent; cutting off the fraction of a reading just below 50
    // would show 49.
    EXPECT_EQ(m.label->text(), "50 %");
}

TEST_F(FuelScene, TheDrainIsCappedAndNothingBurnsStandingStill) {
    Machine& m = AddMachine(50);
    // Below the rate of 0.5 that 20 km/h would otherwise give, so the cap decides the drain.
    m.fuel->maxFuelConsRate = 0.25f;
    gas->Press();
    // Gas is held, but the machine has no acceleration and stays at rest, so nothing may burn.
    RunFor(1);
    EXPECT_EQ(m.fuel->startFuel, 50);
    Cruise(m, 20);
    RunFor(1);
    EXPECT_NEAR(m.fuel->startFuel, 49.75, 0.01);
}

TEST_F(FuelScene, AStationTopsUpOnceAndChargesOnce) {
    prefs().SetInt("Coins", 1500);
    Machine& m = AddMachine(99);
    AddStation(m);
    // The station gives about 5 units per second, so the one missing unit is in within this half
    // second, and 1000 coins are taken for it.
    RunFor(0.5);
    EXPECT_EQ(m.fuel->startFuel, 100);
    EXPECT_TRUE(m.fuel->filled);
    EXPECT_EQ(prefs().GetInt("Coins"), 500);
    EXPECT_EQ(session->coinsText->text(), "500");
    // Topped up: the station is ignored until the tank runs dry.
    m.fuel->startFuel = 60;
    RunFor(1);
    EXPECT_EQ(m.fuel->startFuel, 60);
    EXPECT_EQ(prefs().GetInt("Coins"), 500);
    m.fuel->startFuel = 0;
    // Called by hand because the tank was emptied by hand. Updating the display of an empty tank
    // also clears `filled`, which lets the station serve the machine again.
    m.fuel->UpdateUI();
    EXPECT_FALSE(m.fuel->filled);
    RunFor(1);
    EXPECT_NEAR(m.fuel->startFuel, 5, 0.15);
}

// A tractor whose cab, body and implement colliders all stand in the
// station refuels as fast as one with a single collider.
TEST_F(FuelScene, AVehicleWithSeveralCollidersInAStationRefuelsOncePerStep) {
    Machine& m = AddMachine(50);
    for (const char* part : {"Cab", "Hitch"}) {
        Engine::ConstructionScope scope(engine);
        GameObject& child = engine.CreateObject(part, &m.object->transform());
        child.AddComponent<BoxCollider>();
    }
    AddStation(m);
    RunFor(1);
    // Three colliders touch the station. Counting each of them would add 15 units instead of 5 and
    // end near 65.
    EXPECT_NEAR(m.fuel->startFuel, 55, 0.15);
}

TEST_F(FuelScene, AFullTankAtAStationIsNeitherChargedNorMarked) {
    Machine& m = AddMachine(100);
    AddStation(m);
    RunFor(1);
    EXPECT_FALSE(m.fuel->filled);
    // Even a charge of zero would have written the key, so its absence shows the coins were not
    // touched.
    EXPECT_FALSE(prefs().HasKey("Coins"));
}

TEST_F(FuelScene, AnEmptyTankStopsTheMachineAndOpensTheFuelDialog) {
    // Built without `cruise`, because this machine has to pull away by itself and use up its last
    // fuel.
    Machine& m = AddMachine(0.05f, false);
    gas->Press();
    RunFor(1);
    EXPECT_EQ(m.fuel->startFuel, 0);
    EXPECT_EQ(m.label->text(), "0 %");
    EXPECT_EQ(m.car->maxspeed, 0);
    EXPECT_EQ(m.car->speed(), 0);
    EXPECT_TRUE(Shown(session->FuelDialogue));
    // Paid for: the machine may move again.
    prefs().SetInt("Coins", 2000);
    EXPECT_TRUE(m.fuel->PaidRefill());
    EXPECT_EQ(m.car->maxspeed, 25);
    // Gas has been held since the start, so restoring the top speed is enough to get the machine
    // moving.
    RunFor(1);
    EXPECT_GT(m.car->speed(), 5);
}

TEST_F(FuelScene, AParkedMachineWithAnEmptyTankLeavesTheDialogAlone) {
    Machine& driven = AddMachine(80);
    Machine& parked = AddMachine(0);
    // The empty tank still takes the parked machine's top speed away, but the dialog concerns the
    // machine being driven.
    parked.car->canControl = false;
    panel->controlledCars = {driven.car};
    RunFor(0.1);
    Cruise(driven, 20);
    gas->Press();
    RunFor(1);
    EXPECT_LT(driven.fuel->startFuel, 80);
    EXPECT_FALSE(Shown(session->FuelDialogue));
    EXPECT_EQ(parked.car->maxspeed, 0);
}

TEST_F(FuelScene, OnlyTheMachineTheControlsSteerBurnsFuel) {
    Machine& driven = AddMachine(80);
    Machine& other = AddMachine(80);
    panel->controlledCars = {driven.car};
    RunFor(0.1);
    Cruise(driven, 20);
    // Both machines move at the same speed with gas pressed, so the panel's list is the one thing
    // that tells them apart.
    Cruise(other, 20);
    gas->Press();
    RunFor(1);
    EXPECT_LT(driven.fuel->startFuel, 80);
    EXPECT_EQ(other.fuel->startFuel, 80);
}

struct RefillCase {
    const char* name;
    int coins;  // -1: no "Coins" key
    float fuel;
    bool sold;
    float fuelAfter;
    int coinsAfter;  // -1: still no key
};

TEST_F(FuelScene, APaidRefillSellsFiftyForTwoThousandWhenTheCoinsCoverIt) {
    const RefillCase cases[] = {
        {"enough coins", 2000, 30, true, 80, 0},       {"overflow is kept to the tank", 2000, 70, true, 100, 0},
        {"one coin short", 1999, 30, false, 30, 1999}, {"no coins key", -1, 30, false, 30, -1},
        {"full tank", 5000, 100, false, 100, 5000},
    };
    for (const RefillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new level for each case, so coins, dialogs and tanks do not leak from one row to the
        // next.
        FuelLevel scene;
        if (c.coins >= 0) scene.prefs().SetInt("Coins", c.coins);
        Machine& m = scene.AddMachine(c.fuel);
        scene.RunFor(0.02);
        EXPECT_EQ(m.fuel->PaidRefill(), c.sold);
        EXPECT_EQ(m.fuel->startFuel, c.fuelAfter);
        // The default of -1 tells a missing key from a stored zero, so a refused sale must not
        // create the key.
        EXPECT_EQ(scene.prefs().GetInt("Coins", -1), c.coinsAfter);
        // The same dialog appears for each refusal, including the full tank with 5000 coins in
        // hand.
        EXPECT_EQ(scene.Shown(scene.session->NotEnoughMoney), !c.sold);
    }
}

TEST_F(FuelScene, AfterATopUpToFullALaterPaidRefillIsStillSold) {
    prefs().SetInt("Coins", 4000);
    Machine& m = AddMachine(70);
    RunFor(0.02);
    EXPECT_TRUE(m.fuel->PaidRefill());
    // The first refill took the tank from 70 to 100. Lowering it by hand checks that having been
    // full does not block a second sale: 10 + 50 = 60, and 4000 coins are spent.
    m.fuel->startFuel = 10;
    EXPECT_TRUE(m.fuel->PaidRefill());
    EXPECT_EQ(m.fuel->startFuel, 60);
    EXPECT_EQ(prefs().GetInt("Coins"), 0);
    EXPECT_FALSE(Shown(session->NotEnoughMoney));
}

TEST_F(FuelScene, AHiddenLabelIsShownAgainAndTakesTheNextReading) {
    Machine& m = AddMachine(73.4f);
    m.label->SetEnabled(false);
    m.label->SetText("old");
    RunFor(0.02);
    EXPECT_TRUE(m.label->enabled());
    // Running the level switches the label back on but leaves its text, since the fuel has not
    // changed. The new reading comes with the next UpdateUI.
    EXPECT_EQ(m.label->text(), "old");
    m.fuel->UpdateUI();
    EXPECT_EQ(m.label->text(), "73 %");
}

}  // namespace
}  // namespace furrow::test
