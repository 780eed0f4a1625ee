#include "autopilot/Autopilot.h"
#include "autopilot/LevelRun.h"
#include "autopilot/PlayRecorder.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/sdk/FullScreenAdDisplay.h"
#include "platform/text/Expected.h"
#include "session/GamePlayHandlerNew.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace furrow {
namespace {

constexpr const char* kScene = "PloughingPractice";

// As the game starts: the ad SDKs' settings read, so ads load and show.
void Prepare(Engine& engine) {
    engine.log().SetEcho(false);
    EXPECT_TRUE(engine.Service<Settings>().LoadDirectory(std::string(FURROW_SOURCE_DIR) + "/data/settings"));
    engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
    EXPECT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
}

// A person at the window, played by the autopilot's choices: the gas pedal is
// the W key (which the window puts into the engine's input), every other
// control and button a touch handed to the recorder. Runs until the level has
// been won `framesAfterWin` frames ago. With `closesAds`, the player presses a
// full-screen ad's close button as soon as it shows, after a frame has run, as
// the window's ad overlay hands that press over.
Recording RecordAPlayer(int framesAfterWin = 240, bool closesAds = false) {
    Engine engine;
    Prepare(engine);
    PlayRecorder recorder(engine, 1, 1, kScene);
    EXPECT_TRUE(engine.scenes().LoadSceneNow(0));
    engine.prefs().SetInt(PrefKeys::CurrentLevel, 1);
    EXPECT_TRUE(engine.scenes().LoadSceneNow(kScene));
    Autopilot person;
    int afterWin = 0;
    for (int frame = 0; frame < 120 * 60 && afterWin < framesAfterWin; ++frame) {
        for (const InputEvent& input : person.Decide(engine, frame)) {
            if (input.kind != InputEvent::Kind::Control || input.name != "gas") recorder.Give(input);
            else if (input.down) engine.input().Press(KeyCode::W);
            else engine.input().Release(KeyCode::W);
        }
        recorder.BeforeFrame();
        HeadlessClock(engine).RunFrames(1);
        const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
        afterWin += session != nullptr && session->isComp;
        FullScreenAdDisplay& display = engine.Service<FullScreenAdDisplay>();
        if (const auto ad = display.Current(); closesAds && ad && ad->closable) {
            EXPECT_GT(ad->secondsLeft, 1) << "the ad is closed early";
            recorder.Give({0, InputEvent::Kind::CloseAd, ""});
            if (display.busy()) {
                ADD_FAILURE() << "the close button did not close the ad";
                break;
            }
        }
    }
    EXPECT_EQ(afterWin, framesAfterWin) << "the player did not win";
    return recorder.Finish();
}

Recording Replay(const Recording& recorded, std::vector<InputEvent> inputs) {
    Engine engine;
    Prepare(engine);
    WriteProfileValues(engine.prefs(), recorded.startProfile);
    std::size_t next = 0;
    const auto tape = [&](Engine&, int frame) {
        std::vector<InputEvent> now;
        for (; next < inputs.size() && inputs[next].frame <= frame; ++next) now.push_back(inputs[next]);
        return now;
    };
    return PlayLevel(engine,
                     LevelPlan{recorded.level, recorded.scene, recorded.frames, recorded.seed, kLevelFrameLimit, {}},
                     tape, nullptr)
        .recording;
}

// What the window feeds a recording (keys through the engine's input, touches
// handed over, a frame at a time) replays headless to the same end; the keys
// are part of it.
TEST(PlayRecorder, APlayersKeysAndTouchesReplayToTheSameEnd) {
    const Recording recorded = RecordAPlayer();
    const auto isKey = [](const InputEvent& e) { return e.kind == InputEvent::Kind::Key; };
    ASSERT_TRUE(std::any_of(recorded.inputs.begin(), recorded.inputs.end(), isKey));
    EXPECT_EQ(recorded.scene, kScene);
    EXPECT_TRUE(recorded.endProfile.contains(PrefKeys::UserCash));

    EXPECT_EQ(FirstDifference(recorded, Replay(recorded, recorded.inputs)), "");

    std::vector<InputEvent> withoutKeys = recorded.inputs;
    std::erase_if(withoutKeys, isKey);
    EXPECT_NE(FirstDifference(recorded, Replay(recorded, withoutKeys)), "");
}

// The interstitial after the win, closed early by the player, closes at the
// same frame in the replay; without the close it plays on to its end.
TEST(PlayRecorder, AnAdClosedEarlyReplaysToTheSameEnd) {
    const Recording recorded = RecordAPlayer(7 * 60, true);
    const auto isClose = [](const InputEvent& e) { return e.kind == InputEvent::Kind::CloseAd; };
    ASSERT_EQ(std::count_if(recorded.inputs.begin(), recorded.inputs.end(), isClose), 1);
    // Watched to its end, it would still be on screen when the run ends.
    const auto dismissed = std::find(recorded.endLog.begin(), recorded.endLog.end(), "info: Interstitial dismissed");
    EXPECT_NE(dismissed, recorded.endLog.end());

    // As `furrow replay` reads it back from the file.
    const Expected<Recording> read = Recording::FromJson(recorded.ToJson());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(FirstDifference(recorded, Replay(recorded, read->inputs)), "");

    std::vector<InputEvent> withoutClose = recorded.inputs;
    std::erase_if(withoutClose, isClose);
    EXPECT_NE(FirstDifference(recorded, Replay(recorded, withoutClose)), "");
}

// A key let go and pressed again between two frames is still held after them.
TEST(PlayRecorder, AKeyLetGoAndPressedAgainBetweenFramesStaysHeld) {
    Engine engine;
    engine.log().SetEcho(false);
    PlayRecorder recorder(engine, 1, 1, kScene);
    engine.input().Press(KeyCode::W);
    recorder.BeforeFrame();
    engine.Tick(1.0 / 60);
    engine.input().Release(KeyCode::W);
    engine.input().Press(KeyCode::W);
    recorder.BeforeFrame();
    const std::vector<InputEvent> expected = {{0, InputEvent::Kind::Key, "W", true},
                                              {1, InputEvent::Kind::Key, "W", false},
                                              {1, InputEvent::Kind::Key, "W", true}};
    EXPECT_EQ(recorder.Finish().inputs, expected);
}

}  // namespace
}  // namespace furrow
