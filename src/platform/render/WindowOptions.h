#pragma once

#include "platform/render/CanvasInput.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace furrow {

class WindowOverlay;

// How the window front end runs.
struct WindowOptions {
    std::string title = "Furrow";
    // The window's own settings (size, fullscreen, volume, quality, UI scale,
    // keys), read at the start and written when the player changes them;
    // empty: the defaults, and nothing is kept.
    std::string settingsPath;
    // Starts on the settings screen, as F10 or the gear button opens it.
    bool openSettings = false;
    // Stop after this many frames; 0 runs until the window closes or the game quits.
    int frames = 0;
    // Above 0: every frame advances the game by exactly this many seconds, as
    // headless play does, so frame N shows the same moment in both. 0: the
    // wall clock, as a player wants.
    double fixedFrameTime = 0;
    // Asked once a frame; true ends the run the way closing the window does.
    std::function<bool()> stopRequested;
    // When set, the picture of frame `screenshotFrame` (counting from 1) is
    // saved there as a PNG file.
    std::string screenshotPath;
    int screenshotFrame = 1;
    // F12 saves the frame there, named after the moment.
    std::string screenshotFolder;
    // Benchmarking: frames follow each other without waiting, and this hears
    // how long each took (from its events to its picture shown) and the draw
    // calls it made for the 3D scene and for the UI.
    std::function<void(double seconds, int sceneDrawCalls, int uiDrawCalls)> frameMeasured;
    // Hears what the player's fingers and mouse do on the canvases (a drive
    // control held or let go, a button tapped, a press anywhere) before the
    // frame they go into; it then applies them. Unset: the window applies them.
    std::function<void(const CanvasInput&)> canvasInput;
    // A player at a window may follow the game's links into a browser; a
    // script shown in one does not.
    bool opensLinks = true;
    // Called once the frame's input is in the engine, just before it runs.
    std::function<void()> beforeFrame;
    // Someone looks at what the frames draw (a script's layout checks, the
    // screen crawler): each frame writes down its canvases' layout, and with
    // keepPictures keeps its picture as well.
    bool recordsLayout = false;
    bool keepPictures = false;
    // Drawn over the game's canvases, later ones on top (full-screen ads, banners).
    std::vector<std::shared_ptr<WindowOverlay>> overlays;
};

}  // namespace furrow
