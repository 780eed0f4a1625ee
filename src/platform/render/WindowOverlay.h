#pragma once

#include "platform/engine/math/Vector2.h"

namespace furrow {

class Engine;

// Something the window draws with Dear ImGui over the game's canvases: a
// full-screen ad with its countdown and close button, a banner where it is
// placed. Draw runs once a frame inside the ImGui frame, after the canvases.
// An overlay that takes the pointer does so through its own ImGui window; the
// canvases underneath then ignore the pointer while it hovers that window.
class WindowOverlay {
public:
    virtual ~WindowOverlay() = default;
    // `screenSize` is in ImGui units (window points, origin top left).
    virtual void Draw(Engine& engine, const Vector2& screenSize) = 0;
};

}  // namespace furrow
