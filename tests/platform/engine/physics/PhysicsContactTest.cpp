/*
 * Runs small physics scenes for a fixed number of steps and checks how solid colliders meet, push
 * apart and report contact. Each test builds its own PhysicsScene, adds boxes or spheres, gives
 * some of them a Rigidbody through Body, calls Steps, then reads transforms, velocities and the
 * contacts recorded by the probes. Whether a collider has no body, a kinematic one or a free one
 * decides what is expected of it. Bodies have to be set up before the steps that are meant to move
 * them.
 */
#include "PhysicsProbe.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/Physics.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

constexpr float kNear = 1e-3f;

// Compares by distance, so an error on any axis counts towards one tolerance; a tolerance of 0
// demands a distance of exactly zero.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(Vector3::Distance(actual, expected), 0.0f, tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(PhysicsContacts, SolidBodiesArePushedOutAndReportTheFirstContactToBothSides) {
    struct Case {
        const char* name;
        bool sphere;
        Vector3 start, velocity;
        bool gravity;
        // When false the surface gets no Rigidbody at all; when true it gets a kinematic one. The
        // expected result is the same.
        bool kinematicSurface;
        Vector3 surfaceCenter, surfaceSize;
        Vector3 normal;      // the way out of the surface
        Vector3 restCenter;  // where the body comes to rest
    };
    // Centred at -0.5 and 1 high, the ground has its top at y = 0, so a body reaching 0.5 below
    // its centre rests at y = 0.5.
    const Vector3 ground{0, -0.5f, 0}, groundSize{10, 1, 10};
    const Case cases[] = {
        {"box falls on the ground", false, {0, 2, 0}, {}, true, false, ground, groundSize, Vector3::up(), {0, 0.5f, 0}},
        {"sphere falls on the ground",
         true,
         {0, 2, 0},
         {},
         true,
         false,
         ground,
         groundSize,
         Vector3::up(),
         {0, 0.5f, 0}},
        {"box falls on a kinematic platform",
         false,
         {0, 2, 0},
         {},
         true,
         true,
         ground,
         groundSize,
         Vector3::up(),
         {0, 0.5f, 0}},
        {"box slides into a wall",
         false,
         {-3, 0, 0},
         {5, 0, 0},
         false,
         false,
         {1, 0, 0},
         {1, 4, 4},
         Vector3::left(),
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        BoxCollider& surface = s.Box("Surface", c.surfaceCenter, false, c.surfaceSize);
        if (c.kinematicSurface) PhysicsScene::Body(surface, true);
        // The casts give both arms of the conditional one type, Collider&.
        Collider& mover = c.sphere ? static_cast<Collider&>(s.Sphere("Mover", c.start, false))
                                   : static_cast<Collider&>(s.Box("Mover", c.start, false));
        Rigidbody& body = PhysicsScene::Body(mover, /*kinematic=*/false, c.gravity);
        body.SetVelocity(c.velocity);
        // Two seconds at 0.02 s a step. The slide covers 3 m at 5 m/s, about 30 steps, and the 1.5
        // m falls take about 28, so each body has long been at rest when checked.
        s.Steps(100);

        ExpectNear(mover.transform().position(), c.restCenter, 0.01f, "rests against the surface");
        EXPECT_NEAR(Vector3::Dot(body.velocity(), c.normal), 0.0f, kNear) << "no speed left into the surface";
        ExpectNear(surface.transform().position(), c.surfaceCenter, 0, "the surface does not move");

        const auto& mine = PhysicsScene::Probe(mover).collisions;
        const auto& theirs = PhysicsScene::Probe(surface).collisions;
        // Fatal, because the first element of each list is read below; a failure here also skips
        // the remaining cases.
        ASSERT_EQ(mine.size(), 1u) << "one enter for a lasting contact";
        ASSERT_EQ(theirs.size(), 1u);
        EXPECT_EQ(mine[0].collider, &surface);
        EXPECT_EQ(mine[0].gameObject, &surface.gameObject());
        EXPECT_EQ(theirs[0].collider, &mover);
        ExpectNear(mine[0].normal, c.normal, kNear, "normal seen by the mover");
        ExpectNear(theirs[0].normal, -c.normal, kNear, "normal seen by the surface");
        // The surface closes in on the mover: the relative velocity points out of it.
        EXPECT_GT(Vector3::Dot(mine[0].relativeVelocity, c.normal), 1.0f);
        ExpectNear(theirs[0].relativeVelocity, -mine[0].relativeVelocity, kNear, "seen from the other side");
    }
}

