#include "PhysicsProbe.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SpatialHash.h"
#include "platform/engine/services/Random.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>

namespace furrow::test {
namespace {

// Entries of every kind the hash keeps apart: points, entries no bigger than
// a cell, entries over several cells, ones wider than SpatialHash::kMaxCells
// cells, and absurd ones (unless `confined`: then the cells in use lie close
// together, as a field's do). Half the corners lie on quarter metres, so
// edges fall on cell borders and on each other (touching is no intersection).
Bounds RandomEntry(Random& random, bool confined) {
    auto coordinate = [&](float range) {
        const float v = random.Range(-range, range);
        return random.Range(0, 2) == 0 ? std::round(v * 4) / 4 : v;
    };
    auto extent = [&](float most) {
        return random.Range(0, 2) == 0 ? std::round(random.Range(0.0f, most) * 4) / 4 : random.Range(0.0f, most);
    };
    const float range = confined ? 6 : 40;
    const Vector3 c{coordinate(range), coordinate(range / 10), coordinate(range)};
    constexpr float inf = std::numeric_limits<float>::infinity();
    switch (random.Range(0, confined ? 10 : 12)) {
    case 0: return {c, c};
    case 1: {  // as wide as a cell in floats, its low corner just under a cell border
        Bounds b;
        float* lo[3] = {&b.min.x, &b.min.y, &b.min.z};
        float* hi[3] = {&b.max.x, &b.max.y, &b.max.z};
        const float at[3] = {c.x, c.y, c.z};
        for (int i = 0; i < 3; ++i) {
            const float border = std::round(at[i] / 2) * 2;
            *lo[i] = std::nextafter(border, -inf);
            *hi[i] = *lo[i] + 2;
            while (*hi[i] - *lo[i] > 2) *hi[i] = std::nextafter(*hi[i], -inf);
        }
        return b;
    }
    case 2:
    case 3:
    case 4:
    case 5: return Bounds::FromCenterExtents(c, {extent(1), extent(1), extent(1)});
    case 6:
    case 7: return Bounds::FromCenterExtents(c, {extent(5), extent(1), extent(5)});
    case 8: return Bounds::FromCenterExtents(c, {extent(60), extent(2), extent(60)});
    case 9: return {{-inf, -1, -inf}, {inf, 0, inf}};  // a ground slab
    case 10: return Bounds::FromCenterExtents(c * 1e30f, {1, 1, 1});
    default: {  // a corner not a number
        Bounds b = Bounds::FromCenterExtents(c, {0.5f, 0.5f, 0.5f});
        (random.Range(0, 2) == 0 ? b.min : b.max).y = std::nanf("");
        return b;
    }
    }
}

Bounds RandomArea(Random& random) {
    const Vector3 c{random.Range(-50.0f, 50.0f), random.Range(-6.0f, 6.0f), random.Range(-50.0f, 50.0f)};
    switch (random.Range(0, 10)) {
    case 0: return Bounds::FromCenterExtents(c, {random.Range(0.0f, 120.0f), 8, random.Range(0.0f, 120.0f)});
    case 1: return Bounds::FromCenterExtents(c + Vector3{0, 1000, 0}, {3, 1, 3});  // far above everything
    case 2: return {c, c + Vector3{4, 0, 4}};                                      // flat
    case 3: return Bounds::FromCenterExtents(c * 1e30f, {1e30f, 1e30f, 1e30f});
    case 4: return {{std::nanf(""), c.y, c.z}, c + Vector3::one()};
    default:
        return Bounds::FromCenterExtents(
            c, {random.Range(0.0f, 3.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 3.0f)});
    }
}

// Inserts, moves, removals and reused ids against a plain list: every query
// reports exactly the present entries whose bounds intersect its area, once.
TEST(PhysicsSpatialHash, AgreesWithAPlainListThroughInsertsMovesAndRemovals) {
    constexpr std::uint32_t kIds = 1500;
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Random random(seed);
        const bool confined = seed > 3;
        SpatialHash grid(2.0f);
        std::vector<std::optional<Bounds>> truth(kIds);
        auto check = [&](const Bounds& area, int step) {
            std::vector<std::uint32_t> found, expected;
            grid.Query(area, [&](std::uint32_t id) { found.push_back(id); });
            for (std::uint32_t id = 0; id < kIds; ++id)
                if (truth[id] && truth[id]->Intersects(area)) expected.push_back(id);
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, expected) << "seed " << seed << " step " << step;
        };
        auto present = [&] {
            return std::size_t(std::count_if(truth.begin(), truth.end(), [](const auto& b) { return b.has_value(); }));
        };

