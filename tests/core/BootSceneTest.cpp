/*
 * Runs the game's own boot scene and checks the way from there to the menu: the profile object,
 * the loading bar, the quality preset and the five-second wait. The fixture reads the build list
 * for each test, and Boot() then loads scene 0, so what the scene should find at its start, such
 * as the memory size, is set before that call. RunSeconds or a HeadlessClock moves the game on,
 * and the active scene's name tells how far it has come.
 */
#include "SceneTestSupport.h"
#include "core/LoadingWait_New.h"
#include "core/_DataManager.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/text/Expected.h"

#include <functional>
#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// The game's own build list and scene files.
struct BootScene : ::testing::Test {
    BootScene() {
        engine.log().SetEcho(false);
        // A constructor cannot use ASSERT_TRUE, because that macro returns from the function it
        // stands in.
        EXPECT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
    }
    void Boot() { ASSERT_TRUE(engine.scenes().LoadSceneNow(0)); }
    std::string Scene() { return engine.scenes().activeScene().name; }
    Engine engine;
};

TEST_F(BootScene, ComesFirstAndMakesTheProfileForTheWholeRun) {
    Boot();
    EXPECT_EQ(engine.scenes().activeScene().buildIndex, 0);
    _DataManager* profile = _DataManager::Instance(engine);
    ASSERT_NE(profile, nullptr);
    // 5.1 s is just past the wait, so the boot scene has been replaced; the same profile pointer
    // afterwards shows that the object outlived the change.
    RunSeconds(engine, 5.1);
    ASSERT_EQ(Scene(), "MyMenu");
    EXPECT_EQ(_DataManager::Instance(engine), profile);
    EXPECT_TRUE(profile->gameObject().persistent());
}

TEST_F(BootScene, LoadingBarShowsTheProgress) {
    Boot();
    auto* loading = engine.FindObjectOfType<LoadingWait_New>();
    ASSERT_NE(loading, nullptr);
    Image* bar = loading->fillImage.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    RunSeconds(engine, 2.5);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    // 2.5 + 2.45 = 4.95 s of 5 fill the bar to about 0.99, while the boot scene and its bar still
    // exist.
    RunSeconds(engine, 2.45);
    EXPECT_GT(bar->fillAmount(), 0.98f);
}

TEST_F(BootScene, AppliesTheQualityRuleForTheDevice) {
    engine.Service<Application>().SetSystemMemorySize(8192);
    Boot();
    RunSeconds(engine, 0.02);
    EXPECT_EQ(engine.Service<QualitySettings>().GetQualityLevel(), 2);
    EXPECT_EQ(engine.Service<QualitySettings>().antiAliasing(), 2);
}

TEST_F(BootScene, TheMenuOpensOnItsPlayButton) {
    Boot();
    RunSeconds(engine, 5.1);
    ASSERT_EQ(Scene(), "MyMenu");
    GameObject* label = engine.Find("PlayLabel");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetComponent<Text>(), nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->text(), "Play");
}

struct BootInput {
    const char* name;
    std::function<void(Engine&)> feed;  // before every frame
};
// Test names and failure messages show the case by its name.
void PrintTo(const BootInput& c, std::ostream* os) { *os << c.name; }

class BootWhateverTheInput : public BootScene, public ::testing::WithParamInterface<BootInput> {};

TEST_P(BootWhateverTheInput, OpensTheMenuFiveSecondsAfterStart) {
    Boot();
    HeadlessClock clock(engine);
    auto runFor = [&](double seconds) {
        // The 1e-9 absorbs the rounding of the added frame times; without it, a sum a hair short
        // of the target would run one frame too many.
        for (double t = 0; t + 1e-9 < seconds; t += clock.frameTime()) {
            GetParam().feed(engine);
            clock.RunFrames(1);
        }
    };
    runFor(4.95);
    EXPECT_EQ(Scene(), "Boot");
    runFor(0.1);
    EXPECT_EQ(Scene(), "MyMenu");
}

INSTANTIATE_TEST_SUITE_P(
    BootScene, BootWhateverTheInput,
    ::testing::Values(BootInput{"NoInput", [](Engine&) {}},
                      BootInput{"KeysEveryFrame",
                                [](Engine& e) {
                                    // The keys are pressed again before each frame and not
                                    // released in between.
                                    for (KeyCode k : {KeyCode::Escape, KeyCode::Return, KeyCode::Space})
                                        e.input().Press(k);
                                }},
                      BootInput{"PointerMoving", [](Engine& e) { e.input().SetAxis("Mouse X", 3.0f); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace furrow::test
