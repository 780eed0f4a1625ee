/*
 * Keeps a list of fingers between frames: events add, move and mark them, InPixels reads them, and
 * EndFrame then clears the marks.
 */
#include "platform/render/TouchPointers.h"

#include <algorithm>

namespace furrow {

TouchPointers::Finger* TouchPointers::Find(std::int64_t finger) {
    // A lifted finger is passed over, so an id that comes down again before EndFrame gets an entry
    // of its own.
    for (Finger& f : fingers_)
        if (f.id == finger && !f.released) return &f;
    return nullptr;
}

void TouchPointers::Down(std::int64_t finger, float x, float y) {
    if (Finger* f = Find(finger)) {
        f->x = x, f->y = y;
        return;
    }
    fingers_.push_back({finger, x, y, true, false});
}

void TouchPointers::Move(std::int64_t finger, float x, float y) {
    if (Finger* f = Find(finger)) f->x = x, f->y = y;
}

void TouchPointers::Up(std::int64_t finger, float x, float y) {
    if (Finger* f = Find(finger)) f->x = x, f->y = y, f->released = true;
}

void TouchPointers::LiftAll() {
    for (Finger& f : fingers_) f.released = true;
}

std::vector<Pointer> TouchPointers::InPixels(const Vector2& screenSize) const {
    std::vector<Pointer> pointers;
    // y is flipped: 0.25 from the top of a screen 800 high becomes 600 from the bottom.
    for (const Finger& f : fingers_)
        pointers.push_back({f.id, {f.x * screenSize.x, (1 - f.y) * screenSize.y}, f.pressed, f.released});
    return pointers;
}

void TouchPointers::EndFrame() {
    std::erase_if(fingers_, [](const Finger& f) { return f.released; });
    for (Finger& f : fingers_) f.pressed = false;
}

}  // namespace furrow
