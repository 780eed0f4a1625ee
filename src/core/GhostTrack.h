#pragma once

#include "platform/text/ExpectedFwd.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace furrow {

// Where the driven machine stood in one frame.
struct GhostPose {
    float x = 0, y = 0, z = 0;
    float yaw = 0;  // degrees
    bool operator==(const GhostPose&) const = default;
};

// A level's best run as the ghost replays it: the machine's pose in every
// frame from the moment the countdown started to the finish. A ghost has no
// physics, so it replays poses rather than inputs: replaying inputs would mean
// simulating the level a second time beside the player's.
struct GhostTrack {
    static constexpr int kFormatVersion = 1;

    int level = 0;
    float seconds = 0;  // the run's time
    std::vector<GhostPose> poses;

    nlohmann::json ToJson() const;
    // Refuses anything but a whole track: a missing or mistyped field, a pose
    // that is not four finite numbers, a newer format. The failure names the field.
    static Expected<GhostTrack> FromJson(const nlohmann::json& json);
    // Through the game's one writer: the old file stays when this fails.
    Expected<> Save(const std::string& path) const;
    static Expected<GhostTrack> Load(const std::string& path);
};

}  // namespace furrow
