#include "core/LoadMain.h"

#include "SceneTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace furrow::test {
namespace {

struct BootInput {
    const char* name;
    std::function<void(Engine&)> feed;  // before every frame
};

class LoadMainBoot : public ::testing::TestWithParam<BootInput> {};

TEST_P(LoadMainBoot, OpensTheMenuFiveSecondsAfterStartWhateverTheInput) {
    Engine engine;
    engine.log().SetEcho(false);
    AddCodeScene(engine, "Boot", [](Engine& e) { e.CreateObject("Loader").AddComponent<LoadMain>(); });
    AddCodeScene(engine, "MyMenu");
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Boot"));
    HeadlessClock clock(engine);
    auto runFor = [&](double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += clock.frameTime()) {
            GetParam().feed(engine);
            clock.RunFrames(1);
        }
    };
    runFor(4.95);
    EXPECT_EQ(engine.scenes().activeScene().name, "Boot");
    runFor(0.1);
    EXPECT_EQ(engine.scenes().activeScene().name, "MyMenu");
}

INSTANTIATE_TEST_SUITE_P(
    LoadMain, LoadMainBoot,
    ::testing::Values(BootInput{"NoInput", [](Engine&) {}},
                      BootInput{"KeysEveryFrame",
                                [](Engine& e) {
                                    for (KeyCode k : {KeyCode::Escape, KeyCode::Return, KeyCode::Space}) {
                                        e.input().Press(k);
                                    }
                                }},
                      BootInput{"PointerMoving", [](Engine& e) { e.input().SetAxis("Mouse X", 3.0f); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadMain, WaitsInScaledGameTime) {
    Engine engine;
    engine.log().SetEcho(false);
    AddCodeScene(engine, "Boot", [](Engine& e) { e.CreateObject("Loader").AddComponent<LoadMain>(); });
    AddCodeScene(engine, "MyMenu");
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Boot"));
    engine.SetTimeScale(0.5f);
    RunSeconds(engine, 9.9);
    EXPECT_EQ(engine.scenes().activeScene().name, "Boot");
    RunSeconds(engine, 0.2);
    EXPECT_EQ(engine.scenes().activeScene().name, "MyMenu");
}

} // namespace
} // namespace furrow::test
