#pragma once

#include "platform/engine/Input.h"
#include "platform/render/TouchPointers.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace furrow {

class Log;

// Turns SDL's keyboard, mouse and game controller events into engine input:
// keys by KeyCode, the mouse movement of the frame as the "Mouse X" / "Mouse Y"
// axes (up is positive), and the arrow keys or WASD as "Horizontal" /
// "Vertical". A controller steers with its left stick, drives with the right
// trigger and reverses with the left one (or the stick); its buttons stand for
// keys: A Return, B Escape, X Space, Y C (the camera), the d-pad the arrows.
// Fingers on a touch screen are kept for the canvases, which press what is
// under them as they do under the mouse.
class WindowInput {
public:
    WindowInput() = default;
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    // One axis unit per ten pixels of mouse movement.
    static constexpr float kMouseSensitivity = 0.1f;

    static std::optional<KeyCode> KeyFromSdl(SDL_Keycode key);
    static std::optional<KeyCode> KeyFromControllerButton(std::uint8_t button);
    // Controllers plugged in now and later; without them the keyboard still works.
    void OpenControllers(Log& log);

    void Handle(const SDL_Event& event, Input& input);
    // After the frame's events, before the frame runs.
    void Apply(Input& input);
    TouchPointers& fingers() { return fingers_; }

private:
    float mouseDeltaX_ = 0;
    float mouseDeltaY_ = 0;
    // Stick and triggers, -1..1 (triggers 0..1), by SDL_GameControllerAxis.
    std::array<float, SDL_CONTROLLER_AXIS_MAX> controllerAxes_{};
    std::vector<SDL_GameController*> controllers_;
    bool controllersStarted_ = false;
    TouchPointers fingers_;
};

} // namespace furrow
