#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/LayoutFacts.h"
#include "platform/text/ExpectedFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

// A frame's picture: rows from the top, three bytes (red, green, blue) a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// A window front end as something that looks at what it drew and acts as a
// player at it: the last frame's picture and layout, and clicks and key
// presses that go in through the window's own input, taking effect over the
// next frames it shows.
class DrawnScreen {
public:
    virtual ~DrawnScreen() = default;

    // The canvases of the last frame shown.
    virtual const LayoutFacts& layout() const = 0;
    // The picture of the last frame shown (empty before the first, or when
    // pictures are not kept and none was asked for).
    virtual const Picture& picture() const = 0;
    // The next frame shown keeps its picture.
    virtual void KeepNextPicture() = 0;
    // Writes the picture as PNG (the log says where); says why it could not.
    virtual Expected<> SavePicture(const std::string& path) = 0;

    // A press at a point (pixels, origin bottom left) in the next frame and
    // its release in the one after, as the mouse makes them.
    virtual void Click(const Vector2& at) = 0;
    // A key down in the next frame and up in the one after; the name is SDL's
    // ("Escape", "F10", "Return"). False when there is no such key.
    virtual bool PressKey(const std::string& name) = 0;
    // Clicks and keys still on their way in.
    virtual bool inputPending() const = 0;
    // The window's own settings screen is open.
    virtual bool settingsOpen() const = 0;
};

}  // namespace furrow
