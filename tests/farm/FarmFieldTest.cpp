#include "farm/FarmField.h"
#include "farm/FarmTestScene.h"
#include "farm/PloughingHandler.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/minimap/MinimapArea.h"
#include "platform/models/ModelRenderer.h"

#include <cmath>

namespace furrow::test {
namespace {

// A field of 3 lanes of 3 m, 12 m long, with an 8 m headland, and its gate
// in the middle of the near fence, 8 m before the field's edge.
struct FarmFieldTest : FarmTestScene {
    FarmFieldTest() {
        GameObject& level = engine.CreateObject("Level");
        gate = &engine.CreateObject("Gate", &level.transform());
        gate->transform().SetPosition({0, 0, -8});
        GameObject& fieldObject = engine.CreateObject("Field", &level.transform());
        fieldObject.transform().SetPosition({0, 0.5f, 0});
        for (int lane = 0; lane < 3; ++lane)
            for (int row = 0; row < 4; ++row) {
                GameObject& item = Item("Flower", &fieldObject.transform(), "Flower");
                item.transform().SetLocalPosition({-3.f + 3.f * float(lane), 0, 1.5f + 3.f * float(row)});
                items.push_back(&item);
            }
        field = fieldObject.AddComponent<FarmField>();
        field->lanes = 3;
        field->laneWidth = 3;
        field->length = 12;
        field->headland = 8;
        field->gate = gate;
        Frames(1);
    }
    std::vector<const GameObject*> Named(const std::string& name) const {
        std::vector<const GameObject*> found;
        for (const auto& object : engine.objects())
            if (object->alive() && object->activeInHierarchy() && object->name() == name) found.push_back(object.get());
        return found;
    }

    GameObject* gate = nullptr;
    FarmField* field = nullptr;
    std::vector<GameObject*> items;
};

TEST_F(FarmFieldTest, FindsTheLaneOfAPointAcrossTheField) {
    const struct {
        float x;
        int lane;
    } cases[] = {{-4.5f, 0}, {-3, 0}, {-1.6f, 0}, {0, 1}, {1.4f, 1}, {4.4f, 2}, {-4.6f, -1}, {4.6f, -1}};
    for (const auto& c : cases) EXPECT_EQ(field->LaneOf(c.x), c.lane) << c.x;
    EXPECT_FLOAT_EQ(field->LaneCentre(2), 3);
}

TEST_F(FarmFieldTest, FencesTheHeadlandAndLeavesItOpenAtTheGate) {
    FarmField::Opening opening;
    ASSERT_TRUE(field->GateOpening(opening));
    EXPECT_EQ(opening.side, 0);
    EXPECT_FLOAT_EQ(opening.at, 0);
    const auto bays = Named("FenceBay");
    ASSERT_FALSE(bays.empty());
    float fenced = 0;
    for (const GameObject* bay : bays) {
        const Transform& t = bay->transform();
        const Vector3 a = t.position(), b = a + t.rotation() * Vector3{4 * t.lossyScale().x, 0, 0};
        // Both ends of every bay stand on the fence line, none in the gate's way.
        for (const Vector3& p : {a, b}) {
            const bool onFence =
                std::fabs(std::fabs(p.x) - 12.5f) < 1e-3f || std::fabs(p.z + 8) < 1e-3f || std::fabs(p.z - 20) < 1e-3f;
            EXPECT_TRUE(onFence) << p.x << " " << p.z;
        }
        const bool nearSide = std::fabs(a.z + 8) < 1e-3f && std::fabs(b.z + 8) < 1e-3f;
        EXPECT_FALSE(nearSide && std::max(a.x, b.x) > -FarmField::kGateGap / 2 + 1e-3f &&
                     std::min(a.x, b.x) < FarmField::kGateGap / 2 - 1e-3f)
            << a.x << " to " << b.x;
        EXPECT_NEAR(t.lossyScale().x, 1, 0.35f) << "bays keep about their own length";
        fenced += Vector3::Distance(a, b);
        EXPECT_EQ(bay->GetComponent<ModelRenderer>()->model(), "models/fence.glb");
    }
    // All round the headland but the gate's gap.
    EXPECT_NEAR(fenced, 2 * (25 + 28) - FarmField::kGateGap, 0.01f);
    // The field's outline and the gate are on the radar.
    EXPECT_GE(engine.FindObjectsOfType<MinimapArea>().size(), 3u);

    gate->transform().SetPosition({0, 0, 30});  // far from every side
    EXPECT_FALSE(field->GateOpening(opening));
}

TEST_F(FarmFieldTest, AWorkedItemLeavesItsTraceWhereItStood) {
    GameObject& tractor = engine.CreateObject("Tractor");
    PloughingHandler& plough = *engine.CreateObject("Plough", &tractor.transform()).AddComponent<PloughingHandler>();
    Frames(1);
    plough.plowDown();
    EXPECT_TRUE(Named("WorkedGround").empty());
    Touch(plough.gameObject(), *items[5]);
    const auto traces = Named("WorkedGround");
    ASSERT_EQ(traces.size(), 1u);
    const Vector3 at = traces[0]->transform().position(), item = items[5]->transform().position();
    EXPECT_FLOAT_EQ(at.x, item.x);
    EXPECT_FLOAT_EQ(at.z, item.z);
    EXPECT_LT(at.y, 0.05f);  // on the ground, under where the item stood
    // One item's share of the field: a lane's width across, a row's length along.
    EXPECT_FLOAT_EQ(traces[0]->transform().localScale().x, 3);
    EXPECT_FLOAT_EQ(traces[0]->transform().localScale().z, 3);
    EXPECT_FALSE(items[5]->activeSelf());
}

}  // namespace
}  // namespace furrow::test
