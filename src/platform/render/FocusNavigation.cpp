/*
 * Turns keyboard and controller events into moves of a focus among the buttons on screen, chosen
 * by distance and direction. Keys wait in a queue until Follow runs them in order against the
 * candidates it is given, and a tap is returned to the caller, not clicked here. The focused
 * button is kept apart from whether its ring shows, so hiding the ring does not lose the place.
 */
#include "platform/render/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace furrow {

namespace {

// The nearest button that way; sideways distance counts double, so the focus
// keeps to a row or a column before it jumps across.
const FocusNavigation::Candidate* Nearest(const std::vector<FocusNavigation::Candidate>& candidates,
                                          const FocusNavigation::Candidate& from, FocusNavigation::Key key) {
    const Vector2 start = from.rect.center();
    const Vector2 way = key == FocusNavigation::Key::Up     ? Vector2{0, 1}
                        : key == FocusNavigation::Key::Down ? Vector2{0, -1}
                        : key == FocusNavigation::Key::Left ? Vector2{-1, 0}
                                                            : Vector2{1, 0};
    const FocusNavigation::Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const auto& candidate : candidates) {
        const Vector2 offset = candidate.rect.center() - start;
        const float along = offset.x * way.x + offset.y * way.y;
        // Drops buttons behind the start or level with it to within a pixel: for Up, one in the
        // same row has `along` 0.
        if (candidate.button == from.button || along <= 1) continue;
        const float across = std::abs(offset.x * way.y - offset.y * way.x);
        // For Right, a button 100 along and 30 across scores 160 and beats one straight ahead at
        // 170.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = &candidate;
        }
    }
    return best;
}

}  // namespace

std::optional<FocusNavigation::Key> FocusNavigation::KeyOf(const SDL_Event& event) {
    // Auto-repeat is ignored, so a held key moves the focus one step only.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        switch (event.key.keysym.sym) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Press;
        default: return std::nullopt;
        }
    }
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_A: return Key::Press;
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

Button* FocusNavigation::Follow(const std::vector<Candidate>& candidates) {
    std::vector<Key> keys = std::move(keys_);
    keys_.clear();
    const auto at = [&]() {
        return std::find_if(candidates.begin(), candidates.end(),
                            [&](const Candidate& c) { return focused_ && c.button == focused_.get(); });
    };
    // A focus that went away (its dialog closed) starts again at the first button.
    if (at() == candidates.end()) {
        focused_.reset();
        if (candidates.empty()) showing_ = false;
    }
    Button* tapped = nullptr;
    for (const Key key : keys) {
        if (candidates.empty()) break;
        // A key that finds no ring is used up showing it, so even Press taps nothing then.
        if (!focused_ || !showing_) {
            if (!focused_) focused_ = candidates.front().button;
            showing_ = true;
            continue;
        }
        if (key == Key::Press) {
            // Moves later in the queue leave this tap as it is; a later Press replaces it.
            tapped = focused_.get();
            continue;
        }
        // at() finds a candidate here, as the focus was either checked above or taken from the
        // list since. With no button that way the focus stays put.
        if (const Candidate* next = Nearest(candidates, *at(), key)) focused_ = next->button;
    }
    return tapped;
}

void FocusNavigation::Forget() {
    focused_.reset();
    showing_ = false;
    keys_.clear();
}

}  // namespace furrow
