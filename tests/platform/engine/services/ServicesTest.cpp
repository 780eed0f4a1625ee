/*
 * Runs quality, screen and random services inside a real engine and checks how each combines the
 * settings with values set by code. Settings supply the starting values, and a value set through
 * the service then takes over. Input a service cannot use is clamped or ignored, and for quality
 * the log line is checked too. Each test gets its own engine, so settings and log lines do not
 * carry over.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/services/QualitySettings.h"
#include "platform/engine/services/Random.h"
#include "platform/engine/services/Screen.h"
#include "platform/engine/settings/Settings.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { engine.log().SetEcho(false); }
    // Needs at least one captured line, since back() on an empty list is undefined.
    const std::string& LastLine() { return engine.log().captured().back().text; }
    // Must stay declared before settings, whose initialiser asks this engine for the service.
    Engine engine;
    Settings& settings = engine.Service<Settings>();
};

TEST_F(ServicesTest, QualityStartsFromTheSettingsAndClampsLevels) {
    QualitySettings& quality = engine.Service<QualitySettings>();
    EXPECT_EQ(quality.GetQualityLevel(), QualitySettings::kDefaultLevel);
    EXPECT_EQ(quality.antiAliasing(), 0);
    settings.Set("quality.level", "4");
    settings.Set("quality.antiAliasing", "8");
    EXPECT_EQ(quality.GetQualityLevel(), 4);
    EXPECT_EQ(quality.levelName(), "Very High");
    EXPECT_EQ(quality.antiAliasing(), 8);

    // Pairs of the level asked for and the level expected. The order matters: -1 comes last, so
    // its message is the last line logged and level 0 is what the later check finds.
    const std::pair<int, int> levels[] = {{0, 0}, {1, 1}, {5, 5}, {6, 5}, {-1, 0}};
    for (const auto& [asked, got] : levels) {
        quality.SetQualityLevel(asked);
        EXPECT_EQ(quality.GetQualityLevel(), got) << asked;
    }
    EXPECT_EQ(LastLine(), "QualitySettings: level -1 does not exist; using 0");
    settings.Set("quality.level", "3");
    EXPECT_EQ(quality.GetQualityLevel(), 0);  // a level the game set wins over the setting
}

TEST_F(ServicesTest, AntiAliasingTakesOnlySampleCounts) {
    QualitySettings& quality = engine.Service<QualitySettings>();
    // A refused count leaves the previous one standing, so each result depends on the case before
    // it: 3 after 2 stays 2, 1 after 4 stays 4, 16 after 8 stays 8.
    const std::pair<int, int> cases[] = {{2, 2}, {3, 2}, {4, 4}, {1, 4}, {8, 8}, {16, 8}, {0, 0}, {-2, 0}};
    for (const auto& [asked, got] : cases) {
        quality.SetAntiAliasing(asked);
        EXPECT_EQ(quality.antiAliasing(), got) << asked;
    }
    EXPECT_EQ(LastLine(), "QualitySettings: anti-aliasing takes 0, 2, 4 or 8 samples, not -2");
}

TEST_F(ServicesTest, ScreenSizeComesFromSettingsUntilTheFrontEndSetsIt) {
    Screen& screen = engine.Service<Screen>();
    EXPECT_EQ(screen.width(), 1920);
    EXPECT_EQ(screen.height(), 1080);
    settings.Set("screen.width", "1280");
    settings.Set("screen.height", "720");
    EXPECT_EQ(screen.size(), (Vector2{1280, 720}));
    // With no safe area set, the whole screen counts as safe.
    EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 1280, 720}));

    screen.SetResolution(2400, 1080);
    // The call is dropped as a whole: the usable height 500 is not taken either.
    screen.SetResolution(0, 500);  // ignored
    EXPECT_EQ(screen.size(), (Vector2{2400, 1080}));
    screen.SetSafeArea({80, 0, 2240, 1080});
    EXPECT_EQ(screen.safeArea(), (Rect{80, 0, 2240, 1080}));
}

TEST_F(ServicesTest, RandomIsSeededFromTheSettingsAndReplays) {
    auto draws = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 5; ++i) out.push_back(r.Range(0.0f, 100.0f));
        return out;
    };
    Random seedOne(1), seedSeven(7);
    // With no seed in the settings, the service draws the same stream as seed 1.
    EXPECT_EQ(draws(engine.Service<Random>()), draws(seedOne));

    Engine seeded;
    // The seed goes in before this engine is first asked for its Random.
    seeded.Service<Settings>().Set("seed", "7");
    Random& random = seeded.Service<Random>();
    EXPECT_EQ(draws(random), draws(seedSeven));
    // Five draws have already been made, so matching a new Random(7) shows that Seed rewinds the
    // service too.
    random.Seed(7);
    Random again(7);
    EXPECT_EQ(draws(random), draws(again));
}

}  // namespace
}  // namespace furrow
