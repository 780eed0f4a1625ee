/*
 * Runs tweened moves of one Transform in a headless engine and reads the position back after set
 * stretches of time. A test starts a move with Tween::Move, advances the engine through RunSeconds
 * or a single Tick, then compares. Positions read in mid-flight get a tolerance, while positions
 * read after the end are compared exactly, because a finished move has to land on its target
 * without rounding error.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMove.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

struct TweenTest : ::testing::Test {
    TweenTest() : object(engine.CreateObject("Truck")) { engine.log().SetEcho(false); }
    Transform& target() { return object.transform(); }
    void RunSeconds(double seconds) { HeadlessClock(engine).RunSeconds(seconds); }
    float X() { return target().position().x; }

    // Declared before object because members are built in this order and object is bound to
    // something the engine creates.
    Engine engine;
    GameObject& object;
};

TEST_F(TweenTest, ArrivesExactlyAtTheEndAndStops) {
    Tween::Move(target(), {10, 2, -4}, 0.75f);
    EXPECT_TRUE(Tween::IsMoving(target()));
    RunSeconds(0.7);
    EXPECT_LT(X(), 10);
    RunSeconds(0.1);
    EXPECT_EQ(target().position(), (Vector3{10, 2, -4}));
    EXPECT_FALSE(Tween::IsMoving(target()));
    // Moving the object by hand after the end would be undone on the next frame if the finished
    // tween still wrote its target.
    target().SetPosition({0, 0, 0});
    RunSeconds(0.1);
    EXPECT_EQ(X(), 0) << "a finished tween leaves the object alone";
}

TEST_F(TweenTest, DefaultEasingSettlesIntoPlace) {
    Tween::Move(target(), {10, 0, 0}, 1);
    RunSeconds(0.5);
    const float atHalfTime = X();
    EXPECT_GT(atHalfTime, 5.5f) << "covers more than half the way in the first half of the time";
    RunSeconds(0.25);
    // At an even pace the next quarter second would cover exactly half of what the first half
    // second did. With 7.5 at half time, less than 3.75 more may follow.
    EXPECT_LT(X() - atHalfTime, atHalfTime / 2) << "and slows down after";
}

TEST_F(TweenTest, LinearEasingKeepsAnEvenPace) {
    target().SetPosition({-4, 0, 0});
    Tween::Move(target(), {4, 0, 0}, 1, {.ease = Ease::Linear});
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 0, 1e-4);
}

struct ClockCase {
    const char* name;
    float timeScale;
    bool realTime;
    float xAfterOneSecond;  // of a linear move to x = 10 over one second
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class TweenClock : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClock, FollowsItsClock) {
    engine.SetTimeScale(GetParam().timeScale);
    Tween::Move(target(), {10, 0, 0}, 1, {.ease = Ease::Linear, .realTime = GetParam().realTime});
    RunSeconds(1.0);
    // At 10 units per second, 0.2 units leaves room for 0.02 s of frame timing.
    EXPECT_NEAR(X(), GetParam().xAfterOneSecond, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenClock,
                         ::testing::Values(ClockCase{"GameTimeAtFullSpeed", 1, false, 10},
                                           ClockCase{"GameTimeAtHalfSpeed", 0.5f, false, 5},
                                           ClockCase{"GameTimePaused", 0, false, 0},
                                           ClockCase{"RealTimeAtHalfSpeed", 0.5f, true, 10},
                                           ClockCase{"RealTimePaused", 0, true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ANewMoveReplacesTheRunningOneFromWhereTheObjectIs) {
    Tween::Move(target(), {10, 0, 0}, 1, {.ease = Ease::Linear});
    RunSeconds(0.5);
    const float turnedAt = X();
    Tween::Move(target(), {-10, 0, 0}, 1, {.ease = Ease::Linear});
    RunSeconds(0.5);
    // The second move starts near 5, so halfway to -10 it is near (5 - 10) / 2 = -2.5. Restarting
    // from 0 would give -5 instead.
    EXPECT_NEAR(X(), (turnedAt - 10) / 2, 0.2f);
    RunSeconds(0.6);
    EXPECT_EQ(X(), -10);
    // The replaced move leaves no second component behind to fight over the position.
    EXPECT_EQ(object.GetComponents<TweenMove>().size(), 1u);
}

TEST_F(TweenTest, NoTimeMeansThereAtTheNextFrame) {
    Tween::Move(target(), {3, 0, 0}, 0);
    engine.Tick(1.0 / 60);
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, WaitsWhileItsObjectIsInactive) {
    Tween::Move(target(), {10, 0, 0}, 1, {.ease = Ease::Linear});
    RunSeconds(0.5);
    object.SetActive(false);
    // Two seconds would be enough to finish the move, so a tween that kept counting while inactive
    // would already be at 10.
    RunSeconds(2);
    object.SetActive(true);
    EXPECT_NEAR(X(), 5, 0.2f);
    RunSeconds(0.6);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, MovesAChildToAWorldPosition) {
    GameObject& parent = engine.CreateObject("Turntable");
    parent.transform().SetPosition({100, 0, 0});
    target().SetParent(&parent.transform(), false);
    Tween::Move(target(), {1, 0, 0}, 0.5f);
    RunSeconds(0.6);
    // With the parent at x = 100, a tween that wrote local coordinates would end at world x = 101.
    EXPECT_EQ(target().position(), (Vector3{1, 0, 0}));
}

}  // namespace
}  // namespace furrow
