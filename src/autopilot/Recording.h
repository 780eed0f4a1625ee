#pragma once

#include "autopilot/InputEvent.h"
#include "platform/text/ExpectedFwd.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace furrow {

class Log;
class PreferenceStore;

// A run as a file: how it started (seed, level, scene, the profile's values),
// every input with its frame, and how it ended (frames run, the profile's
// values, the last log lines). Playing the inputs back from the same start
// must end the same way.
struct Recording {
    static constexpr std::size_t kFinalLogLines = 12;
    // Written into every file; a newer one is refused rather than half read.
    // A file from before versions reads as the first.
    static constexpr int kFormatVersion = 1;

    // How the run ended: when its level did (the demo: the replay plays on
    // until the level ends, and the frames that took must be the recorded
    // ones), or after a number of frames (a player who stopped: the replay
    // plays those frames).
    enum class End { AfterFrames, WithTheLevel };

    std::uint64_t seed = 1;
    int level = 1;
    std::string scene;
    nlohmann::json startProfile = nlohmann::json::object();
    std::vector<InputEvent> inputs;
    int frames = 0;
    End end = End::AfterFrames;
    nlohmann::json endProfile = nlohmann::json::object();
    std::vector<std::string> endLog;

    nlohmann::json ToJson() const;
    // Refuses a file with a field missing or of the wrong kind, a number that
    // is not a whole number in its range (never cut to fit), inputs out of
    // frame order, or a newer format; the failure names the field.
    static Expected<Recording> FromJson(const nlohmann::json& json);
    // Through the game's one writer: the old file stays when this fails.
    Expected<> Save(const std::string& path) const;
    static Expected<Recording> Load(const std::string& path);
};

// Every key of the profile with its value, ints and floats kept apart.
nlohmann::json ProfileValues(const PreferenceStore& prefs);
// Writes every value of `values` (as made by ProfileValues) into the profile.
void WriteProfileValues(PreferenceStore& prefs, const nlohmann::json& values);
// The last `count` lines of the log's capture, each "level: text", leaving out
// the window's own lines and those written before line number `since` (a
// run's lines start where it did: `log.written()` then).
std::vector<std::string> LastLogLines(const Log& log, std::size_t count, std::size_t since = 0);

// The first difference between how a recording ended and how its replay
// ended, or empty when they agree.
std::string FirstDifference(const Recording& recorded, const Recording& replayed);

}  // namespace furrow
