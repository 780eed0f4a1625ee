#include "core/_GameManager.h"

#include "SceneTestSupport.h"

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
    EXPECT_NE(engine.Find("A"), nullptr);  // no duplicate removal
}

TEST(_GameManager, TimerActivatesTheObjectAfterItsDelay) {
    Engine engine;
    auto* manager = engine.CreateObject("Manager").AddComponent<_GameManager>();
    GameObject& target = engine.CreateObject("Target");
    target.SetActive(false);
    manager->StartCoroutine("Timer", _GameManager::Timer_To_Activate_Object(1.5f, &target));
    RunSeconds(engine, 1.4);
    EXPECT_FALSE(target.activeSelf());
    RunSeconds(engine, 0.2);
    EXPECT_TRUE(target.activeSelf());
}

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

} // namespace
} // namespace furrow::test
