/*
 * Checks named calls that a component schedules by delay: when they run, how they are cancelled
 * and what happens to them when the component is disabled or its object destroyed. Each test
 * passes lambdas that change a local counter, list or string, advances the engine, then reads that
 * local to learn how often or in what order the calls ran.
 */
#include "platform/engine/Recorder.h"
#include "platform/engine/objects/GameObject.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

TEST(EngineInvoke, DelayedCallRunsOnScaledTimeAndPausesAtTimeScaleZero) {
    Engine e;
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    int calls = 0;
    c->Invoke("GameCompleteAD", 0.5f, [&] { ++calls; });
    Frames(e, 20);
    e.SetTimeScale(0);
    Frames(e, 600);
    EXPECT_EQ(calls, 0);
    e.SetTimeScale(1);
    // 20 frames before the pause and 9 after make 29, about 0.483 s at 1/60 s a frame, so the 0.5
    // s delay has not run out; two more frames pass it.
    Frames(e, 9);
    EXPECT_EQ(calls, 0);
    Frames(e, 2);
    EXPECT_EQ(calls, 1);
    Frames(e, 60);
    EXPECT_EQ(calls, 1);
}

TEST(EngineInvoke, CancelByNameAndUnknownNameIsALogLine) {
    Engine e;
    e.log().SetEcho(false);
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    int a = 0, b = 0;
    c->Invoke("A", 0.1f, [&] { ++a; });
    c->InvokeRepeating("B", 0.1f, 0.1f, [&] { ++b; });
    EXPECT_TRUE(c->IsInvoking("B"));
    c->CancelInvoke("B");
    c->CancelInvoke("Nope");
    Frames(e, 30);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(e.log().Contains("CancelInvoke: nothing named \"Nope\" is scheduled on O"));
}

TEST(EngineInvoke, RepeatingCallDoesNotDrift) {
    Engine e;
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    std::vector<double> at;
    c->InvokeRepeating("Countdown", 1, 1, [&] { at.push_back(e.time().time); });
    // 0.07 s frames do not divide 1 s: each call is late by up to one frame,
    // but the lateness must not accumulate.
    for (int i = 0; i < 1430; ++i) e.Tick(0.07);  // 100.1 s
    // The call due at 100 s runs on frame 1429, at 100.03 s. Were the next due time counted from
    // the late call, the period would stretch to 15 frames, 1.05 s, and just 95 calls would fit.
    ASSERT_EQ(at.size(), 100u);
    EXPECT_LT(at.back() - 100.0, 0.07 + 1e-6);
}

// A period of 0, or less, from data must not freeze the frame.
TEST(EngineInvoke, AZeroOrNegativePeriodRepeatsOnceAFrame) {
    for (const float period : {0.0f, -1.0f}) {
        SCOPED_TRACE(period);
        Engine e;
        auto* c = e.CreateObject("O").AddComponent<Recorder>();
        int calls = 0;
        c->InvokeRepeating("Blink", 0, period, [&] { ++calls; });
        Frames(e, 1);
        EXPECT_EQ(calls, 1);
        // One long frame still counts as one repeat, whatever its length.
        e.Tick(0.25);
        EXPECT_EQ(calls, 2);
        Frames(e, 3);
        EXPECT_EQ(calls, 5);
    }
}

TEST(EngineInvoke, RunInDueOrderThenSchedulingOrderAndDroppedWithTheOwner) {
    Engine e;
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    auto* doomed = e.CreateObject("Doomed").AddComponent<Recorder>();
    std::string order;
    // Scheduled first but due last, so it shows that due time outranks scheduling order.
    c->Invoke("late", 0.2f, [&] { order += "L"; });
    c->Invoke("first", 0.1f, [&] { order += "1"; });
    c->Invoke("second", 0.1f, [&] { order += "2"; });
    doomed->Invoke("never", 0.1f, [&] { order += "X"; });
    e.Destroy(doomed->gameObject());
    Frames(e, 30);
    EXPECT_EQ(order, "12L");
}

TEST(EngineInvoke, KeepsRunningWhileTheComponentIsDisabled) {
    Engine e;
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    int calls = 0;
    c->Invoke("A", 0.1f, [&] { ++calls; });
    c->SetEnabled(false);
    Frames(e, 10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace furrow::test
