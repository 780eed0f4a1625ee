#include "SceneTestSupport.h"
#include "core/_GameManager.h"
#include "platform/engine/time/RoutineRunner.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

TEST(_GameManager, ResetsTheTimeScaleAndTheLatestIsTheInstance) {
    Engine engine;
    engine.SetTimeScale(0);
    auto* first = engine.CreateObject("A").AddComponent<_GameManager>();
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(_GameManager::Instance(engine), first);
    auto* second = engine.CreateObject("B").AddComponent<_GameManager>();
    EXPECT_EQ(_GameManager::Instance(engine), second);
    // It removes no duplicate: the older copy is still there once the frame,
    // and with it any destroy it queued, is over.
    RunSeconds(engine, 1.0 / 60);
    EXPECT_NE(engine.Find("A"), nullptr);
    EXPECT_NE(engine.Find("B"), nullptr);
}

struct TimerCase {
    float timeScale;
    double before;  // real seconds at which the object is still inactive
    double after;   // ... and at which it is active
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << "time scale " << c.timeScale; }

class _GameManagerTimer : public ::testing::TestWithParam<TimerCase> {};

// The delay is game time: at half speed it takes twice as long in real time.
TEST_P(_GameManagerTimer, ActivatesTheObjectAfterItsDelayInGameTime) {
    Engine engine;
    auto* manager = engine.CreateObject("Manager").AddComponent<_GameManager>();
    engine.SetTimeScale(GetParam().timeScale);
    GameObject& target = engine.CreateObject("Target");
    target.SetActive(false);
    manager->StartCoroutine("Timer", _GameManager::Timer_To_Activate_Object(1.5f, &target));
    RunSeconds(engine, GetParam().before);
    EXPECT_FALSE(target.activeSelf());
    RunSeconds(engine, GetParam().after - GetParam().before);
    EXPECT_TRUE(target.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(_GameManager, _GameManagerTimer,
                         ::testing::Values(TimerCase{1.0f, 1.4, 1.6}, TimerCase{0.5f, 2.9, 3.1}),
                         [](const auto& info) { return info.param.timeScale == 1.0f ? "FullSpeed" : "HalfSpeed"; });

TEST(_GameManager, TimerWhoseObjectIsGoneEndsQuietly) {
    Engine engine;
    engine.log().SetEcho(false);
    auto* manager = engine.CreateObject("Manager").AddComponent<_GameManager>();
    GameObject& target = engine.CreateObject("Target");
    manager->StartCoroutine("Timer", _GameManager::Timer_To_Activate_Object(0.5f, &target));
    engine.Destroy(target);
    RunSeconds(engine, 1.0);
    EXPECT_EQ(engine.routines().running(), 0u);
}

}  // namespace
}  // namespace furrow::test
