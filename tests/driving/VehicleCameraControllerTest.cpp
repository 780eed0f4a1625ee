/*
 * Exercises the farm camera controller: which machine is driven, how fuel and coins are traded for
 * it, and where the view stands in follow, orbit and fixed mode. The fixture supplies a session,
 * its money notice, a radar and the controller; AddMachine lists machines on that controller. The
 * first selection comes about a fifth of a second after the start, so tests list their machines
 * first and let that time pass before they rely on a driven one. Tests that compare several setups
 * build an Engine per case, so that coins, levels and machines do not carry over.
 */
#include "core/SceneTestSupport.h"
#include "driving/VehicleCameraController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/engine/ui/Text.h"
#include "platform/minimap/RadarMinimap.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicles/CameraMount.h"
#include "platform/vehicles/CameraSetting.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "session/FuelSystem.h"
#include "session/GamePlayHandlerNew.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

// Points on a face count as inside, so a view that just touches a volume is reported as having
// entered it.
bool Contains(const Bounds& b, const Vector3& p) {
    return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y && p.z >= b.min.z && p.z <= b.max.z;
}

// A farm level: the session with its not-enough-money notice, a radar, the
// farm camera and machines that each carry what the camera switches.
struct FarmCamera : ::testing::Test {
    FarmCamera() {
        engine.log().SetEcho(false);
        session = engine.CreateObject("Session").AddComponent<GamePlayHandlerNew>();
        notice = &engine.CreateObject("NotEnoughMoney");
        notice->SetActive(false);
        session->NotEnoughMoney = notice;
        radar = engine.CreateObject("Radar").AddComponent<RadarMinimap>();
        farm = engine.CreateObject("FarmCamera").AddComponent<VehicleCameraController>();
    }
    // Gives machine n values of its own, so a test can tell whose framing the camera took. Machine
    // 1, for example, stands at x = 10 with height 5, distance 9 and view ratio 0.5.
    GameObject& AddMachine(float fuel = 50) {
        const int n = int(machines.size());
        GameObject& machine = engine.CreateObject("Machine" + std::to_string(n));
        machine.transform().SetPosition({float(n) * 10, 0, 0});
        // The scene has no ground, so with gravity a machine would drop away from the place the
        // tests measure from.
        machine.AddComponent<Rigidbody>()->SetUseGravity(false);
        machine.AddComponent<CarController>();
        auto* tank = machine.AddComponent<FuelSystem>();
        tank->startFuel = fuel;
        tank->fuelIndicatorTxt = engine.CreateObject("FuelLabel", &machine.transform()).AddComponent<Text>();
        auto* framing = machine.AddComponent<CameraSetting>();
        framing->Height = 4 + float(n);
        framing->Distance = 8 + float(n);
        framing->viewHeightRatio = 0.25f * float(n + 1);
        farm->Machines.emplace_back(&machine);
        machines.push_back(&machine);
        return machine;
    }
    void AddFleet(int count) {
        for (int i = 0; i < count; ++i) AddMachine();
    }
    // Machines in an engine of a test's own, with what the camera switches and
    // nothing more, listed on `camera`.
    static std::vector<GameObject*> BareFleet(Engine& e, VehicleCameraController& camera, int count) {
        std::vector<GameObject*> fleet;
        for (int i = 0; i < count; ++i) {
            GameObject& machine = e.CreateObject("Machine" + std::to_string(i));
            machine.AddComponent<Rigidbody>()->SetUseGravity(false);
            machine.AddComponent<CarController>();
            machine.AddComponent<FuelSystem>();
            machine.AddComponent<CameraSetting>();
            // Listed in the same order as in the returned vector, because the tests use the
            // controller's counter as an index into it.
            camera.Machines.emplace_back(&machine);
            fleet.push_back(&machine);
        }
        return fleet;
    }
    void Frames(int n) { HeadlessClock(engine).RunFrames(n); }
    // Controlled and Parked each need both switches in their own position. A machine with only one
    // of them changed is neither, so a half-finished switch fails both checks.
    static bool Controlled(const GameObject& machine) {
        return machine.GetComponent<CarController>()->canControl && !machine.GetComponent<Rigidbody>()->isKinematic();
    }
    static bool Parked(const GameObject& machine) {
        return !machine.GetComponent<CarController>()->canControl && machine.GetComponent<Rigidbody>()->isKinematic();
    }
    static GameObject& Label(const GameObject& machine) {
        return machine.GetComponent<FuelSystem>()->fuelIndicatorTxt->gameObject();
    }
    FuelSystem& Tank(int machine) { return *machines[std::size_t(machine)]->GetComponent<FuelSystem>(); }
    // Holds the key for one frame and runs another after the release, so that a second call counts
    // as a new press. Two frames pass in all.
    void PressKey(KeyCode key) {
        engine.input().Press(key);
        Frames(1);
        engine.input().Release(key);
        Frames(1);
    }

