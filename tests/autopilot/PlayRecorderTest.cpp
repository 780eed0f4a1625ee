#include "autopilot/PlayRecorder.h"

#include "autopilot/Autopilot.h"
#include "autopilot/LevelRun.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessClock.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileLocation.h"
#include "session/GamePlayHandlerNew.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace furrow {
namespace {

constexpr const char* kScene = "PloughingPractice";

void Prepare(Engine& engine) {
    engine.log().SetEcho(false);
    engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
    EXPECT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
}

// A person at the window, played by the autopilot's choices: the gas pedal is
// the W key (which the window puts into the engine's input), every other
// control and button a touch handed to the recorder. Runs until the level has
// been won a few seconds ago.
Recording RecordAPlayer() {
    Engine engine;
    Prepare(engine);
    PlayRecorder recorder(engine, 1, 1, kScene);
    EXPECT_TRUE(engine.scenes().LoadSceneNow(0));
    engine.prefs().SetInt(PrefKeys::CurrentLevel, 1);
    EXPECT_TRUE(engine.scenes().LoadSceneNow(kScene));
    Autopilot person;
    int afterWin = 0;
    for (int frame = 0; frame < 120 * 60 && afterWin < 240; ++frame) {
        for (const InputEvent& input : person.Decide(engine, frame)) {
            if (input.kind != InputEvent::Kind::Control || input.name != "gas") recorder.Give(input);
            else if (input.down) engine.input().Press(KeyCode::W);
            else engine.input().Release(KeyCode::W);
        }
        recorder.BeforeFrame();
        HeadlessClock(engine).RunFrames(1);
        const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
        afterWin += session != nullptr && session->isComp;
    }
    EXPECT_EQ(afterWin, 240) << "the player did not win";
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
    return PlayLevel(engine, LevelPlan{recorded.level, recorded.scene, recorded.frames, recorded.seed}, tape, nullptr)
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

} // namespace
} // namespace furrow
