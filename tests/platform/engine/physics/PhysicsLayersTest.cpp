#include "PhysicsProbe.h"

#include "platform/engine/physics/PhysicsLayers.h"
#include "platform/engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace furrow::test {
namespace {

constexpr const char* kFarmLayers =
    R"({"physics": {"layers": ["Default", "Hitch", "Implement", "Field"], "meets": {"Hitch": ["Implement"]}}})";

TEST(PhysicsLayers, ALayerWithPartnersMeetsOnlyThemBothWaysAndTheRestMeetAll) {
    Engine engine;
    engine.Service<Settings>().LoadText(kFarmLayers, "physics.json");
    const PhysicsLayers& layers = engine.Service<PhysicsLayers>();
    const int def = 0, hitch = *layers.Find("Hitch"), implement = *layers.Find("Implement"), field = *layers.Find("Field");
    struct Case { int a, b; bool meet; };
    for (const Case& c : {Case{hitch, implement, true}, Case{hitch, def, false}, Case{hitch, field, false},
                          Case{hitch, hitch, false}, Case{implement, def, true}, Case{field, field, true},
                          Case{def, def, true}}) {
        EXPECT_EQ(layers.Meet(c.a, c.b), c.meet) << layers.NameOf(c.a) << " / " << layers.NameOf(c.b);
        EXPECT_EQ(layers.Meet(c.b, c.a), c.meet) << layers.NameOf(c.b) << " / " << layers.NameOf(c.a);
    }
    EXPECT_FALSE(layers.Find("Water"));
}

TEST(PhysicsLayers, AHitchVolumeFeelsOnlyImplementsWhileTheBodyFeelsTheRestButNotTheHitch) {
    PhysicsScene s;
    s.engine.Service<Settings>().LoadText(kFarmLayers, "physics.json");
    const PhysicsLayers& layers = s.engine.Service<PhysicsLayers>();
    BoxCollider& hitch = s.Box("Hitch", {0, 0, 0}, true);
    hitch.gameObject().SetLayer(*layers.Find("Hitch"));
    BoxCollider& plough = s.Box("Plough", {0.5f, 0, 0}, true);
    plough.gameObject().SetLayer(*layers.Find("Implement"));
    s.Box("FuelStation", {-0.5f, 0, 0}, true);
    BoxCollider& body = s.Box("Body", {0, 0, 0.5f}, true);
    s.Steps(1);
    EXPECT_EQ(PhysicsScene::Probe(hitch).events, (std::vector<std::string>{"enter Plough"}));
    std::vector<std::string> felt = PhysicsScene::Probe(body).events;
    std::sort(felt.begin(), felt.end());
    EXPECT_EQ(felt, (std::vector<std::string>{"enter FuelStation", "enter Plough"}));
}

} // namespace
} // namespace furrow::test