// Unit boxes 0.8 apart overlap by 0.2. With masses 1 and 3 the light one takes three quarters of
// the push, about 0.15, and the heavy one about 0.05.
TEST(PhysicsContacts, TwoMovingBodiesShareThePushOutByMass) {
    PhysicsScene s;
    BoxCollider& light = s.Box("Light", {0, 0, 0}, false);
    BoxCollider& heavy = s.Box("Heavy", {0.8f, 0, 0}, false);
    PhysicsScene::Body(light, false);
    PhysicsScene::Body(heavy, false).SetMass(3);
    s.Steps(1);
    const float lightMoved = -light.transform().position().x;
    const float heavyMoved = heavy.transform().position().x - 0.8f;
    EXPECT_GT(heavyMoved, 0.0f);
    EXPECT_NEAR(lightMoved / heavyMoved, 3.0f, 1e-3f);
    EXPECT_NEAR(lightMoved + heavyMoved, 0.2f, 0.01f) << "apart but for the contact slop";
}

// The boxes overlap by half their width, yet neither moves, no event is recorded and no active
// pair is kept.
TEST(PhysicsContacts, KinematicAndStaticSolidsDoNotPushEachOther) {
    PhysicsScene s;
    BoxCollider& wall = s.Box("Wall", Vector3::zero(), false);
    BoxCollider& pusher = s.Box("Pusher", {0.5f, 0, 0}, false);
    PhysicsScene::Body(pusher, /*kinematic=*/true);
    s.Steps(3);
    EXPECT_EQ(pusher.transform().position(), (Vector3{0.5f, 0, 0}));
    EXPECT_EQ(wall.transform().position(), Vector3::zero());
    EXPECT_TRUE(PhysicsScene::Probe(wall).events.empty());
    EXPECT_EQ(s.engine.physics().activePairCount(), 0u);
}

TEST(PhysicsContacts, GravityAndVelocityMoveOnlyNonKinematicBodies) {
    PhysicsScene s;
    BoxCollider& falling = s.Box("Falling", Vector3::zero(), false);
    BoxCollider& held = s.Box("Held", {5, 0, 0}, false);
    PhysicsScene::Body(falling, false, /*gravity=*/true);
    Rigidbody& heldBody = PhysicsScene::Body(held, true, /*gravity=*/true);
    heldBody.SetVelocity({1, 0, 0});
    // The sum is 50 * 51 / 2 = 1275, giving about -5.003 m. Moving before updating the velocity
    // would sum to 1225, about -4.807 m, well outside the tolerance.
    s.Steps(50);  // one second
    // Semi-implicit Euler: y = -g dt^2 (1 + 2 + ... + 50).
    EXPECT_NEAR(falling.transform().position().y, -9.81f * 0.02f * 0.02f * 1275, 1e-3f);
    EXPECT_EQ(held.transform().position(), (Vector3{5, 0, 0}));
}

TEST(PhysicsContacts, BodiesAddedAndRemovedAtRunTime) {
    PhysicsScene s;
    BoxCollider& box = s.Box("Box", Vector3::zero(), false);
    s.Steps(2);
    EXPECT_EQ(box.transform().position(), Vector3::zero()) << "no body yet";
    auto* body = box.gameObject().AddComponent<Rigidbody>();
    s.Steps(1);
    EXPECT_LT(box.transform().position().y, 0.0f);
    s.engine.Destroy(body);
    s.Steps(1);  // the destroy lands at the end of this frame
    // Read only after the step in which the destroy lands, since the body may still move the box
    // during that step.
    const Vector3 at = box.transform().position();
    s.Steps(3);
    EXPECT_EQ(box.transform().position(), at);
    s.Steps(60);
    EXPECT_EQ(s.engine.physics().movingColliderCount(), 0u) << "back among the static colliders once still";
}

}  // namespace
}  // namespace furrow::test
