#pragma once

#include "platform/sdk/AdBehaviour.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace furrow {

class Engine;

// A full-screen ad on screen, as a front end draws it: which SDK format, how
// long it still plays, and whether the player may close it already.
struct ShownFullScreenAd {
    std::string format;  // one of AdBehaviour's format names
    std::string unitId;
    double secondsLeft = 0;
    bool closable = false;
};

// The one full-screen ad the simulated SDKs have on screen. Only one can be
// open at a time: a show while another plays fails to open, as on a device.
class FullScreenAdDisplay {
public:
    // How long into an ad the close button appears.
    static constexpr double kCloseButtonAfter = 0.5;

    explicit FullScreenAdDisplay(Engine& engine);

    bool busy() const { return shown_.has_value(); }
    // Read-only view for the front ends; nothing while no ad plays.
    std::optional<ShownFullScreenAd> Current() const;

    // Called by the SDKs once an ad opened: it plays as the format's player
    // reaction says (to the end, closed early, skipped at the close button);
    // when it closes, `closed` is posted with that reaction. False, and
    // nothing opens, while another ad is on screen.
    bool Play(const std::string& format, const std::string& unitId, std::function<void(PlayerReaction)> closed);

    // How many ads of a format closed after the player watched them to the end.
    std::size_t WatchedToEnd(const std::string& format) const;

private:
    struct Shown {
        std::string format;
        std::string unitId;
        double openedAt;
        double seconds;
    };
    Engine& engine_;
    std::optional<Shown> shown_;
    std::map<std::string, std::size_t, std::less<>> watched_;
};

}  // namespace furrow
