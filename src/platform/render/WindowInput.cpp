/*
 * Translates SDL events into the state of the engine's Input. Handle takes the events one at a
 * time: keys and controller buttons reach Input at once, while mouse movement and stick positions
 * are stored in members. Apply then turns those stored values, together with the keys held in
 * Input, into the four axes, so it has to follow the frame's last Handle. Fingers bypass Input and
 * go to fingers_.
 */
#include "platform/render/WindowInput.h"

#include "platform/engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace furrow {

namespace {

// Sticks rest a little off centre; this much counts as nothing.
constexpr float kStickDeadZone = 0.2f;

float StickValue(Sint16 raw) {
    // Sint16 reaches -32768, which would divide to slightly below -1, hence the lower bound.
    const float value = std::max(-1.0f, float(raw) / 32767.0f);
    // Values past the dead zone are not rescaled: 6000 (0.18) becomes 0, while 8000 stays about
    // 0.24.
    return std::abs(value) < kStickDeadZone ? 0.0f : value;
}

}  // namespace

WindowInput::~WindowInput() {
    // Controllers are closed before their subsystem is shut down. SDL counts subsystem starts, so
    // the quit is made only when OpenControllers' own start succeeded.
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowInput::OpenControllers(Log& log) {
    // Connected controllers then arrive as "device added" events.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log.Info(std::string("Window: no game controllers (") + SDL_GetError() + ")");
        return;
    }
    controllersStarted_ = true;
}

std::optional<KeyCode> WindowInput::KeyFromControllerButton(std::uint8_t button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::Return;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::Space;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::C;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::Right;
    default: return std::nullopt;
    }
}

std::optional<KeyCode> WindowInput::KeyFromSdl(SDL_Keycode key) {
    // The offset arithmetic needs KeyCode to list A to Z, and likewise Alpha0 to Alpha9, without
    // gaps and in SDL's order: SDLK_c is 2 past SDLK_a, so it gives A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(int(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    default: return std::nullopt;
    }
}

std::string WindowInput::KeyName(SDL_Keycode key) {
    const std::string name = SDL_GetKeyName(key);
    return KeyBindings::IsKeyName(name) ? name : std::string();
}

std::optional<PlayerAction> WindowInput::ActionOf(SDL_Keycode key) const {
    return key == SDLK_AC_BACK ? PlayerAction::GoBack : bindings_.ActionOf(KeyName(key));
}

void WindowInput::Key(SDL_Keycode key, bool down, Input& input) {
    const auto action = ActionOf(key);
    if (down && action && KeyBindings::GameKey(*action)) {
        // The action is remembered per physical key at the moment of the press, so the release
        // does not depend on what the bindings say by then.
        heldActions_[key] = *action;
        input.Press(*KeyBindings::GameKey(*action));
        return;
    }
    // A key let go after it was bound elsewhere still lets go of what it pressed.
    if (const auto held = heldActions_.find(key); !down && held != heldActions_.end()) {
        const PlayerAction pressed = held->second;
        heldActions_.erase(held);
        // Two keys may share an action. With both down, letting go of the first leaves the game
        // key pressed; only the last one releases it.
        const bool stillHeld = std::any_of(heldActions_.begin(), heldActions_.end(),
                                           [pressed](const auto& other) { return other.second == pressed; });
        if (!stillHeld) input.Release(*KeyBindings::GameKey(pressed));
        return;
    }
    const auto own = KeyFromSdl(key);
    // A bound key ends here when its action has no game key, or when its release finds no recorded
    // press, as after ReleaseAll. An unbound key whose own code the game reads for an action is
    // dropped too, or it would still trigger that action after being bound away.
    if (action || !own || KeyBindings::IsGameActionKey(*own)) return;
    if (down) input.Press(*own);
    else input.Release(*own);
}

