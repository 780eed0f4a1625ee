#include "autopilot/LaneWork.h"
#include "farm/FarmField.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace furrow {
namespace {

// Three lanes of 3 m, 12 m long, one item every 3 m down each lane; the
// machine's working point trails 4 m behind it, as a plough does.
struct LaneWorkTest : ::testing::Test {
    LaneWorkTest() {
        engine.log().SetEcho(false);
        GameObject& fieldObject = engine.CreateObject("Field");
        field = fieldObject.AddComponent<FarmField>();
        field->lanes = 3;
        field->laneWidth = 3;
        field->length = 12;
        field->headland = 9;
        for (int lane = 0; lane < 3; ++lane)
            for (int row = 0; row < 4; ++row) {
                GameObject& item = engine.CreateObject("Flower", &fieldObject.transform());
                item.transform().SetLocalPosition({field->LaneCentre(lane), 0, 1.5f + 3.f * float(row)});
                lanes[lane].push_back(&item);
            }
    }
    // The machine at (x, z) heading along +z (or -z), its plough 4 m behind.
    std::optional<LaneWork::Target> At(float x, float z, int heading = 1) {
        machine.transform().SetPosition({x, 0, z});
        machine.transform().SetEulerAngles({0, heading > 0 ? 0.f : 180.f, 0});
        return work.Next(*field, machine.transform(), {x, 0, z - 4.f * float(heading)});
    }
    void Work(int lane) {
        for (GameObject* item : lanes[lane]) item->SetActive(false);
    }

    Engine engine;
    FarmField* field = nullptr;
    std::vector<GameObject*> lanes[3];
    GameObject& machine = engine.CreateObject("Tractor");
    LaneWork work;
};

TEST_F(LaneWorkTest, StartsOnTheEdgeLaneNearestAndSteersDownIt) {
    const auto target = At(-1, -5);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->turning);
    EXPECT_FLOAT_EQ(target->point.x, -3);  // lane 1 of 3, the edge nearer the machine
    EXPECT_FLOAT_EQ(target->point.z, 1);   // a look-ahead down the lane, inside the fence
}

TEST_F(LaneWorkTest, TurnsOnTheHeadlandIntoTheNextLaneAndWorksItBack) {
    ASSERT_TRUE(At(-3, -2));
    Work(0);
    // The plough has passed the lane's last item: a turn on the far headland.
    auto target = At(-3, 16);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->turning);
    int steps = 0;
    float deepest = 0;
    while (target && target->turning && ++steps < 10) {
        deepest = std::max(deepest, target->point.z);
        EXPECT_LT(target->point.z, field->length + field->headland);  // it stays inside the fence
        target = At(target->point.x, target->point.z);
    }
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->turning);
    EXPECT_GT(deepest, field->length + 3);  // the turn is made beyond the field
    // Down the neighbouring lane, the other way.
    EXPECT_FLOAT_EQ(target->point.x, 0);
    const auto next = At(0, 10, -1);
    ASSERT_TRUE(next);
    EXPECT_FLOAT_EQ(next->point.x, 0);
    EXPECT_FLOAT_EQ(next->point.z, 4);
}

TEST_F(LaneWorkTest, ComesBackForALaneMissedAndEndsWhenNothingStands) {
    ASSERT_TRUE(At(-3, -2));
    Work(0);
    Work(1);
    lanes[2][0]->SetActive(false);
    // The sweep goes on to lane 3 for the items left there.
    auto target = At(-3, 16);
    while (target && target->turning) target = At(target->point.x, target->point.z);
    ASSERT_TRUE(target);
    EXPECT_FLOAT_EQ(target->point.x, 3);
    Work(2);
    EXPECT_FALSE(At(3, 0, -1));
}

}  // namespace
}  // namespace furrow
