#include "platform/scenario/ScenarioSession.h"

#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessClock.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/scenario/BorrowedPreferenceStore.h"

namespace furrow {

ScenarioSession::ScenarioSession(const ScenarioSetup& setup, ScenarioReport& report, std::string file)
    : setup_(setup), report_(report), file_(std::move(file)) {
    const std::string profile = setup_.profilePath.empty() ? std::string(kMemoryProfile) : setup_.profilePath;
    profile_ = OpenProfile(profile, [this](const std::string& message) { Note(message); });
    engine_ = MakeEngine();
}

// The Engine exits first, so what its objects write on the way out reaches
// the profile before it is closed.
ScenarioSession::~ScenarioSession() { engine_.reset(); }

std::unique_ptr<Engine> ScenarioSession::MakeEngine() {
    auto engine = std::make_unique<Engine>();
    engine->SetPrefs(std::make_unique<BorrowedPreferenceStore>(*profile_));
    if (setup_.prepareEngine) setup_.prepareEngine(*engine);
    return engine;
}

std::string ScenarioSession::where() const {
    return line_ > 0 ? file_ + ":" + std::to_string(line_) : file_;
}

void ScenarioSession::Check(bool ok, const std::string& expected, const std::string& got) {
    if (ok) Pass();
    else Fail(expected, got);
}

void ScenarioSession::RunFrames(int n) {
    HeadlessClock(*engine_, setup_.frameSeconds).RunFrames(n);
    TellOnceWhenQuit();
}

void ScenarioSession::RunSeconds(double seconds) {
    HeadlessClock(*engine_, setup_.frameSeconds).RunSeconds(seconds);
    TellOnceWhenQuit();
}

void ScenarioSession::TellOnceWhenQuit() {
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
    if (!scenes.LoadSceneNow(0)) {
        Error("the first scene, " + scenes.NameAt(0) + ", could not be loaded");
        return false;
    }
    if (setup_.afterFirstScene) setup_.afterFirstScene(*engine_);
    RunFrames(1);
    return true;
}

void ScenarioSession::Restart() {
    std::unique_ptr<Engine> next = MakeEngine();
    for (auto& [key, carry] : carries_) carry(*engine_, *next);
    carriedLog_ = LogSinceMark();
    engine_ = std::move(next);  // the old run exits cleanly here
    logMark_ = 0;
    quitTold_ = false;
    profile_->Save();
    StartFromFirstScene();
}

std::vector<std::string> ScenarioSession::LogSinceMark() const {
    std::vector<std::string> lines = carriedLog_;
    const Log& log = engine_->log();
    const auto& captured = log.captured();
    const std::size_t first = log.written() - captured.size();  // index of captured.front()
    for (std::size_t i = std::max(logMark_, first); i < log.written(); ++i) lines.push_back(captured[i - first].text);
    return lines;
}

void ScenarioSession::MarkLog() {
    carriedLog_.clear();
    logMark_ = engine_->log().written();
}

} // namespace furrow
