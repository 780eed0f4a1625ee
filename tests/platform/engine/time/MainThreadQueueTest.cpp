/*
 * Posts work to the engine's main-thread queue and checks when and in what order it runs. Posting
 * only stores an item; a later engine tick runs those that are due, and each item adds its name to
 * a shared list that the tests compare. Delays count real time, and a failing item does not hold
 * up the others.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/time/MainThreadQueue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

struct MainThreadQueueTest : ::testing::Test {
    MainThreadQueueTest() { engine.log().SetEcho(false); }
    void Frame() { engine.Tick(1.0 / 60); }
    Engine engine;
    std::vector<std::string> ran;
};

TEST_F(MainThreadQueueTest, WorkRunsInALaterFrameByDueTimeThenPostingOrder) {
    MainThreadQueue& queue = engine.mainThread();
    // Posted first but due last, so the order of posting alone would give the wrong result. The
    // 0.05 seconds equal three frames, and four have run when it is checked, which leaves room for
    // rounding.
    queue.Post(0.05, "late", [&] { ran.push_back("late"); });
    queue.Post(0, "first", [&] { ran.push_back("first"); });
    queue.Post(0, "second", [&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());  // never inside the call that posted it
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(ran.back(), "late");
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(MainThreadQueueTest, WorkPostedWhileTheQueueRunsWaitsForTheNextFrame) {
    engine.mainThread().Post(0, "outer", [&] {
        ran.push_back("outer");
        // Due at once, yet held for the next frame; otherwise work that keeps reposting itself
        // could keep a frame from ending.
        engine.mainThread().Post(0, "inner", [&] { ran.push_back("inner"); });
    });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadQueueTest, RealTimeDelaysRunWhileTheGameIsPaused) {
    engine.SetTimeScale(0);
    engine.mainThread().Post(0.5, "paused", [&] { ran.push_back("paused"); });
    // 30 frames make exactly half a second on paper; the extra one absorbs rounding in the sum.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"paused"}));
}

TEST_F(MainThreadQueueTest, AFailingItemIsLoggedAndTheRestStillRun) {
    // The exception is caught by the queue, and the label given to Post opens the log line.
    engine.mainThread().Post(0, "Broken work", [] { throw std::runtime_error("boom"); });
    engine.mainThread().Post(0, "next", [&] { ran.push_back("next"); });
    Frame();
    EXPECT_TRUE(engine.log().Contains("Broken work failed: boom"));
    EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
}

}  // namespace
}  // namespace furrow::test
