/*
 * Checks that LoadMain opens "MyMenu" after five seconds of game time. Both scenes are made in
 * code: "Boot" holds one object with LoadMain, and "MyMenu" only has to exist under that name.
 */
#include "SceneTestSupport.h"
#include "core/LoadMain.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

struct LoadMainBoot : ::testing::Test {
    LoadMainBoot() {
        engine.log().SetEcho(false);
        AddCodeScene(engine, "Boot", [](Engine& e) { e.CreateObject("Loader").AddComponent<LoadMain>(); });
        AddCodeScene(engine, "MyMenu");
        EXPECT_TRUE(engine.scenes().LoadSceneNow("Boot"));
    }
    std::string Scene() { return engine.scenes().activeScene().name; }
    Engine engine;
};

TEST_F(LoadMainBoot, OpensTheMenuFiveSecondsAfterStart) {
    RunSeconds(engine, 4.95);
    EXPECT_EQ(Scene(), "Boot");
    RunSeconds(engine, 0.1);
    EXPECT_EQ(Scene(), "MyMenu");
}

TEST_F(LoadMainBoot, WaitsInScaledGameTime) {
    engine.SetTimeScale(0.5f);
    // At half speed 9.9 s make 4.95 s of game time, and 10.1 s make 5.05.
    RunSeconds(engine, 9.9);
    EXPECT_EQ(Scene(), "Boot");
    RunSeconds(engine, 0.2);
    EXPECT_EQ(Scene(), "MyMenu");
}

}  // namespace
}  // namespace furrow::test
