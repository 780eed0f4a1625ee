#pragma once

#include "platform/engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace furrow {

// Where a finger or the mouse is on the screen in one frame: pixels, origin
// bottom left, as the canvases lay out. `pressed`: it went down since the
// last frame; `released`: it came up since then, at `position`.
struct Pointer {
    std::int64_t id = 0;
    Vector2 position;
    bool pressed = false;
    bool released = false;
};

// The fingers on a touch screen, by finger id. SDL reports them normalised
// to the window (0..1 each way, origin top left); several may be down at
// once (gas and steering together). A finger that goes down and up between
// two frames still counts as a tap.
class TouchPointers {
public:
    void Down(std::int64_t finger, float x, float y);
    void Move(std::int64_t finger, float x, float y);
    void Up(std::int64_t finger, float x, float y);
    // Every finger lifted (the window lost the focus).
    void LiftAll();

    // The fingers of this frame on a screen of `screenSize` pixels.
    std::vector<Pointer> InPixels(const Vector2& screenSize) const;
    // Once the frame has read them: lifted fingers go, the rest are no longer new.
    void EndFrame();

private:
    struct Finger {
        std::int64_t id;
        float x, y;
        bool pressed, released;
    };
    Finger* Find(std::int64_t finger);

    std::vector<Finger> fingers_;
};

}  // namespace furrow
