#pragma once

#include "platform/render/WindowOptions.h"

namespace furrow {

class Engine;

// A display is set (DISPLAY or WAYLAND_DISPLAY), SDL's video starts and an
// OpenGL window can be opened. Leaves nothing running behind it.
bool WindowAvailable();

// Runs the engine in a window on the wall clock: SDL events become engine
// input, each frame is ticked, the current camera's view of every mesh
// renderer is drawn, then every canvas, then the overlays. Ends when the
// window is closed, the game quits or the frame limit is reached: 0. When no
// window can be opened: a log line and 1.
int RunWindow(Engine& engine, const WindowOptions& options);

} // namespace furrow