    Engine engine;
    GamePlayHandlerNew* session = nullptr;
    GameObject* notice = nullptr;
    RadarMinimap* radar = nullptr;
    VehicleCameraController* farm = nullptr;
    std::vector<GameObject*> machines;
};

// A tractor nobody drives, the only machine the camera follows.
GameObject& FollowedTractor(Engine& engine, VehicleCameraController& camera) {
    GameObject& machine = engine.CreateObject("Tractor");
    machine.AddComponent<Rigidbody>()->SetKinematic(true);
    machine.AddComponent<CarController>()->canControl = false;
    machine.AddComponent<FuelSystem>();
    machine.AddComponent<CameraSetting>();
    // Assigning replaces the whole list, which makes the tractor machine 0 and so the one the
    // first selection picks.
    camera.Machines = {&machine};
    return machine;
}

TEST_F(FarmCamera, TheFirstControllerIsTheInstance) {
    auto* second = engine.CreateObject("SecondCamera").AddComponent<VehicleCameraController>();
    EXPECT_EQ(VehicleCameraController::instance(engine), farm);
    // The second controller does not move up when the first one goes: the instance is null
    // afterwards, although another controller is still in the scene.
    engine.Destroy(farm->gameObject());
    Frames(1);
    EXPECT_EQ(VehicleCameraController::instance(engine), nullptr);
    EXPECT_NE(second, nullptr);
}

TEST_F(FarmCamera, AFifthOfASecondInMachineZeroIsDrivenAndTheOthersStandParked) {
    AddFleet(4);
    // The two runs enclose the moment of selection: nothing is driven after 0.15 s, and machine 0
    // is after 0.25 s.
    RunSeconds(engine, 0.15);
    EXPECT_FALSE(farm->CurrentVehicle);
    RunSeconds(engine, 0.1);
    EXPECT_EQ(farm->CurrentVehicle.get(), machines[0]);
    EXPECT_EQ(farm->target.get(), machines[0]);
    EXPECT_TRUE(Controlled(*machines[0]));
    EXPECT_TRUE(Label(*machines[0]).activeSelf());
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(Parked(*machines[std::size_t(i)])) << i;
        EXPECT_FALSE(Label(*machines[std::size_t(i)]).activeSelf()) << i;
    }
    // These are the values AddMachine gave machine 0: 4 + 0, 8 + 0 and 0.25 * 1.
    EXPECT_EQ(farm->smoothFollowSettings.height, 4);
    EXPECT_EQ(farm->smoothFollowSettings.distance, 8);
    EXPECT_EQ(farm->smoothFollowSettings.viewHeightRatio, 0.25f);
    EXPECT_EQ(radar->player.get(), machines[0]);
}

