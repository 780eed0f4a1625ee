#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace furrow {

class WindowOverlay;

// How the window front end runs.
struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Furrow";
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
    // Drawn over the game's canvases, later ones on top (full-screen ads, banners).
    std::vector<std::shared_ptr<WindowOverlay>> overlays;
};

} // namespace furrow
