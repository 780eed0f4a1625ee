#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace furrow {

class Transform;
class TweenMove;

struct TweenOptions {
    Ease ease = Ease::OutQuad;  // the default easing of every tween
    // Real time keeps moving while the game is paused (time scale 0); game
    // time, the default, slows and stops with the time scale.
    bool realTime = false;
};

// Moves interface elements and props about. A tween lives on the moved
// object: it stops with the object's deactivation and goes with its
// destruction.
class Tween {
public:
    Tween() = delete;

    // Moves `target` to the world position `to` over `seconds`, from where it
    // is now; a move already running on it is replaced. Zero seconds or less
    // puts it there in the next frame.
    static TweenMove& Move(Transform& target, const Vector3& to, float seconds, TweenOptions options = {});
    static bool IsMoving(const Transform& target);
};

}  // namespace furrow
