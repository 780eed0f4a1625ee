#include "platform/engine/Engine.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/vehicles/CameraMount.h"
#include "platform/vehicles/CameraSetting.h"
#include "platform/vehicles/VehicleCameraConfig.h"
#include "platform/vehicles/VehicleSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace furrow::test {
namespace {

// The package's camera parts take their settings from scene data by name.
TEST(VehicleCameraPartsRegistration, SceneFieldsReachTheParts) {
    Engine engine;
    engine.log().SetEcho(false);
    struct Case {
        const char* type;
        const char* field;
        const char* text;
        std::function<bool(Component&)> landed;
    };
    const Case cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const TypeInfo* type = TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr);
        Component* component = engine.CreateObject(c.type).AddComponent(TypeRegistry::Create(c.type));
        const Expected<> set = type->Field(*component, c.field).SetText(c.text, engine);
        ASSERT_TRUE(set) << set.error();
        EXPECT_TRUE(c.landed(*component));
    }
}

} // namespace
} // namespace furrow::test
