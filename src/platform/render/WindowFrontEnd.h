#pragma once

#include "platform/render/WindowOptions.h"

#include <string>

namespace furrow {

class Engine;

// A display is set (DISPLAY or WAYLAND_DISPLAY), SDL's video starts on it and
// an OpenGL window can be opened; otherwise false with `reason` in plain words.
// Leaves nothing running behind it.
bool WindowAvailable(std::string& reason);

// Runs the engine in a window, on the wall clock or a fixed frame time: SDL events become engine
// input, each frame is ticked, the current camera's view of every mesh
// renderer is drawn, then every canvas, then the overlays. Ends when the
// window is closed, the game quits, a stop is requested or the frame limit
// is reached: 0. When no
// window can be opened: a log line and 1.
int RunWindow(Engine& engine, const WindowOptions& options);

} // namespace furrow
