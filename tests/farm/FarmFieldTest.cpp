#include "farm/FarmField.h"
#include "farm/FarmTestScene.h"
#include "farm/PloughingHandler.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/minimap/MinimapArea.h"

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
    const auto posts = Named("FencePost");
    ASSERT_FALSE(posts.empty());
    for (const GameObject* post : posts) {
        const Vector3 p = post->transform().position();
        // Every post stands on the fence line, none in the gate's way.
        const bool onFence =
            std::fabs(std::fabs(p.x) - 12.5f) < 1e-3f || std::fabs(p.z + 8) < 1e-3f || std::fabs(p.z - 20) < 1e-3f;
        EXPECT_TRUE(onFence) << p.x << " " << p.z;
        EXPECT_FALSE(std::fabs(p.z + 8) < 1e-3f && std::fabs(p.x) < FarmField::kGateGap / 2 - 1e-3f) << p.x;
    }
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
