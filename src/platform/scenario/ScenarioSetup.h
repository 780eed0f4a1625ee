#pragma once

#include <functional>
#include <string>

namespace furrow {

class DrawnScreen;
class Engine;

// How every script's runs of the game are set up.
struct ScenarioSetup {
    // A profile file shared by the scripts, or empty for a fresh in-memory
    // profile per script.
    std::string profilePath;
    double frameSeconds = 1.0 / 60.0;
    // Called on every fresh Engine, once its preference store is in place:
    // settings, overrides, seed and build list. No scene is loaded yet.
    std::function<void(Engine&)> prepareEngine;
    // Called when `boot` (or `restart`) has loaded the first scene, before its
    // first frame: how `furrow run --level N` goes on into a level.
    std::function<void(Engine&)> afterFirstScene;
    // How one frame of `frameSeconds` runs when not by the headless clock:
    // the window front end takes its events, ticks the engine and draws it.
    std::function<void(Engine&, double frameSeconds)> runFrame;
    // Asked before every frame and every line; true ends the run there (a
    // stop signal): no more frames, lines or scripts.
    std::function<bool()> stopRequested;
    // What the window drew in the last frame, for the lines that look at the
    // picture; unset (or null) when the frames are not drawn.
    std::function<DrawnScreen*()> drawnScreen;
};

}  // namespace furrow
