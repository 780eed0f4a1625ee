/*
 * Loads a four-layer table through Settings and checks it at two levels: the answers of
 * PhysicsLayers::Meet, and the trigger messages that colliders on those layers receive. The scene
 * tests load the table before they create a collider, put objects on layers by index, run fixed
 * steps and read the probes' events. An object that is given no layer is expected to behave as one
 * on Default, index 0.
 */
#include "PhysicsProbe.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsLayers.h"
#include "platform/engine/settings/Settings.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// Only Hitch lists a partner. Implement does not name Hitch in return, so the tests depend on the
// link holding both ways.
constexpr const char* kFarmLayers =
    R"({"physics": {"layers": ["Default", "Hitch", "Implement", "Field"], "meets": {"Hitch": ["Implement"]}}})";

TEST(PhysicsLayers, ALayerWithPartnersMeetsOnlyThemBothWaysAndTheRestMeetAll) {
    Engine engine;
    EXPECT_TRUE(engine.Service<Settings>().LoadText(kFarmLayers, "physics.json"));
    const PhysicsLayers& layers = engine.Service<PhysicsLayers>();
    // Default is the first name in the list, hence 0. The other indices come from Find, whose
    // result is empty for an unknown name, as the last check shows.
    const int def = 0, hitch = *layers.Find("Hitch"), implement = *layers.Find("Implement"),
              field = *layers.Find("Field");
    struct Case {
        int a, b;
        bool meet;
    };
    // Hitch does not meet itself because its own list leaves it out, while Implement still meets
    // Default: being named by Hitch does not restrict it.
    for (const Case& c :
         {Case{hitch, implement, true}, Case{hitch, def, false}, Case{hitch, field, false}, Case{hitch, hitch, false},
          Case{implement, def, true}, Case{field, field, true}, Case{def, def, true}}) {
        EXPECT_EQ(layers.Meet(c.a, c.b), c.meet) << layers.NameOf(c.a) << " / " << layers.NameOf(c.b);
        EXPECT_EQ(layers.Meet(c.b, c.a), c.meet) << layers.NameOf(c.b) << " / " << layers.NameOf(c.a);
    }
    EXPECT_FALSE(layers.Find("Water"));
}

TEST(PhysicsLayers, AHitchVolumeFeelsOnlyImplementsWhileTheBodyFeelsTheRestButNotTheHitch) {
    PhysicsScene s;
    EXPECT_TRUE(s.engine.Service<Settings>().LoadText(kFarmLayers, "physics.json"));
    const PhysicsLayers& layers = s.engine.Service<PhysicsLayers>();
    BoxCollider& hitch = s.Box("Hitch", {0, 0, 0}, true);
    hitch.gameObject().SetLayer(*layers.Find("Hitch"));
    BoxCollider& plough = s.Box("Plough", {0.5f, 0, 0}, true);
    plough.gameObject().SetLayer(*layers.Find("Implement"));
    s.Box("FuelStation", {-0.5f, 0, 0}, true);
    // The body overlaps all three other unit boxes, so only the layers can keep the hitch out of
    // its events.
    BoxCollider& body = s.Box("Body", {0, 0, 0.5f}, true);
    s.Steps(1);
    EXPECT_EQ(PhysicsScene::Probe(hitch).events, (std::vector<std::string>{"enter Plough"}));
    // Sorted so that the comparison does not depend on the order in which the pairs report.
    std::vector<std::string> felt = PhysicsScene::Probe(body).events;
    std::sort(felt.begin(), felt.end());
    EXPECT_EQ(felt, (std::vector<std::string>{"enter FuelStation", "enter Plough"}));
}

// The pair test reads a copy of each object's layer, kept by physics: a layer
// set after the colliders are in must still part or join them, whether one
// side moves or both stand still (their pairs are otherwise carried over).
TEST(PhysicsLayers, ALayerChangedDuringAnOverlapPartsThePairAndChangingItBackMeetsAgain) {
    for (const bool moving : {true, false}) {
        SCOPED_TRACE(moving ? "a moving trigger on an item" : "two colliders standing still");
        PhysicsScene s;
        EXPECT_TRUE(s.engine.Service<Settings>().LoadText(kFarmLayers, "physics.json"));
        const int hitch = *s.engine.Service<PhysicsLayers>().Find("Hitch");
        // It starts clear of the item and is sent onto it before the first step, so three steps
        // give one enter and two stays either way.
        BoxCollider& trigger = s.Box("Trigger", {0, 0, -5}, true);
        if (moving) PhysicsScene::Body(trigger, true).MovePosition(Vector3::zero());
        else trigger.transform().SetPosition(Vector3::zero());
        BoxCollider& item = s.Box("Item", {0.5f, 0, 0}, false);
        s.Steps(3);
        PhysicsProbe& probe = PhysicsScene::Probe(trigger);
        EXPECT_EQ(probe.events, (std::vector<std::string>{"enter Item", "stay Item", "stay Item"}));

        item.gameObject().SetLayer(hitch);  // Hitch meets only Implement
        s.Steps(2);
        EXPECT_EQ(probe.events.size(), 3u) << "nothing once the layers do not meet";
        EXPECT_EQ(s.engine.physics().activePairCount(), 0u);

        item.gameObject().SetLayer(0);
        s.Steps(1);
        // An enter rather than a stay, because the pair was dropped while the layers kept the two
        // apart.
        EXPECT_EQ(probe.events.back(), "enter Item");
    }
}

}  // namespace
}  // namespace furrow::test
