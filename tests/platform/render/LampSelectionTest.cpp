#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Light.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/render/LampSelection.h"
#include "platform/render/SceneParts.h"
#include "platform/text/Expected.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace furrow {
namespace {

Light& AddLamp(Engine& engine, const char* name, const Vector3& at, const std::string& fields) {
    const TypeInfo* type = TypeRegistry::Find("Light");
    EXPECT_NE(type, nullptr);
    GameObject& object = engine.CreateObject(name);
    object.transform().SetPosition(at);
    auto& light = static_cast<Light&>(*object.AddComponent(type->Create()));
    // "name=value;name=value"
    for (std::size_t start = 0; start < fields.size();) {
        const std::size_t end = std::min(fields.find(';', start), fields.size());
        const std::string pair = fields.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        EXPECT_EQ(type->Field(light, pair.substr(0, equals)).SetText(pair.substr(equals + 1), engine).error(), "")
            << pair;
        start = end + 1;
    }
    return light;
}

// Only a few lamps light a frame: the enabled ones on shown objects whose
// light comes nearest the eye (a wide lamp further off can reach nearer than
// a small one close by).
TEST(LampSelection, TheLampsReachingNearestTheEyeAreKept) {
    Engine engine;
    engine.log().SetEcho(false);
    AddLamp(engine, "small near", {0, 0, 10}, "range=2");  // reaches within 8
    AddLamp(engine, "wide far", {0, 0, 20}, "range=15");   // within 5
    AddLamp(engine, "far", {0, 0, 60}, "range=10");        // within 50
    AddLamp(engine, "switched off", {0, 0, 1}, "range=10").SetEnabled(false);
    AddLamp(engine, "hidden", {0, 0, 1}, "range=10").gameObject().SetActive(false);
    AddLamp(engine, "dark", {0, 0, 1}, "range=10;intensity=0");

    const std::vector<LampData> two = NearestLamps(SceneParts::Of(engine).lamps, Vector3::zero(), 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].position.z, 20);
    EXPECT_EQ(two[1].position.z, 10);
    EXPECT_EQ(NearestLamps(SceneParts::Of(engine).lamps, Vector3::zero(), 8).size(), 3u);
    EXPECT_TRUE(NearestLamps(SceneParts::Of(engine).lamps, Vector3::zero(), 0).empty());
}

// A spot shines along its object's forward axis within half its angle either
// side; a point light every way.
TEST(LampSelection, SpotsCarryTheirAxisAndCone) {
    Engine engine;
    engine.log().SetEcho(false);
    Light& spot = AddLamp(engine, "street lamp", {0, 6, 0}, "kind=Spot;spotAngle=60;color=1,0.5,0.25,1;intensity=2");
    spot.transform().SetRotation(Quaternion::Euler(90, 0, 0));  // pointing down
    AddLamp(engine, "bulb", {0, 1, 0}, "kind=Point");

    const std::vector<LampData> lamps = NearestLamps(SceneParts::Of(engine).lamps, Vector3::zero(), 2);
    ASSERT_EQ(lamps.size(), 2u);
    const LampData& down = lamps[0].position.y == 6 ? lamps[0] : lamps[1];
    const LampData& round = lamps[0].position.y == 6 ? lamps[1] : lamps[0];
    EXPECT_NEAR(down.direction.y, -1, 1e-4f);
    EXPECT_NEAR(down.coneCosine, std::cos(30 * Mathf::Deg2Rad), 1e-5f);
    EXPECT_EQ(down.light, (Color{2, 1, 0.5f, 2}));
    EXPECT_EQ(round.coneCosine, -2);
}

}  // namespace
}  // namespace furrow
