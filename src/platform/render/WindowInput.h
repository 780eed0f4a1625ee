#pragma once

#include "platform/engine/input/Input.h"
#include "platform/render/KeyBindings.h"
#include "platform/render/TouchPointers.h"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

class Log;

// Turns SDL's keyboard, mouse and game controller events into engine input:
// a key bound to one of the game's actions presses the key the game reads for
// it (KeyBindings::GameKey), a key of no action its own KeyCode unless the
// game reads that for an action; the mouse movement of the frame becomes the
// "Mouse X" / "Mouse Y" axes (up is positive), the driving keys "Horizontal" /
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
    // The key's name as bindings know it, or empty for a key that cannot be bound.
    static std::string KeyName(SDL_Keycode key);

    void SetBindings(const KeyBindings& bindings) { bindings_ = bindings; }
    // What the key does by the bindings; the system's back key always goes back.
    std::optional<PlayerAction> ActionOf(SDL_Keycode key) const;
    // Lets go of every key and forgets the mouse movement, as when the window
    // loses the focus.
    void ReleaseAll(Input& input);
    static std::optional<KeyCode> KeyFromControllerButton(std::uint8_t button);
    // Controllers plugged in now and later; without them the keyboard still works.
    void OpenControllers(Log& log);

    void Handle(const SDL_Event& event, Input& input);
    // After the frame's events, before the frame runs.
    void Apply(Input& input);
    TouchPointers& fingers() { return fingers_; }

private:
    void Key(SDL_Keycode key, bool down, Input& input);

    KeyBindings bindings_ = KeyBindings::Defaults();
    // The held keys that press a game action, and which.
    std::map<SDL_Keycode, PlayerAction> heldActions_;
    float mouseDeltaX_ = 0;
    float mouseDeltaY_ = 0;
    // Stick and triggers, -1..1 (triggers 0..1), by SDL_GameControllerAxis.
    std::array<float, SDL_CONTROLLER_AXIS_MAX> controllerAxes_{};
    std::vector<SDL_GameController*> controllers_;
    bool controllersStarted_ = false;
    TouchPointers fingers_;
};

}  // namespace furrow
