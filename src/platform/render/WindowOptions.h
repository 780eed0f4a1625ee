#pragma once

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
    // When set, the picture of frame `screenshotFrame` (counting from 1) is
    // saved there as a PNG file.
    std::string screenshotPath;
    int screenshotFrame = 1;
    // Drawn over the game's canvases, later ones on top (full-screen ads, banners).
    std::vector<std::shared_ptr<WindowOverlay>> overlays;
};

} // namespace furrow
