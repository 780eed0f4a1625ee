/*
 * Checks which car DrivenCar picks out of a tractor and a harvester. Without a panel the choice
 * falls to the first car that takes input; with one, the panel's choice decides, even if that
 * leaves no car.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/DrivenCar.h"
#include "platform/vehicles/MobileButtonPanel.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

struct DrivenCarTest : ::testing::Test {
    DrivenCarTest() {
        engine.log().SetEcho(false);
        Engine::ConstructionScope scope(engine);
        tractor = AddCar("Tractor");
        harvester = AddCar("Harvester");
    }
    CarController* AddCar(const std::string& name) {
        GameObject& o = engine.CreateObject(name);
        o.AddComponent<Rigidbody>()->SetUseGravity(false);
        return o.AddComponent<CarController>();
    }
    MobileButtonPanel& AddPanel() {
        Engine::ConstructionScope scope(engine);
        return *engine.CreateObject("Controls").AddComponent<MobileButtonPanel>();
    }

    Engine engine;
    CarController* tractor = nullptr;
    CarController* harvester = nullptr;
};

TEST_F(DrivenCarTest, TheFirstCarTakingInputWhenNoControlsSayOtherwise) {
    // Both cars qualify here, and the tractor wins because it was created first. Clearing
    // canControl or deactivating the object takes a car out of the running.
    EXPECT_EQ(DrivenCar(engine), tractor);
    tractor->canControl = false;
    EXPECT_EQ(DrivenCar(engine), harvester);
    harvester->gameObject().SetActive(false);
    EXPECT_EQ(DrivenCar(engine), nullptr);
}

TEST_F(DrivenCarTest, TheDriveControlsPickTheCarTheySteer) {
    AddPanel().SetControlledCar(*harvester);
    EXPECT_EQ(DrivenCar(engine), harvester);
    // The tractor could still take input, so a null result shows there is no fallback to other
    // cars once the panel has chosen one.
    harvester->Freeze(true);
    EXPECT_EQ(DrivenCar(engine), nullptr);  // a frozen machine is not driven, and the tractor is not steered
}

}  // namespace
}  // namespace furrow::test