        for (std::uint32_t id = 0; id < kIds; id += 2) {
            truth[id] = RandomEntry(random, confined);
            grid.Insert(id, *truth[id]);
        }
        for (int step = 0; step < 12000; ++step) {
            const std::uint32_t id = std::uint32_t(random.Range(0, int(kIds)));
            const int what = random.Range(0, 10);
            if (what < 4) {  // new or moved
                truth[id] = RandomEntry(random, confined);
                grid.Insert(id, *truth[id]);
            } else if (what < 7) {  // present or not
                grid.Remove(id);
                truth[id].reset();
            } else if (what < 9 || !truth[id]) {
                check(RandomArea(random), step);
                if (HasFatalFailure()) return;
            } else {  // one that only just reaches into an entry from above
                const Vector3 edge = truth[id]->max;
                const Vector3 lo{std::nextafter(edge.x, -inf), std::nextafter(edge.y, -inf),
                                 std::nextafter(edge.z, -inf)};
                check({lo, lo + Vector3{random.Range(0.0f, 3.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 3.0f)}},
                      step);
                if (HasFatalFailure()) return;
            }
            ASSERT_EQ(grid.Contains(id), truth[id].has_value());
        }
        ASSERT_EQ(grid.size(), present());

        // Emptied, then filled again elsewhere: nothing of the old field is left.
        std::vector<std::uint32_t> ids(kIds);
        for (std::uint32_t id = 0; id < kIds; ++id) ids[id] = id;
        std::shuffle(ids.begin(), ids.end(), std::mt19937(unsigned(seed)));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            grid.Remove(ids[i]);
            truth[ids[i]].reset();
            if (i % 100 == 0) check(RandomArea(random), int(i));
        }
        ASSERT_EQ(grid.size(), 0u);
        check(Bounds::FromCenterExtents({}, {1e30f, 1e30f, 1e30f}), -1);
        for (std::uint32_t id = 0; id < 20; ++id) {
            truth[id] = Bounds::FromCenterExtents({500.0f + float(id), 0, 0}, {0.5f, 0.5f, 0.5f});
            grid.Insert(id, *truth[id]);
        }
        for (int q = 0; q < 50; ++q) check(RandomArea(random), q);
        check(Bounds::FromCenterExtents({505, 0, 0}, {3, 1, 1}), -2);
    }
}

// Posts every 8 m along x sit in cells four apart, which share one place in
// every group of the table: the table grows before that place runs out, so
// putting them in and finding them ends.
TEST(PhysicsSpatialHash, ARowOfCellsFourApartAlongXIsFound) {
    SpatialHash grid(2.0f);
    constexpr std::uint32_t kPosts = 300;
    for (std::uint32_t id = 0; id < kPosts; ++id) {
        const float x = 8.0f * float(id) - 1000.0f;
        grid.Insert(id, {{x + 0.25f, 0.25f, 0.25f}, {x + 0.75f, 0.75f, 0.75f}});
    }
    std::vector<std::uint32_t> found;
    grid.Query({{-2000, -1, -1}, {2000, 1, 1}}, [&](std::uint32_t id) { found.push_back(id); });
    EXPECT_EQ(found.size(), std::size_t(kPosts));
    found.clear();
    grid.Query({{-1000, 0, 0}, {-999, 1, 1}}, [&](std::uint32_t id) { found.push_back(id); });
    EXPECT_EQ(found, (std::vector<std::uint32_t>{0}));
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
