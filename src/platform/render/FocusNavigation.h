#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Button.h"

#include <SDL.h>
#include <optional>
#include <vector>

namespace furrow {

// Moves a focus between the buttons on screen with the arrow keys or a
// controller's d-pad, and presses the focused one with Return or A. The focus
// shows (a ring) from the first such key until the mouse or a finger is used
// again. While a level shows its drive controls the arrows drive, so the keys
// move no focus unless a dialog is up.
class FocusNavigation {
public:
    enum class Key { Up, Down, Left, Right, Press };
    struct Candidate {
        Rect rect;  // pixels, origin bottom left
        Button* button;
    };

    // The key an SDL event stands for, if it is one of them.
    static std::optional<Key> KeyOf(const SDL_Event& event);

    void Queue(Key key) { keys_.push_back(key); }
    // The mouse or a finger is in use: the ring hides.
    void PointerUsed() { showing_ = false; }
    // Follows the keys queued since the last call among the buttons that can
    // take them now, in drawing order; the button a press taps, if any. A
    // first key only shows where the focus is.
    Button* Follow(const std::vector<Candidate>& candidates);
    // Drops the queued keys (nothing can take them now).
    void Drop() { keys_.clear(); }
    void Forget();

    // The focused button while the ring shows.
    const Button* shown() const { return showing_ ? focused_.get() : nullptr; }

private:
    Ref<Button> focused_;
    bool showing_ = false;
    std::vector<Key> keys_;
};

}  // namespace furrow
