#pragma once

#include "autopilot/Recording.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

class Engine;

// The inputs a player gives before a frame runs.
using InputSource = std::function<std::vector<InputEvent>(Engine& engine, int frame)>;

// A level whose session never ends is given up after this many frames (20
// minutes of game time), and a replay runs no more unless asked to.
inline constexpr int kLevelFrameLimit = 20 * 60 * 60;

// Which level to play and for how long.
struct LevelPlan {
    int level = 1;
    std::string scene;                  // empty: the level's farm scene
    std::optional<int> frames;          // a replay's length; otherwise until the level has ended and says so
    std::uint64_t seed = 1;             // only written into the recording: the engine was prepared with it
    int frameLimit = kLevelFrameLimit;  // without `frames`: given up after this many
    // Asked before every frame; true ends the run there (a stop signal).
    std::function<bool()> stopRequested;
};

struct LevelResult {
    bool won = false;
    bool stopped = false;             // stopRequested ended it
    std::string outcome;              // "won", "lost: ..."
    int coins = 0;                    // the level's coin counter at the end
    int cashEarned = 0;               // what "UserCash" gained
    float countdown = 0;              // seconds the level's countdown gave at the start; 0 without one
    std::optional<float> endSeconds;  // countdown seconds gone when the level ended
    Recording recording;
    double gameSeconds() const;
    // Seconds of the countdown used by the end, in whole percent of it; none without a countdown.
    std::optional<int> countdownShare() const;
};

// Plays one level in an engine whose profile is open and whose build list is
// read: the boot scene, then the level's scene, feeding the inputs each
// frame. Writes a progress line to `progress` every second of game time,
// when given.
LevelResult PlayLevel(Engine& engine, const LevelPlan& plan, const InputSource& inputs, std::ostream* progress);

}  // namespace furrow
