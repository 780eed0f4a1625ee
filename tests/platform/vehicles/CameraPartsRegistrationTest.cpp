/*
 * Writes text values into fields of the camera components by type name and field name, then reads
 * the typed members to see that they arrived. The table pairs each write with a check, and
 * ExpectFieldWritesLand runs the table against one engine.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/FieldWriteCases.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/vehicles/CameraMount.h"
#include "platform/vehicles/CameraSetting.h"
#include "platform/vehicles/VehicleCameraConfig.h"
#include "platform/vehicles/VehicleSettings.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace furrow::test {
namespace {

// The package's camera parts take their settings from scene data by name.
TEST(VehicleCameraPartsRegistration, SceneFieldsReachTheParts) {
    Engine engine;
    engine.log().SetEcho(false);
    // The values cover enums, a key code and numbers given as text. Each check casts to the
    // concrete class, so the type name in a row must match its cast. The ratio is compared
    // exactly, which needs "0.8" to parse to the same float as 0.8f.
    const FieldWriteCase cases[] = {
        {"VehicleSettings", "behaviourType", "Drift",
         [](Component& c) { return static_cast<VehicleSettings&>(c).behaviourType == DrivingBehaviour::Drift; }},
        {"VehicleSettings", "changeCameraKey", "Space",
         [](Component& c) { return static_cast<VehicleSettings&>(c).changeCameraKey == KeyCode::Space; }},
        {"CameraMount", "view", "Wheel",
         [](Component& c) { return static_cast<CameraMount&>(c).view == CameraMount::View::Wheel; }},
        {"VehicleCameraConfig", "distance", "9",
         [](Component& c) { return static_cast<VehicleCameraConfig&>(c).distance == 9; }},
        {"CameraSetting", "viewHeightRatio", "0.8",
         [](Component& c) { return static_cast<CameraSetting&>(c).viewHeightRatio == 0.8f; }},
    };
    ExpectFieldWritesLand(engine, cases);
}

}  // namespace
}  // namespace furrow::test
