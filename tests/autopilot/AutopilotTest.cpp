#include "autopilot/Autopilot.h"
#include "autopilot/LevelRun.h"
#include "farm/FarmField.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace furrow {
namespace {

// A scene of the game's build list as level 1, on a fresh profile.
LevelResult Play(const std::string& scene, const InputSource& inputs, std::optional<int> frames = std::nullopt) {
    Engine engine;
    engine.log().SetEcho(false);
    engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
    EXPECT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
    return PlayLevel(engine, LevelPlan{1, scene, frames, 1, kLevelFrameLimit, {}}, inputs, nullptr);
}

LevelResult PlayAutopilot(const std::string& scene) {
    Autopilot pilot;
    return Play(scene, [&pilot](Engine& engine, int frame) { return pilot.Decide(engine, frame); });
}

// Every farm level's field is laid out in lanes: the autopilot works them
// one after another (turning on the headland between them) and wins inside
// the level's countdown.
TEST(Autopilot, WinsEveryFarmLevelInsideItsCountdownWorkingLaneAfterLane) {
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Engine engine;
        engine.log().SetEcho(false);
        engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
        ASSERT_TRUE(LoadBuildList(engine, std::string(FURROW_SOURCE_DIR) + "/data"));
        Autopilot pilot;
        const LevelResult result = PlayLevel(
            engine, LevelPlan{level, "", std::nullopt, 1, kLevelFrameLimit, {}},
            [&pilot](Engine& e, int frame) { return pilot.Decide(e, frame); }, nullptr);
        EXPECT_TRUE(result.won) << result.outcome;
        ASSERT_TRUE(result.countdownShare());
        EXPECT_LT(*result.countdownShare(), 100);
        for (const FarmField* field : engine.FindObjectsOfType<FarmField>()) {
            std::vector<bool> worked(std::size_t(field->lanes), false);
            for (const Transform* item : field->transform().children())
                if (!item->gameObject().activeSelf())
                    worked[std::size_t(field->LaneOf(item->localPosition().x))] = true;
            EXPECT_GE(std::count(worked.begin(), worked.end(), true), 2);
        }
    }
}

// Each practice farm asks for another way of playing: backing onto a parked
// implement, a sprayer, a cutter, a harvester that needs no hitch, a baler
// built into the machine, a finish gate and nothing else.
TEST(Autopilot, WinsEachPracticeFarmOnTheOnScreenControls) {
    for (const char* scene : {"PloughingPractice", "SprayingPractice", "CuttingPractice", "HarvestingPractice",
                              "BalingPractice", "SessionYard"}) {
        SCOPED_TRACE(scene);
        const LevelResult result = PlayAutopilot(scene);
        EXPECT_TRUE(result.won) << result.outcome;
        EXPECT_EQ(result.cashEarned, 500);
        EXPECT_FALSE(result.recording.inputs.empty());
    }
}

// The recorded inputs alone decide the run: played back they end the same,
// and without the tap that lowers the plough the field is never worked.
TEST(Autopilot, ItsRecordedInputsReplayToTheSameEnd) {
    const LevelResult recorded = PlayAutopilot("PloughingPractice");
    ASSERT_TRUE(recorded.won) << recorded.outcome;

    const auto tape = [](std::vector<InputEvent> inputs) {
        return [inputs, next = std::size_t(0)](Engine&, int frame) mutable {
            std::vector<InputEvent> now;
            for (; next < inputs.size() && inputs[next].frame <= frame; ++next) now.push_back(inputs[next]);
            return now;
        };
    };
    const auto replay = [&](std::vector<InputEvent> inputs) {
        return Play("PloughingPractice", tape(std::move(inputs)), recorded.recording.frames);
    };
    const LevelResult same = replay(recorded.recording.inputs);
    EXPECT_TRUE(same.won);
    EXPECT_EQ(FirstDifference(recorded.recording, same.recording), "");

    std::vector<InputEvent> withoutTask = recorded.recording.inputs;
    std::erase_if(withoutTask, [](const InputEvent& e) { return e.name == "Canvas/TaskButton"; });
    ASSERT_LT(withoutTask.size(), recorded.recording.inputs.size());
    const LevelResult unworked = replay(withoutTask);
    EXPECT_FALSE(unworked.won);
    EXPECT_NE(FirstDifference(recorded.recording, unworked.recording), "");
}

}  // namespace
}  // namespace furrow