void WindowInput::ReleaseAll(Input& input) {
    heldActions_.clear();
    // Goes through the codes rather than heldActions_, because unbound keys and controller buttons
    // press Input without being recorded there.
    for (int k = 1; k < int(KeyCode::Count); ++k) input.Release(static_cast<KeyCode>(k));
    mouseDeltaX_ = mouseDeltaY_ = 0;
}

void WindowInput::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
        if (event.key.repeat) break;  // held keys stay held; only the first press is "down"
        Key(event.key.keysym.sym, true, input);
        break;
    case SDL_KEYUP: Key(event.key.keysym.sym, false, input); break;
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index, but for a removed one it is an instance
        // id, hence the different lookup below. A controller that fails to open is not stored.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
            controllers_.push_back(controller);
        break;
    case SDL_CONTROLLERDEVICEREMOVED: {
        SDL_GameController* gone = SDL_GameControllerFromInstanceID(event.cdevice.which);
        const auto at = std::find(controllers_.begin(), controllers_.end(), gone);
        if (at != controllers_.end()) {
            SDL_GameControllerClose(gone);
            controllers_.erase(at);
        }
        // No further motion event comes from an unplugged stick, so its last position would keep
        // steering. All controllers share this array, so another one's values return with its next
        // motion.
        controllerAxes_ = {};
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis < controllerAxes_.size())
            controllerAxes_[event.caxis.axis] = StickValue(event.caxis.value);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (auto key = KeyFromControllerButton(event.cbutton.button)) input.Press(*key);
        break;
    case SDL_CONTROLLERBUTTONUP:
        if (auto key = KeyFromControllerButton(event.cbutton.button)) input.Release(*key);
        break;
    case SDL_FINGERDOWN: fingers_.Down(event.tfinger.fingerId, event.tfinger.x, event.tfinger.y); break;
    case SDL_FINGERMOTION: fingers_.Move(event.tfinger.fingerId, event.tfinger.x, event.tfinger.y); break;
    case SDL_FINGERUP: fingers_.Up(event.tfinger.fingerId, event.tfinger.x, event.tfinger.y); break;
    case SDL_MOUSEMOTION:
        mouseDeltaX_ += float(event.motion.xrel);
        // SDL's y grows downwards, so subtracting makes up positive: a yrel of -30 adds 30, which
        // Apply turns into 3.0.
        mouseDeltaY_ -= float(event.motion.yrel);
        break;
    case SDL_WINDOWEVENT:
        // Keys let go while another window had the focus would stay held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            ReleaseAll(input);
            fingers_.LiftAll();
        }
        break;
    default: break;
    }
}

void WindowInput::Apply(Input& input) {
    input.SetAxis("Mouse X", mouseDeltaX_ * kMouseSensitivity);
    input.SetAxis("Mouse Y", mouseDeltaY_ * kMouseSensitivity);
    // Cleared once used, so a frame without mouse motion reads 0.
    mouseDeltaX_ = mouseDeltaY_ = 0;
    // Reads Input rather than events, so the d-pad, which presses the arrow codes, counts as well.
    // Opposite keys held together cancel to 0.
    const auto held = [&](KeyCode a, KeyCode b) { return input.GetKey(a) || input.GetKey(b) ? 1.0f : 0.0f; };
    const auto axis = [&](SDL_GameControllerAxis a) { return controllerAxes_[std::size_t(a)]; };
    const float steer = axis(SDL_CONTROLLER_AXIS_LEFTX);
    const float drive = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) - axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) -
                        axis(SDL_CONTROLLER_AXIS_LEFTY);  // the stick's up is negative
    input.SetAxis("Horizontal",
                  std::clamp(held(KeyCode::Right, KeyCode::D) - held(KeyCode::Left, KeyCode::A) + steer, -1.0f, 1.0f));
    // Keys and controller add up before the limit: Up with the right trigger fully pressed makes
    // 2, cut to 1.
    input.SetAxis("Vertical",
                  std::clamp(held(KeyCode::Up, KeyCode::W) - held(KeyCode::Down, KeyCode::S) + drive, -1.0f, 1.0f));
}

}  // namespace furrow
