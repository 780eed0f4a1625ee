#include "autopilot/AutopilotDriver.h"
#include "core/DirectLevelStart.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "session/GamePlayHandlerNew.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

constexpr int kFramesPerSecond = 60;

// The game from its first scene, on a fresh profile.
struct Game {
    Game() {
        engine.log().SetEcho(false);
        engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
        EXPECT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
        EXPECT_TRUE(engine.scenes().LoadSceneNow(0));
    }
    // Runs frames until `done` holds or `seconds` have passed; whether it held.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        for (int frame = 0; frame < int(seconds * kFramesPerSecond); ++frame) {
            if (done()) return true;
            HeadlessClock(engine).RunFrames(1);
        }
        return done();
    }
    bool Won() {
        const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
        return session != nullptr && session->isComp;
    }
    bool AnyControlHeld() {
        const MobileButtonPanel* panel = MobileButtonPanel::Find(engine);
        for (DriveControl c : {DriveControl::Gas, DriveControl::Brake, DriveControl::Left, DriveControl::Right})
            if (panel != nullptr && panel->Pressed(c)) return true;
        return false;
    }
    Button* ButtonCalling(const std::string& method) {
        for (Button* button : engine.FindObjectsOfType<Button>())
            for (const ClickBinding& binding : button->onClick())
                if (binding.method == method) return button;
        return nullptr;
    }

    Engine engine;
};

// The main menu's entry opens the highest unlocked level in its farm scene
// and the autopilot plays it to the end on its own.
TEST(AutopilotDriver, TheMenuEntryOpensTheHighestUnlockedLevelAndPlaysItToAWin) {
    struct Case {
        int unlocked;
        const char* scene;
    };
    for (const Case c : {Case{1, "GamePlay_City"}, Case{2, "GamePlay_Desert"}}) {
        SCOPED_TRACE(c.scene);
        Game game;
        game.engine.prefs().SetInt(PrefKeys::totalLocks, c.unlocked);
        ASSERT_TRUE(game.RunUntil([&] { return game.ButtonCalling("WatchAutopilot") != nullptr; }, 10));
        ASSERT_TRUE(game.ButtonCalling("WatchAutopilot")->Click());
        EXPECT_TRUE(game.RunUntil([&] { return game.Won(); }, 150));
        EXPECT_EQ(game.engine.scenes().activeScene().name, c.scene);
        // Winning the highest unlocked level unlocks the next.
        EXPECT_EQ(game.engine.prefs().GetInt(PrefKeys::totalLocks), c.unlocked + 1);
    }
}

// A key press (which the game sees itself) or a touch (which the front end
// reports) while the autopilot holds a control: it lets go of everything and
// drives no more; the level goes on where it is.
TEST(AutopilotDriver, AKeyPressOrATouchHandsTheGameBack) {
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "touch");
        Game game;
        ASSERT_TRUE(StartLevelDirectly(game.engine, 1, std::nullopt));
        const AutopilotDriver& driver = AutopilotDriver::StartIn(game.engine);
        EXPECT_TRUE(driver.driving());
        ASSERT_TRUE(game.RunUntil([&] { return game.AnyControlHeld(); }, 20)) << "the autopilot never drove";
        const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(game.engine);
        if (key) game.engine.input().Press(KeyCode::Space);
        else AutopilotDriver::TakeOver(game.engine);
        HeadlessClock(game.engine).RunFrames(1);
        game.engine.input().Release(KeyCode::Space);
        EXPECT_TRUE(game.engine.log().Contains("Autopilot: the player takes over"));
        EXPECT_EQ(game.engine.FindObjectOfType<AutopilotDriver>(), nullptr);
        EXPECT_FALSE(game.RunUntil([&] { return game.AnyControlHeld(); }, 3)) << "a control is held with nobody on it";
        EXPECT_EQ(GamePlayHandlerNew::instance(game.engine), session);
    }
}

// The close button of an ad sits over the game, as it does without the
// autopilot: pressing it is not taking the machine over.
TEST(AutopilotDriver, ClosingAnAdLeavesTheAutopilotPlaying) {
    Game game;
    ASSERT_TRUE(StartLevelDirectly(game.engine, 1, std::nullopt));
    const AutopilotDriver& driver = AutopilotDriver::StartIn(game.engine);
    ASSERT_TRUE(game.RunUntil([&] { return game.AnyControlHeld(); }, 20)) << "the autopilot never drove";
    AutopilotDriver::PlayerInput(game.engine, {0, InputEvent::Kind::CloseAd, ""});
    HeadlessClock(game.engine).RunFrames(1);
    EXPECT_TRUE(driver.driving());
    EXPECT_TRUE(game.engine.log().Contains("Input: no full-screen ad to close; skipped"));
}

}  // namespace
}  // namespace furrow
