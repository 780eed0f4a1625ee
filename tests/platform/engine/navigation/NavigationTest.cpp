/*
 * Drives one walking agent through an engine in steps of a tenth of a second and checks where it
 * stands. Distance and movement are measured over the ground in x and z, while the height comes
 * from a ground function if one is set and otherwise stays as it was. Tests set speed and
 * destination first and then run frames, because the agent moves only while the engine ticks.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/objects/GameObject.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

class NavigationTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(0.1);
    }
    Vector3 Position() const { return walker.transform().position(); }

    // The order of these three members matters: the walker is made by the engine and the agent is
    // attached to the walker, and members are initialized in the order they are declared.
    Engine engine;
    GameObject& walker = engine.CreateObject("Walker");
    NavMeshAgent* agent = walker.AddComponent<NavMeshAgent>();
};

TEST_F(NavigationTest, TheAgentWalksStraightToItsDestinationAtItsSpeed) {
    walker.transform().SetPosition({0, 2, 0});
    agent->SetSpeed(2);
    // The offset of 6 in x and 8 in z makes 10, and the 5 of height difference does not count.
    ASSERT_TRUE(agent->SetDestination({6, 7, 8}));  // 10 away over the ground
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 10);

    Frames(25);  // 2.5 s at 2 per second
    EXPECT_NEAR(Position().x, 3, 1e-4f);
    EXPECT_NEAR(Position().z, 4, 1e-4f);
    EXPECT_FLOAT_EQ(Position().y, 2);  // keeps its height without a ground
    EXPECT_NEAR(agent->remainingDistance(), 5, 1e-4f);
    EXPECT_NEAR(agent->velocity().magnitude(), 2, 1e-3f);
    EXPECT_NEAR(walker.transform().forward().x, 0.6f, 1e-3f);  // facing where it goes

    // The 5 units left need 25 frames; the extra one absorbs rounding and lets the velocity drop
    // to zero.
    Frames(26);
    EXPECT_NEAR(Position().x, 6, 1e-4f);
    EXPECT_NEAR(Position().z, 8, 1e-4f);
    EXPECT_NEAR(agent->remainingDistance(), 0, 1e-4f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

// Forty frames at speed 5 would cover 20 units, so the agent has time to spare and halts at 10 -
// 1.5 = 8.5.
TEST_F(NavigationTest, ItHaltsWithinTheStoppingDistance) {
    agent->SetSpeed(5);
    agent->SetStoppingDistance(1.5f);
    agent->SetDestination({0, 0, 10});
    Frames(40);
    EXPECT_NEAR(Position().z, 8.5f, 1e-4f);
    EXPECT_NEAR(agent->remainingDistance(), 1.5f, 1e-4f);
}

TEST_F(NavigationTest, AStoppedAgentStaysAndResumesTowardsTheSameDestination) {
    agent->SetSpeed(1);
    agent->SetDestination({10, 0, 0});
    Frames(10);
    agent->Stop();
    EXPECT_TRUE(agent->isStopped());
    // Two seconds pass without movement. The destination is kept, so Resume carries on from x = 1
    // without a new SetDestination.
    Frames(20);
    EXPECT_NEAR(Position().x, 1, 1e-4f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    agent->Resume();
    Frames(10);
    EXPECT_NEAR(Position().x, 2, 1e-4f);

    agent->SetEnabled(false);  // a disabled agent does not walk either
    Frames(10);
    EXPECT_NEAR(Position().x, 2, 1e-4f);
}

TEST_F(NavigationTest, TheGroundGivesTheHeightWhereThereIsOne) {
    // The ground rises by half of x, so at x = 2 the agent stands at height 1 even though its
    // destination has y = 0.
    engine.Service<Navigation>().SetGroundHeight([](float x, float) { return x * 0.5f; });
    agent->SetSpeed(1);
    agent->SetDestination({4, 0, 0});
    Frames(20);
    EXPECT_NEAR(Position().x, 2, 1e-4f);
    EXPECT_NEAR(Position().y, 1, 1e-4f);
}

// A remaining distance of 0 is also what an agent at its goal reports, so hasPath is what tells
// that there is no destination.
TEST_F(NavigationTest, WithoutADestinationNothingMoves) {
    walker.transform().SetPosition({1, 0, 1});
    Frames(10);
    EXPECT_EQ(Position(), (Vector3{1, 0, 1}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
}

}  // namespace
}  // namespace furrow
