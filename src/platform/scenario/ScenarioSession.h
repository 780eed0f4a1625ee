#pragma once

#include "platform/scenario/ScenarioReport.h"
#include "platform/scenario/ScenarioSetup.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

class DrawnScreen;
class Engine;
class PreferenceStore;

// The runs of the game that one script file drives: a fresh Engine on the
// script's profile, replaced by `restart`, and where the script is.
class ScenarioSession {
public:
    ScenarioSession(const ScenarioSetup& setup, ScenarioReport& report, std::string file);
    ~ScenarioSession();
    ScenarioSession(const ScenarioSession&) = delete;
    ScenarioSession& operator=(const ScenarioSession&) = delete;

    Engine& engine() { return *engine_; }
    PreferenceStore& profile() { return *profile_; }

    // --- reporting, for the line being carried out -----------------------------
    void BeginLine(int number) { line_ = number; }
    std::string where() const;
    void Pass() { report_.Passed(); }
    void Fail(const std::string& expected, const std::string& got) { report_.Failed(where(), expected, got); }
    void Error(const std::string& message) { report_.Error(where(), message); }
    void Note(const std::string& message) { report_.Note(where(), message); }
    // Pass when `ok`, else a failure with both sides.
    void Check(bool ok, const std::string& expected, const std::string& got);

    // What the window drew in the last frame; null headless.
    DrawnScreen* drawnScreen() const { return setup_.drawnScreen ? setup_.drawnScreen() : nullptr; }

    // --- frames ------------------------------------------------------------------
    double frameSeconds() const { return setup_.frameSeconds; }
    // Runs n frames (none once the game has quit).
    void RunFrames(int n);
    // The frames that make up `seconds` of real time (at least `atLeast`); an
    // error of the line, and nothing, when they are more than a run can count.
    std::optional<int> FramesIn(double seconds, int atLeast = 0);
    // Loads the first scene of the build list and runs one frame; false with
    // an error reported when it cannot.
    bool StartFromFirstScene();
    // Ends this run of the game cleanly (profile saved) and starts a new one
    // on the same profile from the first scene.
    void Restart();

    // --- what carries over a restart ------------------------------------------------
    // Called with the old and the new Engine on every restart, before the old
    // one exits; a later carry under the same key replaces an earlier one.
    using Carry = std::function<void(Engine& from, Engine& to)>;
    void KeepOnRestart(const std::string& key, Carry carry) { carries_[key] = std::move(carry); }

    // --- log lines, for expect log ------------------------------------------------
    // The lines of every run of the script are read in order from a mark, at
    // first the start. True when a line equal to `text` lies after the mark;
    // Take also moves the mark just past the first such line.
    bool LogAfterMarkHas(const std::string& text) const;
    bool TakeLogLine(const std::string& text);

private:
    std::string MakeUserFolder();
    std::unique_ptr<Engine> MakeEngine();
    void TellOnceWhenQuit();

    const ScenarioSetup& setup_;
    ScenarioReport& report_;
    std::string file_;
    int line_ = 0;
    std::unique_ptr<PreferenceStore> profile_;  // outlives every Engine of the script
    // The files the game keeps beside the profile (the best runs), like the
    // profile kept across the script's restarts and gone at its end.
    std::string userFolder_;
    std::unique_ptr<Engine> engine_;
    std::map<std::string, Carry> carries_;
    std::deque<std::string> logAfterMark_;  // every line of every run written after the mark
    bool quitTold_ = false;
};

}  // namespace furrow
