#include "autopilot/AutopilotDriver.h"
#include "core/DirectLevelStart.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/sound/SoundDirector.h"
#include "platform/text/Expected.h"
#include "session/GamePlayHandlerNew.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace furrow {
namespace {

void LoadGame(Engine& engine) {
    engine.log().SetEcho(false);
    engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
    ASSERT_TRUE(engine.Service<Audio>().LoadDirectory(FURROW_SOURCE_DIR "/data/audio"));
    ASSERT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
    ASSERT_TRUE(engine.scenes().LoadSceneNow(0));
}

Button* ButtonCalling(Engine& engine, const std::string& method) {
    for (Button* button : engine.FindObjectsOfType<Button>())
        for (const ClickBinding& binding : button->onClick())
            if (binding.method == method) return button;
    return nullptr;
}

// The sound table names the game's components, flags and scenes: a name that
// drifts from the game's leaves a machine or a level silent without a word.
TEST(GameSounds, EveryMachineFlagAndSceneTheSoundsNameIsTheGames) {
    Engine engine;
    engine.log().SetEcho(false);
    ASSERT_TRUE(engine.Service<Audio>().LoadDirectory(FURROW_SOURCE_DIR "/data/audio"));
    const SoundDirector director(engine);
    for (const LogLine& line : engine.log().captured()) ADD_FAILURE() << line.text;
    EXPECT_GE(director.book().work.size(), 5u);  // plough, spray, reel, baler, cutter at least

    std::ifstream file(FURROW_SOURCE_DIR "/data/scenes/build.json");
    const nlohmann::json build = nlohmann::json::parse(file);
    const std::set<std::string> scenes(build.at("scenes").begin(), build.at("scenes").end());
    for (const auto* list : {&director.book().ambienceScenes, &director.book().musicScenes})
        for (const std::string& scene : *list) EXPECT_TRUE(scenes.count(scene)) << scene;
}

// The autopilot works a level while the sound listens, frame by frame: the
// level's implement is heard at work, the engine loaded, the coins chime, the
// wind blows; the completion is its jingle.
TEST(GameSounds, AWorkedLevelSoundsItsImplementItsEngineAndItsPay) {
    struct Case {
        int level;
        const char* loop;
    };
    for (const Case c : {Case{1, "plough"}, Case{3, "spray"}, Case{4, "baler"}, Case{5, "cutter"}, Case{6, "loader"},
                         Case{8, "reel"}}) {
        SCOPED_TRACE(c.level);
        Engine engine;
        LoadGame(engine);
        ASSERT_TRUE(StartLevelDirectly(engine, c.level, std::nullopt));
        HeadlessClock(engine).RunFrames(1);
        SoundDirector director(engine);
        AutopilotDriver::StartIn(engine);
        std::map<std::string, float> loudest;
        float mostLoad = 0;
        std::size_t started = 0;
        for (int frame = 0; frame < 200 * 60; ++frame) {
            HeadlessClock(engine).RunFrames(1);
            const SoundFrame heard = director.Listen(engine, 0);
            for (const HeardLoop& loop : heard.loops) loudest[loop.name] = std::max(loudest[loop.name], loop.level);
            mostLoad = std::max(mostLoad, heard.hum.load);
            started += heard.started.size();
            const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
            if (session && session->isComp) break;
        }
        ASSERT_TRUE(GamePlayHandlerNew::instance(engine) && GamePlayHandlerNew::instance(engine)->isComp);
        EXPECT_GT(loudest[c.loop], 0.5f);
        EXPECT_GT(loudest["wind"], 0);
        EXPECT_GE(mostLoad, 0.6f);
        EXPECT_GE(started, 2u);  // a chime at least, and the completion's jingle
        for (const auto& [loop, level] : loudest)
            if (loop != c.loop && loop != "wind" && loop != "birds")
                ADD_FAILURE() << loop << " heard in level " << c.level;
    }
}

// The level's pause dialog stops its machines' sounds; Resume brings them back.
TEST(GameSounds, ThePauseDialogSilencesTheMachines) {
    Engine engine;
    LoadGame(engine);
    ASSERT_TRUE(StartLevelDirectly(engine, 1, std::nullopt));
    HeadlessClock(engine).RunFrames(2);
    SoundDirector director(engine);
    ASSERT_GT(director.Listen(engine, 0).hum.level, 0);
    for (const char* step : {"PauseButtonClicked", "ResumeButtonClicked"}) {
        SCOPED_TRACE(step);
        Button* button = ButtonCalling(engine, step);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy());  // Resume shows with the dialog
        ASSERT_TRUE(button->Click());
        HeadlessClock(engine).RunFrames(1);
        const SoundFrame heard = director.Listen(engine, 1);
        const bool paused = std::string(step) == "PauseButtonClicked";
        EXPECT_EQ(heard.hum.level > 0, !paused);
        EXPECT_FALSE(heard.started.empty());  // the dialog's own button still clicks
        bool windBlows = false;
        for (const HeardLoop& loop : heard.loops) windBlows = windBlows || loop.name == "wind";
        EXPECT_TRUE(windBlows);
    }
}

}  // namespace
}  // namespace furrow
