#include "PhysicsProbe.h"
#include "platform/engine/app/Random.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SpatialHash.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace furrow::test {
namespace {

TEST(PhysicsSpatialHash, QueriesFindExactlyTheIntersectingEntriesOnce) {
    Random random(3);
    SpatialHash grid(2.0f);
    std::map<std::uint32_t, Bounds> truth;
    auto randomBounds = [&](float maxSize) {
        const Vector3 c{random.Range(-60.0f, 60.0f), random.Range(-5.0f, 5.0f), random.Range(-60.0f, 60.0f)};
        const Vector3 e{random.Range(0.05f, maxSize), random.Range(0.05f, maxSize), random.Range(0.05f, maxSize)};
        return Bounds::FromCenterExtents(c, e);
    };
    for (std::uint32_t id = 0; id < 3000; ++id) {
        // A few entries span far more cells than a query should walk.
        truth[id] = randomBounds(id % 500 == 0 ? 80.0f : 1.5f);
        grid.Insert(id, truth[id]);
    }
    for (std::uint32_t id = 0; id < 3000; id += 3) {  // moved
        truth[id] = randomBounds(1.5f);
        grid.Insert(id, truth[id]);
    }
    for (std::uint32_t id = 1; id < 3000; id += 7) {  // gone
        grid.Remove(id);
        truth.erase(id);
    }
    ASSERT_EQ(grid.size(), truth.size());

    for (int q = 0; q < 300; ++q) {
        const Bounds area = randomBounds(q % 50 == 0 ? 100.0f : 4.0f);
        std::vector<std::uint32_t> found, expected;
        grid.Query(area, [&](std::uint32_t id) { found.push_back(id); });
        for (const auto& [id, b] : truth)
            if (b.Intersects(area)) expected.push_back(id);
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, expected) << "query " << q;
    }
}

TEST(PhysicsBroadphase, AColliderMovedEveryStepCountsAsMovingUntilItSettles) {
    PhysicsScene s;
    BoxCollider& mover = s.Box("Mover", {-3, 0, 0}, true);
    BoxCollider& target = s.Box("Target", {0, 0, 0}, false);
    s.Steps(1);
    for (int step = 1; step <= 12; ++step) {  // reaches the target on step 5, then edges along z
        const float k = float(step);
        mover.transform().SetPosition({std::min(-3 + 0.5f * k, 0.0f), 0, std::max(0.0f, 0.01f * (k - 6))});
        s.Steps(1);
    }
    EXPECT_EQ(s.engine.physics().movingColliderCount(), 1u);
    s.Steps(60);
    EXPECT_EQ(s.engine.physics().movingColliderCount(), 0u);
    // It stays on the target the whole time: one enter, a stay on every later step.
    const auto& events = PhysicsScene::Probe(target).events;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "enter Mover");
    EXPECT_EQ(std::count(events.begin(), events.end(), "enter Mover"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "stay Mover"), 8 + 60 - 1);
}

TEST(PhysicsBroadphase, ChildCollidersFollowAMovedParent) {
    PhysicsScene s;
    GameObject& cart = s.engine.CreateObject("Cart");
    BoxCollider& bin = s.Box("Bin", {0, 0, -5}, true, Vector3::one(), &cart.transform());
    s.Box("Heap", {0, 0, 0}, false);
    s.Steps(1);
    cart.transform().SetPosition({0, 0, 5});  // only the parent is written
    s.Steps(1);
    EXPECT_EQ(PhysicsScene::Probe(bin).events, (std::vector<std::string>{"enter Heap"}));
}

TEST(PhysicsQueries, OverlapFindsEnabledCollidersOnActiveObjectsInRegistrationOrder) {
    PhysicsScene s;
    s.Box("Far", {20, 0, 0}, false);
    s.Box("Right", {1, 0, 0}, true);
    s.Sphere("Left", {-1, 0, 0}, false);
    s.Box("Hidden", {0, 0, 0}, false).gameObject().SetActive(false);
    s.Box("Off", {0, 0, 0.5f}, false).SetEnabled(false);
    BoxCollider& moving = s.Box("Moving", {0, 0, 0.5f}, false);
    PhysicsScene::Body(moving, true);

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    Physics& physics = s.engine.physics();
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(physics.OverlapBox({0, 0, 0}, {1, 0.5f, 0.5f})), (Names{"Right", "Left", "Moving"}));
    EXPECT_EQ(names(physics.OverlapBox({0, 0, 0}, {1, 0.5f, 0.5f}, Quaternion::identity(), false)),
              (Names{"Left", "Moving"}));
    // Turned a quarter round, the long box lies along z and misses both sides.
    EXPECT_EQ(names(physics.OverlapBox({0, 0, 0}, {1, 0.5f, 0.1f}, Quaternion::Euler(0, 90, 0))), (Names{"Moving"}));
    EXPECT_EQ(names(physics.OverlapSphere({20, 0, 1.2f}, 0.8f)), (Names{"Far"}));
    EXPECT_TRUE(physics.OverlapSphere({20, 0, 1.4f}, 0.8f).empty());
}

}  // namespace
}  // namespace furrow::test
