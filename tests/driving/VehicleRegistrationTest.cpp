/*
 * Checks that both camera components can be set up by name, with text for values. A table pairs a
 * type name, a field path and a text value with a predicate on the component, and
 * ExpectFieldWritesLand takes the whole table with one engine. Method names are only looked up in
 * TypeRegistry, never called.
 */
#include "driving/VehicleCameraController.h"
#include "driving/Velk_Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/FieldWriteCases.h"
#include "platform/engine/reflection/TypeRegistry.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace furrow::test {
namespace {

// What a scene file or a script writes reaches the cameras, setters included.
TEST(VehicleCameraRegistration, SceneFieldsReachTheCameras) {
    Engine engine;
    engine.log().SetEcho(false);
    // Must exist before the table is used: the _playerCar row refers to it by name, and its
    // Rigidbody is what playerRigid has to find.
    engine.CreateObject("Pickup").AddComponent<Rigidbody>();
    // Unchecked casts, so a row's predicate must use the one that matches its type name.
    const auto farm = [](Component& c) -> VehicleCameraController& { return static_cast<VehicleCameraController&>(c); };
    const auto chase = [](Component& c) -> Velk_Camera& { return static_cast<Velk_Camera&>(c); };
    // Pick values that differ from the field's default, or a row passes without a write. A dotted
    // path reaches into a nested settings struct.
    const FieldWriteCase cases[] = {
        {"Velk_Camera", "_playerCar", "Pickup", [&](Component& c) { return bool(chase(c).playerRigid); }},
        {"Velk_Camera", "minimumFOV", "50", [&](Component& c) { return chase(c).minimumFOV == 50; }},
        {"Velk_Camera", "cameraSwitchCount", "2", [&](Component& c) { return chase(c).cameraSwitchCount == 2; }},
        {"VehicleCameraController", "changeCameraKey", "V",
         [&](Component& c) { return farm(c).changeCameraKey == KeyCode::V; }},
        {"VehicleCameraController", "mode", "2", [&](Component& c) { return farm(c).mode == 2; }},
        {"VehicleCameraController", "orbitSettings.maxDistance", "80",
         [&](Component& c) { return farm(c).orbitSettings.maxDistance == 80; }},
        {"VehicleCameraController", "orbitSettings.minVerticalAngle", "-5",
         [&](Component& c) { return farm(c).orbitSettings.minVerticalAngle == -5; }},
        {"VehicleCameraController", "smoothFollowSettings.followVelocity", "false",
         [&](Component& c) { return !farm(c).smoothFollowSettings.followVelocity; }},
        {"VehicleCameraController", "smoothFollowSettings.velocityDamping", "7",
         [&](Component& c) { return farm(c).smoothFollowSettings.velocityDamping == 7; }},
    };
    ExpectFieldWritesLand(engine, cases);
    for (const char* method : {"counterController", "Change_Camera", "RefillFuel", "buy_coins"})
        EXPECT_TRUE(TypeRegistry::Find("VehicleCameraController")->HasMethod(method)) << method;
    EXPECT_TRUE(TypeRegistry::Find("Velk_Camera")->HasMethod("ChangeCamera"));
}

}  // namespace
}  // namespace furrow::test
