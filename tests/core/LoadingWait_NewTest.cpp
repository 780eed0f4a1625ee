/*
 * Checks the loading screen: it picks a quality preset from the memory size, fills a bar over
 * WaitTime, and then either loads NextScene or hides itself and shows the next object. The quality
 * cases call the rule directly on a component. The other tests use a fixture whose Build() makes
 * the scenes in code, loads "Loading" and keeps pointers to the screen and its bar. Those objects
 * belong to the loaded scene, so once "Following" is active the tests look only at the scene's
 * name.
 */
#include "SceneTestSupport.h"
#include "core/LoadingWait_New.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

struct QualityCase {
    int memoryMB;
    int antiAliasing;  // 8 means left as it was
    int level;
};

void PrintTo(const QualityCase& c, std::ostream* os) { *os << c.memoryMB << " MB"; }

class LoadingQualityRule : public ::testing::TestWithParam<QualityCase> {};

TEST_P(LoadingQualityRule, PicksThePresetFromSystemMemory) {
    Engine engine;
    engine.log().SetEcho(false);
    QualitySettings& quality = engine.Service<QualitySettings>();
    // Starts from values that none of the cases expects the rule to set, so a setting left alone
    // can be told from one that was written: with little memory antialiasing still reads 8, while
    // the level does change, from 5 to 0.
    quality.SetAntiAliasing(8);
    quality.SetQualityLevel(5);
    engine.Service<Application>().SetSystemMemorySize(GetParam().memoryMB);
    engine.CreateObject("Loading").AddComponent<LoadingWait_New>()->SetQualitySettingByDefault();
    EXPECT_EQ(quality.antiAliasing(), GetParam().antiAliasing);
    EXPECT_EQ(quality.GetQualityLevel(), GetParam().level);
}

// The sizes stand on both sides of each limit: 4095 and 4096 MB part level 0 from level 1, and
// 6143 and 6144 MB part level 1 from level 2. A size of 0 falls into the lowest range.
INSTANTIATE_TEST_SUITE_P(LoadingWait_New, LoadingQualityRule,
                         ::testing::Values(QualityCase{0, 8, 0}, QualityCase{4095, 8, 0}, QualityCase{4096, 2, 1},
                                           QualityCase{6143, 2, 1}, QualityCase{6144, 2, 2}, QualityCase{16384, 2, 2}),
                         [](const auto& info) { return std::to_string(info.param.memoryMB) + "MB"; });

// A "Loading" scene (build index 0) with the screen and its bar, a "Next"
// object to hand over to, and a "Following" scene (build index 1).
struct LoadingWait_NewScreen : ::testing::Test {
    void Build(float waitTime, bool moveScene, bool withNext = true) {
        engine.log().SetEcho(false);
        // The arguments are captured by copy because the scene list keeps this function and runs
        // it when the scene loads. `bar` and `loading` are null until then.
        AddCodeScene(engine, "Loading", [=, this](Engine& e) {
            GameObject& screen = e.CreateObject("LoadingScreen");
            bar = e.CreateObject("Bar", &screen.transform()).AddComponent<Image>();
            bar->SetFillAmount(0);
            loading = screen.AddComponent<LoadingWait_New>();
            loading->WaitTime = waitTime;
            loading->fillImage = bar;
            loading->NextScene = 1;
            loading->moveScene = moveScene;
            if (withNext) {
                GameObject& next = e.CreateObject("Next");
                next.SetActive(false);
                loading->nextGameobject = &next;
            }
        });
        AddCodeScene(engine, "Following");
        ASSERT_TRUE(engine.scenes().LoadSceneNow("Loading"));
    }
    std::string Scene() { return engine.scenes().activeScene().name; }
    GameObject* Next() { return loading->nextGameobject.get(); }

    Engine engine;
    LoadingWait_New* loading = nullptr;
    Image* bar = nullptr;
};

TEST_F(LoadingWait_NewScreen, StartRestoresTimeAndSound) {
    // Time is stopped before the scene loads. The wait runs on scaled time, so it would never end
    // if Start left the scale at 0.
    engine.SetTimeScale(0);
    engine.Service<Audio>().SetPaused(true);
    Build(2, true);
    RunSeconds(engine, 0.02);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(engine.Service<Audio>().paused());
}

