/*
 * Owns what one script's game runs on: the profile, a temporary folder and the current Engine. The
 * constructor creates them in that order, since MakeEngine uses the other two. Frames run one at a
 * time so that a quit or a stop request takes effect between them. Restart swaps in a new Engine
 * while profile, folder and collected log lines stay.
 */
#include "platform/scenario/ScenarioSession.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/scenario/BorrowedPreferenceStore.h"
#include "platform/text/Expected.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>

namespace furrow {

ScenarioSession::ScenarioSession(const ScenarioSetup& setup, ScenarioReport& report, std::string file)
    : setup_(setup), report_(report), file_(std::move(file)) {
    const std::string profile = setup_.profilePath.empty() ? std::string(kMemoryProfile) : setup_.profilePath;
    // No line has begun yet, so a note made while opening carries the file name alone.
    profile_ = OpenProfile(profile, [this](const std::string& message) { Note(message); });
    userFolder_ = MakeUserFolder();
    engine_ = MakeEngine();
}

// The Engine exits first, so what its objects write on the way out reaches
// the profile before it is closed.
ScenarioSession::~ScenarioSession() {
    // The reset must be explicit. Members are destroyed in reverse order of declaration, so
    // logAfterMark_ would otherwise be gone before the Engine whose log listener appends to it.
    engine_.reset();
    std::error_code ec;
    if (!userFolder_.empty()) std::filesystem::remove_all(userFolder_, ec);
}

// An empty result means no folder: MakeEngine then sets no records path and the destructor removes
// nothing.
std::string ScenarioSession::MakeUserFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::random_device random;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::filesystem::path folder = base / ("furrow-run-" + std::to_string(random()));
        // False without an error means the name is already taken, possibly by another run, so the
        // next attempt draws a new number. Using the existing folder would mix files, and the
        // destructor would delete it.
        if (std::filesystem::create_directory(folder, ec)) return folder.string();
    }
    Note("no folder of its own for the files the game keeps; it keeps none");
    return {};
}

std::unique_ptr<Engine> ScenarioSession::MakeEngine() {
    auto engine = std::make_unique<Engine>();
    engine->log().SetListener([this](const LogLine& line) { logAfterMark_.push_back(line.text); });
    // The Engine gets a borrowing store and not the profile itself, because the profile has to
    // survive a restart.
    engine->SetPrefs(std::make_unique<BorrowedPreferenceStore>(*profile_));
    if (setup_.prepareEngine) setup_.prepareEngine(*engine);
    Settings& settings = engine->Service<Settings>();
    // Checked after prepareEngine, so a records path set there wins over the temporary folder.
    if (!userFolder_.empty() && !settings.Has("paths.records"))
        settings.Set("paths.records", nlohmann::json(userFolder_ + "/records"));
    return engine;
}

std::string ScenarioSession::where() const { return line_ > 0 ? file_ + ":" + std::to_string(line_) : file_; }

void ScenarioSession::Check(bool ok, const std::string& expected, const std::string& got) {
    if (ok) Pass();
    else Fail(expected, got);
}

void ScenarioSession::RunFrames(int n) {
    const auto stopped = [this] { return setup_.stopRequested && setup_.stopRequested(); };
    HeadlessClock clock(*engine_, setup_.frameSeconds);
    for (int ran = 0; ran < n && !engine_->quitRequested() && !stopped(); ++ran) {
        // The setup's own frame function replaces the headless clock. The clock's count of frames
        // run is checked so that the loop ends when it runs none.
        if (setup_.runFrame) setup_.runFrame(*engine_, setup_.frameSeconds);
        else if (clock.RunFrames(1) == 0) break;
    }
    TellOnceWhenQuit();
}

std::optional<int> ScenarioSession::FramesIn(double seconds, int atLeast) {
    const HeadlessClock clock(*engine_, setup_.frameSeconds);
    if (!clock.TooLong(seconds)) return std::max(atLeast, clock.FramesIn(seconds));
    // The longest run, in seconds: at a frame time of 1/60 s, 2147483647 frames are about 35.8
    // million seconds, reported as 9942 h.
    const double longest = std::numeric_limits<int>::max() * clock.frameTime();
    Error("that is longer than a run can count: at most " + std::to_string(std::numeric_limits<int>::max()) +
          " frames, about " + std::to_string(std::llround(longest / 3600)) + " h of real time");
    return std::nullopt;
}

void ScenarioSession::TellOnceWhenQuit() {
    // Every later RunFrames call comes here too, so the flag keeps the note from repeating until
    // Restart clears it.
    if (!engine_->quitRequested() || quitTold_) return;
    quitTold_ = true;
    Note("the game quit; no more frames run until a restart");
}

bool ScenarioSession::StartFromFirstScene() {
    SceneManager& scenes = engine_->scenes();
    if (scenes.sceneCount() == 0) {
        Error("the build list has no scenes");
        return false;
    }
    if (const Expected<void, Faults> loaded = scenes.LoadSceneNow(0); !loaded) {
        engine_->log().Errors(loaded.faults());
        Error("the first scene, " + scenes.NameAt(0) + ", could not be loaded");
        return false;
    }
    if (setup_.afterFirstScene) setup_.afterFirstScene(*engine_);
    RunFrames(1);
    return true;
}

void ScenarioSession::Restart() {
    // The new Engine is built while the old one is alive, because each carry needs both. For that
    // time both use the same profile.
    std::unique_ptr<Engine> next = MakeEngine();
    for (auto& [key, carry] : carries_) carry(*engine_, *next);
    engine_ = std::move(next);  // the old run exits cleanly here; its log still reaches this session
    quitTold_ = false;
    // Saved after the old Engine is gone, so preferences it writes while exiting are included.
    profile_->Save();
    // The result can be dropped: a failure has already been reported as an error of this line.
    StartFromFirstScene();
}

bool ScenarioSession::LogAfterMarkHas(const std::string& text) const {
    return std::find(logAfterMark_.begin(), logAfterMark_.end(), text) != logAfterMark_.end();
}

bool ScenarioSession::TakeLogLine(const std::string& text) {
    const auto found = std::find(logAfterMark_.begin(), logAfterMark_.end(), text);
    if (found == logAfterMark_.end()) return false;
    // Lines before the match go as well, which makes expectations follow log order. With A, B, C
    // collected, taking B leaves C, and a later take of A fails.
    logAfterMark_.erase(logAfterMark_.begin(), found + 1);
    return true;
}

}  // namespace furrow
