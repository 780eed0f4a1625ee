#pragma once

#include "platform/text/ExpectedFwd.h"

#include <functional>
#include <string>
#include <vector>

namespace furrow {

class AppSetup;
class Engine;
class GameObject;

// Judges what the camera that renders shows a player from positions and
// bounds alone, headless: a view from under the ground, from inside a machine
// or any other shape, or one that has lost the machine it follows.
class CameraCheck {
public:
    using Report = std::function<void(const std::string& what, const std::string& problem)>;
    // Opens a farm level on an engine past its boot scene; the faults when it cannot.
    using OpenLevel = std::function<Expected<void, Faults>(Engine&)>;

    // The window's default size: the view the player gets first.
    static constexpr float kScreenWidth = 1280;
    static constexpr float kScreenHeight = 720;

    CameraCheck(const AppSetup& setup, Report report) : setup_(setup), report_(std::move(report)) {}

    // Plays every farm level (with each of its machines) and every road route
    // a few seconds with the autopilot in each camera mode the camera key
    // cycles through, and reports every fault, once per level, machine, mode
    // and kind.
    void Run();
    // The same for one farm level that `open` opens on a prepared engine
    // (after the boot scene), named `where` in reports: a player's level.
    void CheckFarmLevel(const std::string& where, const OpenLevel& open);

    // The faults of this frame's view, each a short sentence. `followed` is
    // the machine the camera follows; `mountedOn` the one it sits on (a cab,
    // hood or wheel view), whose own shapes and volumes it may be inside.
    static std::vector<std::string> ViewFaults(Engine& engine, const GameObject& followed, const GameObject* mountedOn);

private:
    struct Seen;
    // In the shop's vehicle, or with bus 1-4 in the bus route.
    void CheckRoute(int route, int bus);

    const AppSetup& setup_;
    Report report_;
};

}  // namespace furrow
