/*
 * Plays a level frame by frame on a headless clock and gathers its result together with a
 * recording of the run. PlayLevel notes the starting profile, log position and cash before it
 * loads a scene, so that the end values are measured from there. It then gives each frame its
 * inputs, runs it, and looks the session up anew every time to see whether the level has ended.
 * The outcome is read from the session, the preferences and the log once the loop is over.
 */
#include "autopilot/LevelRun.h"

#include "autopilot/AutopilotDriver.h"
#include "core/DirectLevelStart.h"
#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "session/FuelSystem.h"
#include "session/GamePlayHandlerNew.h"

#include <cmath>
#include <ostream>

namespace furrow {

namespace {

// The conversions between frames and seconds here hold only while the clock runs a frame as a
// sixtieth of a second.
constexpr int kFramesPerSecond = 60;
// After the end the completion or failure dialog still has to show.
constexpr int kFramesAfterEnd = int((GamePlayHandlerNew::kCompleteDialogDelay + 0.5f) * kFramesPerSecond);
// Without a fixed length, a run that has no session at frame 120 or later is given up.
constexpr int kFramesToFindSession = 2 * kFramesPerSecond;

std::string TaskPercent(Engine& engine) {
    const GameObject* object = engine.Find("TaskProgress");
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text() : "-";
}

// Fuel is startFuel as a share of maxFuel, so 30 of 40 prints 75 %; a maxFuel of zero prints "-"
// instead of dividing by it.
void WriteProgress(std::ostream& out, Engine& engine, int level, int frame) {
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
    const FuelSystem* fuel = FuelSystem::instance(engine);
    out << "level " << level << "  " << frame / kFramesPerSecond << " s  task " << TaskPercent(engine) << "  coins "
        << (session != nullptr ? session->Coins() : 0) << "  fuel ";
    if (fuel != nullptr && fuel->maxFuel > 0) out << int(std::lround(100 * fuel->startFuel / fuel->maxFuel)) << " %";
    else out << "-";
    out << "  time left " << (session != nullptr ? GamePlayHandlerNew::FormatTime(session->Timer) : "-") << '\n';
}

}  // namespace

double LevelResult::gameSeconds() const { return double(recording.frames) / kFramesPerSecond; }

std::optional<int> LevelResult::countdownShare() const {
    // Guards the division below, and endSeconds stays empty until a session has ended. A countdown
    // of 180 with the end after 135 seconds gives 75.
    if (countdown <= 0 || !endSeconds) return std::nullopt;
    return int(std::lround(100 * *endSeconds / countdown));
}

LevelResult PlayLevel(Engine& engine, const LevelPlan& plan, const InputSource& inputs, std::ostream* progress) {
    LevelResult result;
    Recording& r = result.recording;
    PreferenceStore& prefs = engine.prefs();
    r.seed = plan.seed;
    r.level = plan.level;
    r.scene = plan.scene;
    // Has to come before CurrentLevel is set and the scenes load, as both can change the profile a
    // replay starts from.
    r.startProfile = ProfileValues(prefs);
    const std::size_t firstLine = engine.log().written();
    const int cashBefore = prefs.GetInt(PrefKeys::UserCash);

    const std::string scene = plan.scene.empty() ? std::string(FarmSceneOfLevel(plan.level)) : plan.scene;
    // As level selection does: the boot scene's long-lived objects first, then
    // the level; a run that starts at the first scene (a player's from the
    // menus) loads that alone.
    const bool booted = LoggedLoad(engine.log(), engine.scenes().LoadSceneNow(0));
    const bool fromFirstScene = engine.scenes().sceneCount() > 0 && scene == engine.scenes().NameAt(0);
    if (!fromFirstScene) prefs.SetInt(PrefKeys::CurrentLevel, plan.level);
    // The level's scene is tried only once the boot scene has loaded, and not at all when the run
    // starts at the first scene.
    if (!booted || (!fromFirstScene && !LoggedLoad(engine.log(), engine.scenes().LoadSceneNow(scene)))) {
        engine.log().Error("Autopilot: level " + std::to_string(plan.level) + "'s scene " + scene +
                           " could not be loaded");
        result.outcome = "lost: the scene " + scene + " could not be loaded";
        return result;
    }

    HeadlessClock clock(engine);
    std::optional<int> endedAt;
    int frame = 0;
    r.end = plan.frames ? Recording::End::AfterFrames : Recording::End::WithTheLevel;
    // With plan.frames set, the session's end does not stop the loop; otherwise frameLimit is the
    // upper bound.
    for (; plan.frames ? frame < *plan.frames : frame < plan.frameLimit; ++frame) {
        if (plan.stopRequested && plan.stopRequested()) {
            result.stopped = true;
            // What ran is what a replay must run: the level did not end.
            r.end = Recording::End::AfterFrames;
            break;
        }
        const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
        // The countdown as the level set it, before its first tick.
        if (session != nullptr && result.countdown == 0) result.countdown = session->Timer;
        // Set once, on the first pass that sees the session ended: a countdown of 180 with 45 left
        // on Timer gives 135.
        if (session != nullptr && session->ended() && !result.endSeconds)
            result.endSeconds = result.countdown - session->Timer;
        if (!plan.frames) {
            if (session == nullptr && frame >= kFramesToFindSession) break;
            if (session != nullptr && session->ended() && !endedAt) endedAt = frame;
            if (endedAt && frame - *endedAt >= kFramesAfterEnd) break;
        }
        if (progress != nullptr && frame % kFramesPerSecond == 0) WriteProgress(*progress, engine, plan.level, frame);
        // Events are stored with the frame number the source gave them. The numbers must not go
        // backwards, or the saved recording will be refused on loading.
        for (const InputEvent& input : inputs(engine, frame)) {
            AutopilotDriver::PlayerInput(engine, input);
            r.inputs.push_back(input);
        }
        if (clock.RunFrames(1) == 0) break;
    }
    // Each break leaves the loop before the counter goes up, so this counts only frames that ran.
    r.frames = frame;

    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
    result.won = session != nullptr && session->isComp;
    result.coins = session != nullptr ? session->Coins() : 0;
    // A difference, so it is negative when the run spent more than it earned.
    result.cashEarned = prefs.GetInt(PrefKeys::UserCash) - cashBefore;
    // The order matters: a level already won counts as won even if the run was then stopped.
    if (result.won) result.outcome = "won";
    else if (result.stopped) result.outcome = "stopped";
    else if (session == nullptr) result.outcome = "lost: the scene has no level session";
    else if (session->isFailed) result.outcome = "lost: the level failed";
    else result.outcome = "lost: the level had not ended after " + std::to_string(frame / kFramesPerSecond) + " s";
    r.endProfile = ProfileValues(prefs);
    r.endLog = LastLogLines(engine.log(), Recording::kFinalLogLines, firstLine);
    return result;
}

}  // namespace furrow