// The switch button, pressed again and again, for fleets of several sizes.
TEST_F(FarmCamera, TheSwitchButtonCyclesOverAtMostFourMachines) {
    struct Case {
        int machines;
        std::vector<int> counters;  // after each press
    };
    // With two machines the counter goes back to 0 after 1, and with one it stays at 0. With six
    // it goes back after 3, so machines 4 and 5 are not reached by the button.
    for (const Case& c : {Case{4, {1, 2, 3, 0}}, Case{2, {1, 0, 1}}, Case{6, {1, 2, 3, 0, 1}}, Case{1, {0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.machines) + " machines");
        Engine fresh;
        fresh.log().SetEcho(false);
        auto* camera = fresh.CreateObject("FarmCamera").AddComponent<VehicleCameraController>();
        GameObject& drive = fresh.CreateObject("DriveControls");
        auto* panel = drive.AddComponent<MobileButtonPanel>();
        const std::vector<GameObject*> fleet = BareFleet(fresh, *camera, c.machines);
        // The panel needs an entry to begin with, because the camera exchanges the front one at a
        // switch and leaves an empty list as it is.
        panel->controlledCars.emplace_back(fleet[0]->GetComponent<CarController>());
        RunSeconds(fresh, 0.3);
        for (const int expected : c.counters) {
            camera->counterController();
            EXPECT_EQ(camera->counter, expected);
            EXPECT_EQ(camera->CurrentVehicle.get(), fleet[std::size_t(expected)]);
            EXPECT_EQ(panel->controlledCars.front().get(), fleet[std::size_t(expected)]->GetComponent<CarController>());
            // Checks the whole fleet after each press, so a machine that keeps its controls after
            // being switched away from is caught.
            for (int i = 0; i < c.machines; ++i)
                EXPECT_EQ(Controlled(*fleet[std::size_t(i)]), i == expected) << "machine " << i;
        }
    }
}

TEST_F(FarmCamera, InLevelTwoTheHarvesterStaysParkedAtItsSpotEvenWhenSelected) {
    // Level 1 is the counterpart: with the same fleet and the same spot, the machine has to be
    // drivable and stay away from the spot.
    for (const int level : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Engine fresh;
        fresh.log().SetEcho(false);
        // Stored before the controller is added, so the level is in place whenever it is looked
        // up.
        fresh.prefs().SetInt("CurrentLevel", level);
        auto* camera = fresh.CreateObject("FarmCamera").AddComponent<VehicleCameraController>();
        GameObject& spot = fresh.CreateObject("HarvesterSpot");
        spot.transform().SetPositionAndRotation({50, 0, 60}, Quaternion::Euler(0, 90, 0));
        camera->harvesterPosInLevel2 = &spot;
        const std::vector<GameObject*> fleet = BareFleet(fresh, *camera, 4);
        // The machine at index 1 is the one treated as the harvester; a single press takes the
        // counter from 0 to it.
        GameObject& harvester = *fleet[1];
        RunSeconds(fresh, 0.3);
        camera->counterController();
        EXPECT_EQ(camera->CurrentVehicle.get(), &harvester);
        EXPECT_EQ(Parked(harvester), level == 2);
        EXPECT_EQ(Controlled(harvester), level != 2);
        EXPECT_EQ(Vector3::Distance(harvester.transform().position(), {50, 0, 60}) < 1e-4f, level == 2);
        // Looked at again a second later, so that a harvester put on its spot but left free to
        // move would show.
        RunSeconds(fresh, 1);
        EXPECT_EQ(Vector3::Distance(harvester.transform().position(), {50, 0, 60}) < 1e-4f, level == 2);
    }
}

TEST_F(FarmCamera, AMachineWithoutItsPartsStopsTheSelectionThere) {
    AddFleet(4);
    GameObject& broken = engine.CreateObject("Broken");
    broken.AddComponent<Rigidbody>();
    broken.AddComponent<CarController>();
    // This one has no fuel system and no camera setting. The selection works in list order, so
    // machines 0 and 1 are already switched when it stops here, and machine 3 keeps the canControl
    // value it was created with.
    farm->Machines[2] = &broken;
    RunSeconds(engine, 0.3);
    EXPECT_TRUE(Controlled(*machines[0]));
    EXPECT_TRUE(Parked(*machines[1]));
    EXPECT_TRUE(machines[3]->GetComponent<CarController>()->canControl);  // never reached
    EXPECT_TRUE(
        engine.log().Contains("VehicleCameraController: machine 2 lacks a rigid body, car controller, fuel "
                              "system or camera setting; the selection stops there"));
}

TEST_F(FarmCamera, NoMachinesMeansNoSelectionAndALogLine) {
    RunSeconds(engine, 0.3);
    // With an empty list there is no next machine to count to, so a press has to leave the counter
    // at 0.
    farm->counterController();
    EXPECT_EQ(farm->counter, 0);
    EXPECT_FALSE(farm->CurrentVehicle);
    EXPECT_TRUE(engine.log().Contains("VehicleCameraController: there is no machine 0 among the 0 Machines"));
}

TEST_F(FarmCamera, DriveControlsWithNoListedCarsAreLeftAsTheyAre) {
    AddFleet(4);
    auto* panel = engine.CreateObject("DriveControls").AddComponent<MobileButtonPanel>();
    RunSeconds(engine, 0.3);
    // The missing car entry holds up only the panel's part; the switch from machine 0 to machine 1
    // still goes through.
    farm->counterController();
    EXPECT_TRUE(panel->controlledCars.empty());
    EXPECT_TRUE(Controlled(*machines[1]));
    EXPECT_TRUE(engine.log().Contains(
        "VehicleCameraController: the drive controls list no controlled cars; they are left as they are"));
}

TEST_F(FarmCamera, RefillSellsFiftyForTwoThousandCoinsAndOnlyOneThatFillsTheTank) {
    struct Case {
        int coins;
        float fuel;
        float fuelAfter;
        int coinsAfter;
        bool notice;
        bool filled;
    };
    // A sale adds 50 to the tank. 30 + 50 = 80 leaves isfilled down, and so does 50 + 50 = 100; 70
    // + 50 = 120 is cut to 100 and raises it. The notice appears when a sale is refused, whether
    // for lack of coins or because the tank is full.
    const std::vector<Case> cases = {
        {1999, 30, 30, 1999, true, false},  // too few coins
        {2000, 30, 80, 0, false, false},
        {2000, 50, 100, 0, false, false},  // exactly full is not more than full
        {2000, 70, 100, 0, false, true},
        {5000, 90, 100, 3000, false, true},   // 140 is stored as 100 and still costs 2000
        {5000, 100, 100, 5000, true, false},  // a full tank is not sold fuel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, tank at " + std::to_string(c.fuel));
        Engine fresh;
        fresh.log().SetEcho(false);
        fresh.prefs().SetInt("Coins", c.coins);
        auto* level = fresh.CreateObject("Session").AddComponent<GamePlayHandlerNew>();
        GameObject& notEnough = fresh.CreateObject("NotEnoughMoney");
        notEnough.SetActive(false);
        level->NotEnoughMoney = &notEnough;
        auto* camera = fresh.CreateObject("FarmCamera").AddComponent<VehicleCameraController>();
        GameObject& machine = fresh.CreateObject("Tractor");
        machine.AddComponent<Rigidbody>()->SetUseGravity(false);
        machine.AddComponent<CarController>();
        auto* tank = machine.AddComponent<FuelSystem>();
        tank->startFuel = c.fuel;
        tank->fuelIndicatorTxt = fresh.CreateObject("FuelLabel", &machine.transform()).AddComponent<Text>();
        machine.AddComponent<CameraSetting>();
        camera->Machines = {&machine};
        // The purchase goes to the driven machine, so the first selection has to be over before
        // RefillFuel is called.
        RunSeconds(fresh, 0.3);

        camera->RefillFuel();
        EXPECT_EQ(tank->startFuel, c.fuelAfter);
        EXPECT_EQ(fresh.prefs().GetInt("Coins", 0), c.coinsAfter);
        EXPECT_EQ(notEnough.activeSelf(), c.notice);
        EXPECT_EQ(camera->isfilled, c.filled);
        // The label is expected to agree with the tank after a refusal as well, as in the first
        // case, where it reads "30 %".
        EXPECT_EQ(tank->fuelIndicatorTxt->text(), std::to_string(int(c.fuelAfter)) + " %");

        // Once a refill has filled the tank, the level sells no more, whatever the coins.
        notEnough.SetActive(false);
        fresh.prefs().SetInt("Coins", 9000);
        // With 9000 coins and a tank at 10, neither money nor a full tank can be the reason for a
        // refusal. The outcome depends on isfilled alone: 10 + 50 = 60 if it is down, still 10 if
        // it is up.
        tank->startFuel = 10;
        camera->RefillFuel();
        EXPECT_EQ(tank->startFuel, c.filled ? 10 : 60);
        EXPECT_EQ(notEnough.activeSelf(), c.filled);
    }
}

TEST_F(FarmCamera, ANeverSavedCoinCountBuysNoFuel) {
    AddMachine(30);
    RunSeconds(engine, 0.3);
    // No "Coins" value was stored, and that has to count as too few: the tank stays at 30 and the
    // notice comes up.
    farm->RefillFuel();
    EXPECT_EQ(Tank(0).startFuel, 30);
    EXPECT_TRUE(notice->activeSelf());
}

TEST_F(FarmCamera, TheVideoRewardPaysAThousandThroughTheRegisteredMethod) {
    AddMachine(0);
    engine.prefs().SetInt("Coins", 500);
    RunSeconds(engine, 0.3);
    // Called on the session and not on the camera, so the sum 500 + 1000 = 1500 shows that the
    // reward gets through from one to the other.
    session->CashReward();
    EXPECT_EQ(engine.prefs().GetInt("Coins", 0), 1500);
    EXPECT_EQ(Tank(0).fuelIndicatorTxt->text(), "0 %");
}

TEST_F(FarmCamera, CoinsAreNeitherPaidNorChargedWithoutADrivenMachineOrASession) {
    AddMachine(30);
    engine.prefs().SetInt("Coins", 5000);
    farm->buy_coins();  // before the selection: nothing is driven yet
    farm->RefillFuel();
    EXPECT_EQ(engine.prefs().GetInt("Coins", 0), 5000);
    EXPECT_TRUE(engine.log().Contains("VehicleCameraController: buy_coins without a driven machine; no coins change"));

    // From here on a machine is driven, so the session is the one thing lacking in the second
    // half.
    RunSeconds(engine, 0.3);
    engine.Destroy(session->gameObject());
    // The frame lets the destruction take effect before the calls that must find no session.
    Frames(1);
    farm->buy_coins();
    farm->RefillFuel();
    EXPECT_EQ(engine.prefs().GetInt("Coins", 0), 5000);
    EXPECT_EQ(Tank(0).startFuel, 30);
    EXPECT_TRUE(engine.log().Contains("VehicleCameraController: RefillFuel without a level session; no coins change"));
}

TEST_F(FarmCamera, TheCameraKeyCyclesThreeModesAndTheButtonTogglesFollowAndOrbit) {
    struct Case {
        int mode;
        int afterKey;
        int afterButton;
    };
    AddFleet(1);
    RunSeconds(engine, 0.3);
    // The key steps from 0 to 1 to 2 and back to 0. The button swaps 1 and 2 and leaves mode 0 as
    // it is.
    for (const Case c : {Case{0, 1, 0}, Case{1, 2, 2}, Case{2, 0, 1}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        farm->mode = c.mode;
        PressKey(KeyCode::C);
        EXPECT_EQ(farm->mode, c.afterKey);
        EXPECT_EQ(farm->m_prevMode, c.afterKey);
        // The key press has changed the mode, so the case's starting mode is restored before the
        // button is tried.
        farm->mode = c.mode;
        farm->Change_Camera();
        EXPECT_EQ(farm->mode, c.afterButton);
    }
}

TEST_F(FarmCamera, SmoothFollowSettlesBehindAndAboveAStandingMachine) {
    GameObject& machine = AddMachine();
    machine.transform().SetPosition({0, 0, 0});
    // Long enough for the smoothing to die away, which the tolerance of a millimetre below depends
    // on.
    RunSeconds(engine, 6);
    const Transform& camera = farm->transform();
    // Distance 8 behind, height 4 above, looking at a quarter of the height.
    EXPECT_NEAR(camera.position().x, 0, 1e-3);
    EXPECT_NEAR(camera.position().y, 4, 1e-3);
    EXPECT_NEAR(camera.position().z, -8, 1e-3);
    // The machine's height of 4 times its ratio of 0.25 puts the aimed-at point 1 m up. A dot
    // product above 0.99999 allows an error of about a quarter of a degree.
    const Vector3 look = (Vector3{0, 1, 0} - camera.position()).normalized();
    EXPECT_GT(Vector3::Dot(camera.forward(), look), 0.99999f);
}

TEST_F(FarmCamera, SmoothFollowTurnsTowardsWhereTheMachineGoesUnlessToldToKeepItsHeading) {
    for (const bool followVelocity : {true, false}) {
        SCOPED_TRACE(followVelocity ? "follows the velocity" : "keeps the heading");
        Engine fresh;
        fresh.log().SetEcho(false);
        auto* camera = fresh.CreateObject("FarmCamera").AddComponent<VehicleCameraController>();
        camera->smoothFollowSettings.followVelocity = followVelocity;
        GameObject& machine = FollowedTractor(fresh, *camera);
        HeadlessClock clock(fresh);
        // A third of a second, which takes the test past the first selection before the tractor
        // starts to slide.
        clock.RunFrames(20);
        for (int frame = 0; frame < 600; ++frame) {  // sliding east at 6 m/s, still facing north
            machine.transform().Translate({0.1f, 0, 0});
            clock.RunFrames(1);
        }
        const Vector3 offset = camera->transform().position() - machine.transform().position();
        if (followVelocity) {
            // East is a yaw of 90 degrees, so a view that follows the movement ends up west of the
            // tractor, at negative x. One that keeps the heading stays at angle 0 and south of it,
            // at negative z.
            EXPECT_NEAR(camera->m_smoothTargetAngle, 90, 0.5);
            EXPECT_LT(offset.x, -9);
        } else {
            EXPECT_EQ(camera->m_smoothTargetAngle, 0);
            EXPECT_LT(offset.z, -9);
        }
    }
}

// Driving off, the view falls a little behind the machine; once it stops the
// view catches up and settles at its distance again.
TEST_F(FarmCamera, SmoothFollowSettlesWithALittleLagBehindTheMachine) {
    Engine fresh;
    fresh.log().SetEcho(false);
    auto* camera = fresh.CreateObject("FarmCamera").AddComponent<VehicleCameraController>();
    GameObject& machine = FollowedTractor(fresh, *camera);
    HeadlessClock clock(fresh);
    clock.RunFrames(120);
    // Measured along z alone, because the tractor moves straight north.
    const auto behind = [&] { return machine.transform().position().z - camera->transform().position().z; };
    // The resting distance is measured and not written as a number, since this tractor keeps its
    // CameraSetting's default framing.
    const float atRest = behind();
    for (int frame = 0; frame < 120; ++frame) {  // north at 6 m/s
        machine.transform().Translate({0, 0, 0.1f});
        clock.RunFrames(1);
    }
    EXPECT_GT(behind(), atRest + 0.5f) << "trails further while the machine drives";
    EXPECT_LT(behind(), atRest + 1.5f) << "but only a little";
    clock.RunFrames(120);
    EXPECT_NEAR(behind(), atRest, 0.05f) << "settles where it stood";
}

TEST_F(FarmCamera, AWallBehindTheMachineBringsTheViewInFrontOfItUntilItIsGone) {
    AddMachine().transform().SetPosition({0, 0, 0});
    GameObject& wall = engine.CreateObject("BarnWall");  // 6 m high, 5.75 m to 6.25 m behind
    wall.transform().SetPosition({0, 3, -6});
    wall.transform().SetLocalScale({10, 6, 0.5f});
    // The wall has a renderer and no collider, while the parked machine in the next test has a
    // collider and no renderer. Either kind has to keep the view out.
    wall.AddComponent<MeshRenderer>();
    RunSeconds(engine, 6);
    const Transform& camera = farm->transform();
    // The wall's near face is at z = -5.75, so the view must be in front of -5.45, leaving 0.3 m
    // of clearance, yet not come closer to the machine than z = -4.5.
    EXPECT_GT(camera.position().z, -5.75f + 0.3f);
    EXPECT_LT(camera.position().z, -4.5f);
    // The shortened view still aims at the point 1 m up the machine; coming nearer must not change
    // what it looks at.
    const Vector3 look = (Vector3{0, 1, 0} - camera.position()).normalized();
    EXPECT_GT(Vector3::Dot(camera.forward(), look), 0.9999f);

    farm->mode = VehicleCameraController::OrbitMode;
    RunSeconds(engine, 1);
    EXPECT_GT(camera.position().z, -5.75f + 0.3f) << "the orbit too";

    farm->mode = VehicleCameraController::SmoothFollowMode;
    // Deactivating the wall is enough to free the way, and the view returns to 4 m up and 8 m
    // behind.
    wall.SetActive(false);
    RunSeconds(engine, 6);
    EXPECT_NEAR(camera.position().y, 4, 1e-2);
    EXPECT_NEAR(camera.position().z, -8, 1e-2);
}

TEST_F(FarmCamera, AMachineParkedRightBehindIsLookedDownOverNotEntered) {
    GameObject& driven = AddMachine();
    driven.transform().SetPosition({0, 0, 0});
    GameObject& body = engine.CreateObject("Body", &driven.transform());
    body.transform().SetLocalPosition({0, 1, 0});
    body.transform().SetLocalScale({2, 2, 4});
    body.AddComponent<MeshRenderer>();
    GameObject& parked = AddMachine();
    parked.transform().SetPosition({0, 0, -4.5f});
    auto* volume = parked.AddComponent<BoxCollider>();  // 1.5 m to 7.5 m behind, 5 m high: round the view's spot
    volume->SetSize({3, 5, 6});
    volume->SetCenter({0, 2.5f, 0});
    // The driven body reaches back to z = -2 and the parked volume forward to z = -1.5. They
    // overlap, so there is no gap between them for the view to come down into, and it has to rise
    // above both.
    RunSeconds(engine, 6);
    const Vector3 camera = farm->transform().position();
    EXPECT_FALSE(Contains(volume->bounds(), camera)) << camera.y << " " << camera.z;
    EXPECT_FALSE(Contains(Bounds::FromCenterExtents({0, 1, 0}, {1, 1, 2}), camera)) << "pulled into the driven one";
    EXPECT_GT(farm->transform().eulerAngles().x, 45) << "looks down over it, more steeply than its own 20 degrees";
}

TEST_F(FarmCamera, APausedFrameKeepsTheFollowCameraWhereItWas) {
    AddMachine();
    RunSeconds(engine, 2);
    const Vector3 before = farm->transform().position();
    engine.SetTimeScale(0);
    // The machine moves 5 m while no game time passes. A velocity worked out as distance over time
    // would be infinite or not a number here, and would then spoil the smoothed values in later
    // frames; the checks for finite numbers catch that.
    machines[0]->transform().Translate({3, 0, 4});  // moved by a script while paused
    Frames(3);
    EXPECT_TRUE(std::isfinite(farm->m_smoothVelocity.x));
    EXPECT_TRUE(std::isfinite(farm->m_smoothTargetAngle));
    EXPECT_TRUE(std::isfinite(farm->transform().position().x));
    engine.SetTimeScale(1);
    Frames(1);
    EXPECT_TRUE(std::isfinite(farm->transform().position().x));
    // The view has to move again in the first frame after the pause, so it was held and not stuck.
    EXPECT_NE(farm->transform().position(), before);
}

TEST_F(FarmCamera, OrbitKeepsItsAngleAndDistanceWithinTheirLimitsAndStaysAboveTheGround) {
    struct Case {
        float distance;
        float pointerY;
        float distanceAfter;
        float pitchAfter;
    };
    auto* framing = AddMachine().GetComponent<CameraSetting>();
    framing->Height = 8;
    framing->viewHeightRatio = 0.5f;
    RunSeconds(engine, 0.3);
    farm->mode = VehicleCameraController::OrbitMode;
    // Gives the orbit a frame to take over its starting view, before the cases put in their own
    // angle and distance.
    Frames(1);
    // The orbit turns around a point 4 m up the machine (half its 8 m
    // height), never looks up at it and looks down at least 5 degrees.
    const Vector3 centre = machines[0]->transform().position() + Vector3{0, 4, 0};
    // Distance 2 is raised to 5, 100 is cut to 50, and 20 is kept. A pointer move of -4 turns the
    // pitch from 0 to 10, which is 2.5 degrees a unit with the sign reversed; at that rate -100
    // and 100 go far past the limits and stop at 80 and 5.
    for (const Case c : {Case{2, -100, 5, 80}, Case{100, 100, 50, 5}, Case{20, -4, 20, 10}}) {
        SCOPED_TRACE("distance " + std::to_string(c.distance));
        // The pitch carries over from frame to frame, so it is reset to make the cases independent
        // of their order.
        farm->m_orbitY = 0;
        farm->orbitSettings.distance = c.distance;
        engine.input().SetAxis("Mouse Y", c.pointerY);
        Frames(1);
        // The axis keeps its value until it is set again; zeroing it limits the pointer move to
        // one frame.
        engine.input().SetAxis("Mouse Y", 0);
        RunSeconds(engine, 1.9);  // settled, and not yet drifting back
        EXPECT_EQ(farm->orbitSettings.distance, c.distanceAfter);
        EXPECT_EQ(farm->m_orbitY, c.pitchAfter);
        EXPECT_NEAR((farm->transform().position() - centre).magnitude(), c.distanceAfter, 0.05);
        EXPECT_NEAR(farm->transform().eulerAngles().x, Mathf::Repeat(c.pitchAfter, 360), 0.1);
        EXPECT_GE(farm->transform().position().y, 2 - 1e-3);
    }
}

TEST_F(FarmCamera, OrbitDriftsBackBehindTheMachineAfterAMomentWithoutInput) {
    AddMachine().transform().SetPosition({0, 0, 0});
    RunSeconds(engine, 0.3);
    PressKey(KeyCode::C);
    ASSERT_EQ(farm->mode, VehicleCameraController::OrbitMode);
    engine.input().SetAxis("Mouse X", 18);  // a quarter turn to the right
    Frames(1);
    engine.input().SetAxis("Mouse X", 0);
    // After 1.5 s without input the orbit still holds its turned view. The further 6 s below cover
    // both the start of the drift and the way back.
    RunSeconds(engine, 1.5);
    const Transform& camera = farm->transform();
    EXPECT_GT(camera.forward().x, 0.9f) << "looks across the machine from its left";
    RunSeconds(engine, 6);
    EXPECT_NEAR(camera.position().x, 0, 0.1);
    EXPECT_LT(camera.position().z, -7);
    // Back at the follow view's own pitch: 3 m down over 8 m.
    EXPECT_NEAR(farm->m_orbitY, std::atan2(3.0f, 8.0f) * Mathf::Rad2Deg, 0.1);
}

TEST_F(FarmCamera, EnteringTheOrbitStartsFromTheFollowViewWithoutAJump) {
    AddMachine();
    // The follow view has to be at rest first, so that movement measured afterwards comes from the
    // change of mode.
    RunSeconds(engine, 6);
    const Vector3 before = farm->transform().position();
    PressKey(KeyCode::C);
    EXPECT_LT(Vector3::Distance(farm->transform().position(), before), 0.3f);
}

TEST_F(FarmCamera, ASwitchedMachineIsShownFromBehindAtOnce) {
    AddFleet(2);
    machines[1]->transform().SetEulerAngles({0, 90, 0});  // machine 1 at x = 10 faces east
    RunSeconds(engine, 3);
    farm->counterController();
    // One frame is too short for a smoothed swing from machine 0, so the view has to jump to its
    // new place.
    Frames(1);
    // Machine 1 frames itself 9 m behind and 5 m above.
    const Vector3 camera = farm->transform().position();
    // Behind a machine that faces east means west of it: x = 10 - 9 = 1, with z unchanged at 0.
    EXPECT_NEAR(camera.x, 1, 0.1);
    EXPECT_NEAR(camera.y, 5, 0.1);
    EXPECT_NEAR(camera.z, 0, 0.1);
    EXPECT_GT(farm->transform().forward().x, 0.9f);
}

TEST_F(FarmCamera, OrbitStartsFromTheCamerasOwnSignedPitchAndYaw) {
    Engine fresh;
    fresh.log().SetEcho(false);
    GameObject& cameraObject = fresh.CreateObject("FarmCamera");
    // Turned before the component is added, because the orbit angles are checked without a frame
    // in between and so must be taken over when it is added.
    cameraObject.transform().SetEulerAngles({-10, 30, 0});  // looking a little up
    auto* camera = cameraObject.AddComponent<VehicleCameraController>();
    // The same pitch can also be written as 350 degrees; the orbit has to hold it as -10.
    EXPECT_NEAR(camera->m_orbitY, -10, 1e-3);
    EXPECT_NEAR(camera->m_orbitX, 30, 1e-3);
    EXPECT_EQ(camera->m_orbitDistance, 10);
}

TEST_F(FarmCamera, TheFixedViewTakesItsAnchorElseTheMachinesCabElseTheMachine) {
    GameObject& machine = AddMachine();
    machine.transform().SetPositionAndRotation({5, 1, 2}, Quaternion::Euler(0, 45, 0));
    farm->mode = VehicleCameraController::FixedMode;
    RunSeconds(engine, 0.3);
    // With no anchor and no camera mount, the view sits exactly on the machine's own position.
    EXPECT_EQ(farm->transform().position(), machine.transform().position());

    // The wheel mount is added first and must be passed over, so it is the kind of view and not
    // the order of the children that decides.
    GameObject& wheel = engine.CreateObject("WheelView", &machine.transform());
    wheel.AddComponent<CameraMount>()->view = CameraMount::View::Wheel;
    GameObject& cab = engine.CreateObject("CabView", &machine.transform());
    cab.transform().SetLocalPosition({0, 2, 0.5});
    cab.transform().SetLocalEulerAngles({8, 0, 0});
    cab.AddComponent<CameraMount>()->view = CameraMount::View::Hood;
    Frames(1);
    // The cab's offset lies in the machine's own space, so it has to be turned by the machine's 45
    // degrees before it is compared. The rotation checked next includes the cab's own tilt of 8
    // degrees.
    EXPECT_LT(Vector3::Distance(farm->transform().position(), machine.transform().TransformPoint({0, 2, 0.5})), 1e-4f);
    EXPECT_LT(Quaternion::Angle(farm->transform().rotation(), cab.transform().rotation()), 1e-3f);

    GameObject& anchor = engine.CreateObject("Anchor");
    anchor.transform().SetPositionAndRotation({-3, 12, 7}, Quaternion::Euler(30, 0, 0));
    // The cab mount is still there, so this shows that an anchor goes before it.
    farm->targetFixedPosition = &anchor;
    Frames(1);
    EXPECT_EQ(farm->transform().position(), (Vector3{-3, 12, 7}));
    EXPECT_LT(Quaternion::Angle(farm->transform().rotation(), anchor.transform().rotation()), 1e-3f);
}

}  // namespace
}  // namespace furrow::test