TEST_F(LoadingWait_NewScreen, BarFillsOverTheWaitThenTheNextSceneLoads) {
    Build(2, true);
    RunSeconds(engine, 1.0);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    // 1.0 + 0.95 = 1.95 s stops just short of the 2 s wait; the next 0.1 s carries it past.
    RunSeconds(engine, 0.95);
    EXPECT_EQ(Scene(), "Loading");
    EXPECT_FALSE(Next()->activeSelf());
    RunSeconds(engine, 0.1);
    EXPECT_EQ(Scene(), "Following");
}

// The wait and the bar run on game time: at half speed a 2 s wait takes 4 s.
TEST_F(LoadingWait_NewScreen, TheWaitAndTheBarFollowTheTimeScale) {
    Build(2, true);
    RunSeconds(engine, 1.0 / 60);  // Start sets the time scale to 1
    engine.SetTimeScale(0.5f);
    // 2 s of running add 1 s of game time, half the wait. After 3.9 s it is 1.95 and after 4.1 s
    // 2.05, plus the one frame at full speed.
    RunSeconds(engine, 2.0);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(Scene(), "Loading");
    RunSeconds(engine, 1.9);
    EXPECT_EQ(Scene(), "Loading");
    RunSeconds(engine, 0.2);
    EXPECT_EQ(Scene(), "Following");
}

TEST_F(LoadingWait_NewScreen, WithoutMoveSceneItHandsOverToTheNextObject) {
    Build(2, false);
    RunSeconds(engine, 1.95);
    EXPECT_TRUE(loading->gameObject().activeSelf());
    RunSeconds(engine, 0.1);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_FALSE(loading->gameObject().activeSelf());
    EXPECT_TRUE(Next()->activeSelf());
    // NextScene is still 1 here; the extra second shows that no scene load follows the hand-over.
    RunSeconds(engine, 1.0);
    EXPECT_EQ(Scene(), "Loading");
}

TEST_F(LoadingWait_NewScreen, WithoutMoveSceneOrNextObjectItOnlyHidesItself) {
    Build(1, false, /*withNext=*/false);
    RunSeconds(engine, 1.1);
    EXPECT_FALSE(loading->gameObject().activeSelf());
    EXPECT_EQ(Scene(), "Loading");
}

class LoadingWithoutWait : public LoadingWait_NewScreen, public ::testing::WithParamInterface<float> {};

// A wait of 0 or -1 has no share of time to show, so the bar goes straight to 1 and the hand-over
// does not wait for a later frame.
TEST_P(LoadingWithoutWait, FillsTheBarAndHandsOverInTheFirstFrame) {
    Build(GetParam(), false);
    RunSeconds(engine, 1.0 / 60);
    EXPECT_FALSE(loading->gameObject().activeSelf());
    EXPECT_TRUE(Next()->activeSelf());
    EXPECT_EQ(bar->fillAmount(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(LoadingWait_New, LoadingWithoutWait, ::testing::Values(0.0f, -1.0f));

TEST_F(LoadingWait_NewScreen, NoWaitTimeLoadsTheNextSceneInTheFirstFrame) {
    Build(0, true);
    RunSeconds(engine, 1.0 / 60);
    EXPECT_EQ(Scene(), "Following");
}

// Beyond the build list (refused at once) and a scene whose file is faulty
// (fails at the end of the frame): the screen says the game cannot go on.
class LoadingCannotContinue : public LoadingWait_NewScreen, public ::testing::WithParamInterface<int> {};

TEST_P(LoadingCannotContinue, SaysSoOnTheScreenInsteadOfAFullBarForever) {
    Build(2, true);
    // Added as the third scene, this one gets build index 2, the FaultyFile case; 7 lies beyond
    // the three scenes. Its text "{" is unfinished JSON, so preparing it fails.
    engine.scenes().AddScene("Broken", [](Engine& e) { return PrepareSceneText(e, "{", "Broken.json"); });
    loading->NextScene = GetParam();
    // The label is a child of the loading screen, and the message replaces its text.
    Text* label = engine.CreateObject("Label", &loading->gameObject().transform()).AddComponent<Text>();
    label->SetText("Loading...");
    RunSeconds(engine, 2.1);
    EXPECT_EQ(Scene(), "Loading");
    EXPECT_EQ(label->text(), "The game could not continue.");
    EXPECT_TRUE(engine.log().Contains("LoadingWait_New: the game could not continue: scene " +
                                      std::to_string(GetParam()) + " did not load"));
}

INSTANTIATE_TEST_SUITE_P(LoadingWait_New, LoadingCannotContinue, ::testing::Values(7, 2),
                         [](const auto& info) { return info.param == 7 ? "NotInTheBuildList" : "FaultyFile"; });

}  // namespace
}  // namespace furrow::test
