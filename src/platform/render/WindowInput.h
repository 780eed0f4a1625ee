#pragma once

#include "platform/engine/Input.h"

#include <SDL.h>

#include <optional>

namespace furrow {

// Turns SDL's keyboard and mouse events into engine input: keys by KeyCode,
// the mouse movement of the frame as the "Mouse X" / "Mouse Y" axes (up is
// positive), and the arrow keys or WASD as "Horizontal" / "Vertical".
class WindowInput {
public:
    // One axis unit per ten pixels of mouse movement.
    static constexpr float kMouseSensitivity = 0.1f;

    static std::optional<KeyCode> KeyFromSdl(SDL_Keycode key);

    void Handle(const SDL_Event& event, Input& input);
    // After the frame's events, before the frame runs.
    void Apply(Input& input);

private:
    float mouseDeltaX_ = 0;
    float mouseDeltaY_ = 0;
};

} // namespace furrow
