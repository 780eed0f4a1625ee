/*
 * Starts coroutines on a component and steps the engine frame by frame to see when they resume,
 * what stops them and how an exception in one surfaces. Steps writes a marker after each wait, so
 * the last entry in its vector shows how far the routine got. The parameterized suite interrupts
 * it right after the start and checks that nothing more is written than the case allows, while the
 * remaining tests cover disabling and throwing.
 */
#include "platform/engine/Recorder.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Routine.h"
#include "platform/engine/time/RoutineRunner.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// The vector is held by reference in the coroutine, so it must outlive the last resume.
Routine Steps(std::vector<std::string>& out, double scaled, double real) {
    out.push_back("begin");
    co_await NextFrame();
    out.push_back("next-frame");
    co_await WaitForSeconds(scaled);
    out.push_back("scaled");
    co_await WaitForSecondsRealtime(real);
    out.push_back("real");
}

TEST(EngineRoutine, RunsToFirstWaitAtOnceThenByItsWaits) {
    Engine e;
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    std::vector<std::string> out;
    c->StartCoroutine("Steps", Steps(out, 0.5, 0.5));
    EXPECT_EQ(out, (std::vector<std::string>{"begin"}));
    Frames(e, 1);
    EXPECT_EQ(out.back(), "next-frame");
    // The counts fit frames of 1/60 s: 29 frames add up to about 0.483 s, still short of the 0.5 s
    // wait, and the next one reaches it.
    Frames(e, 29);
    EXPECT_EQ(out.back(), "next-frame");
    Frames(e, 1);
    EXPECT_EQ(out.back(), "scaled");
    e.SetTimeScale(0);  // real-time waits go on at time scale 0
    Frames(e, 31);
    EXPECT_EQ(out.back(), "real");
    EXPECT_EQ(e.routines().running(), 0u);
}

TEST(EngineRoutine, ScaledWaitPausesAtTimeScaleZero) {
    Engine e;
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    std::vector<std::string> out;
    c->StartCoroutine("Steps", Steps(out, 0.1, 0));
    Frames(e, 1);
    e.SetTimeScale(0);
    Frames(e, 120);
    EXPECT_EQ(out.back(), "next-frame");
}

struct StopCase {
    const char* name;
    std::function<void(Engine&, Recorder&)> stop;
    // A routine stopped before its first frame has written just this entry; a case that lets a
    // frame through must give its own list.
    std::vector<std::string> expected = {"begin"};
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class RoutineStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(RoutineStops, RoutineNeverResumesAfterwards) {
    Engine e;
    e.log().SetEcho(false);
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    std::vector<std::string> out;
    // Zero waits let an unstopped routine finish well inside the 10 frames, so a stop that failed
    // would show as extra entries.
    c->StartCoroutine("Steps", Steps(out, 0, 0));
    GetParam().stop(e, *c);
    Frames(e, 10);
    EXPECT_EQ(out, GetParam().expected);
    EXPECT_EQ(e.routines().running(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    EngineRoutine, RoutineStops,
    ::testing::Values(
        StopCase{"ObjectDeactivated", [](Engine&, Recorder& c) { c.gameObject().SetActive(false); }},
        StopCase{"ParentDeactivated",
                 [](Engine& e, Recorder& c) {
                     GameObject& p = e.CreateObject("P");
                     c.transform().SetParent(&p.transform());
                     p.SetActive(false);
                 }},
        // Destroy takes effect at the end of the frame, which still steps it once.
        StopCase{"ObjectDestroyed", [](Engine& e, Recorder& c) { e.Destroy(c.gameObject()); }, {"begin", "next-frame"}},
        StopCase{"StoppedByName", [](Engine&, Recorder& c) { c.StopCoroutine("Steps"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineRoutine, DisablingTheComponentDoesNotStopIt) {
    Engine e;
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    std::vector<std::string> out;
    c->StartCoroutine("Steps", Steps(out, 0, 0));
    c->SetEnabled(false);
    Frames(e, 5);
    EXPECT_EQ(out.back(), "real");
}

TEST(EngineRoutine, UnknownNameAndThrowingRoutineAreLogLines) {
    Engine e;
    e.log().SetEcho(false);
    auto* c = e.CreateObject("O").AddComponent<Recorder>();
    c->StopCoroutine("Ghost");
    EXPECT_TRUE(e.log().Contains("StopCoroutine: no routine named \"Ghost\" runs on O"));
    auto bad = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    };
    c->StartCoroutine("Bad", bad());
    // The exception must not leave the frame loop: it ends the routine and becomes a log line
    // instead.
    Frames(e, 3);
    EXPECT_TRUE(e.log().Contains("Recorder on O: Bad failed: broken step"));
    EXPECT_EQ(e.routines().running(), 0u);
}

}  // namespace
}  // namespace furrow::test
