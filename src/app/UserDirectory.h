#pragma once

#include "platform/text/ExpectedFwd.h"

#include <string>

namespace furrow {

// Where one player's files live when --userdir names a folder: the profile,
// the log, analytics events, screenshots and the player's levels, each under it.
class UserDirectory {
public:
    explicit UserDirectory(std::string root) : root_(std::move(root)) {}

    bool empty() const { return root_.empty(); }
    std::string profile() const { return root_ + "/profile.sqlite"; }
    std::string logFile() const { return root_ + "/logs/furrow.log"; }
    std::string analytics() const { return root_ + "/analytics"; }
    std::string screenshots() const { return root_ + "/screenshots"; }
    std::string windowSettings() const { return root_ + "/window-settings.json"; }
    std::string levels() const { return root_ + "/levels"; }  // the player's own levels
    // The best run of each level, as its ghost replays it.
    std::string records() const { return root_ + "/records"; }

    // Creates the folders; fails when one cannot be made.
    Expected<> Create() const;

private:
    std::string root_;
};

}  // namespace furrow
