#include "platform/render/WindowInput.h"

namespace furrow {

std::optional<KeyCode> WindowInput::KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(int(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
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

void WindowInput::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
        if (event.key.repeat) break;  // held keys stay held; only the first press is "down"
        if (auto key = KeyFromSdl(event.key.keysym.sym)) input.Press(*key);
        break;
    case SDL_KEYUP:
        if (auto key = KeyFromSdl(event.key.keysym.sym)) input.Release(*key);
        break;
    case SDL_MOUSEMOTION:
        mouseDeltaX_ += float(event.motion.xrel);
        mouseDeltaY_ -= float(event.motion.yrel);
        break;
    case SDL_WINDOWEVENT:
        // Keys let go while another window had the focus would stay held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            for (int k = 1; k < int(KeyCode::Count); ++k) input.Release(static_cast<KeyCode>(k));
        break;
    default: break;
    }
}

void WindowInput::Apply(Input& input) {
    input.SetAxis("Mouse X", mouseDeltaX_ * kMouseSensitivity);
    input.SetAxis("Mouse Y", mouseDeltaY_ * kMouseSensitivity);
    mouseDeltaX_ = mouseDeltaY_ = 0;
    const auto held = [&](KeyCode a, KeyCode b) { return input.GetKey(a) || input.GetKey(b) ? 1.0f : 0.0f; };
    input.SetAxis("Horizontal", held(KeyCode::Right, KeyCode::D) - held(KeyCode::Left, KeyCode::A));
    input.SetAxis("Vertical", held(KeyCode::Up, KeyCode::W) - held(KeyCode::Down, KeyCode::S));
}

} // namespace furrow
