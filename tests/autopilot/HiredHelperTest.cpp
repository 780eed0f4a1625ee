#include "autopilot/AutopilotDriver.h"
#include "autopilot/HiredHelper.h"
#include "autopilot/InputEvent.h"
#include "core/DirectLevelStart.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "session/GamePlayHandlerNew.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

// Level 1 past its objective, with coins for the helper.
struct HelperLevel : ::testing::Test {
    HelperLevel() {
        engine.log().SetEcho(false);
        engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
        EXPECT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
        EXPECT_TRUE(engine.scenes().LoadSceneNow(0));
        engine.prefs().SetInt(PrefKeys::Coins, 100);
        EXPECT_TRUE(StartLevelDirectly(engine, 1, std::nullopt));
        Run(30);
        GamePlayHandlerNew::instance(engine)->OkButtonClicked();
        helper = engine.FindObjectOfType<HiredHelper>();
        EXPECT_NE(helper, nullptr);
    }
    void Run(int frames) { HeadlessClock(engine).RunFrames(frames); }
    // A tap of the player's on the hire button, as the window hands it over.
    void TapHireButton() {
        AutopilotDriver::PlayerInput(engine, {0, InputEvent::Kind::Click, ObjectPath(helper->gameObject())});
    }
    std::size_t Lines(const std::string& text) {
        std::size_t n = 0;
        for (const LogLine& line : engine.log().captured()) n += line.text == text;
        return n;
    }

    Engine engine;
    HiredHelper* helper = nullptr;
};

// Every tap reaches the helper as a touch before the button: a tap on "Stop
// helper" must stop it, not stop it and hire it again.
TEST_F(HelperLevel, APlayersTapOnItsButtonHiresItAndTheNextLetsItGo) {
    TapHireButton();
    ASSERT_TRUE(helper->working());
    Run(120);
    TapHireButton();
    EXPECT_FALSE(helper->working());
    EXPECT_EQ(Lines("Helper: hired at 2 coins a second"), 1u);
    EXPECT_EQ(Lines("Helper: stops, the player takes over; 6 coins paid"), 1u);
    Run(2);
    TapHireButton();  // a later tap hires it again
    EXPECT_TRUE(helper->working());
}

// Game seconds are what it is paid for: a paused game pays nothing.
TEST_F(HelperLevel, APausedGamePaysTheHelperNothing) {
    helper->Hire();
    Run(60);
    const int paid = helper->paid();
    engine.SetTimeScale(0);
    Run(300);
    EXPECT_EQ(helper->paid(), paid);
    engine.SetTimeScale(1);
    Run(60);
    EXPECT_EQ(helper->paid(), paid + helper->coinsPerSecond());
}

// A price set while the level runs is the one asked and shown from then on.
TEST_F(HelperLevel, ItsButtonShowsThePriceSetMeanwhile) {
    ASSERT_EQ(helper->coinsPerSecond(), 2);
    ASSERT_EQ(helper->buttonText->text(), "Hire helper 2/s");
    engine.Service<Settings>().Set("helper.coinsPerSecond", nlohmann::json(5));
    EXPECT_EQ(helper->coinsPerSecond(), 5);
    Run(1);
    EXPECT_EQ(helper->buttonText->text(), "Hire helper 5/s");
}

}  // namespace
}  // namespace furrow
