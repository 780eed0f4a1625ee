#pragma once

namespace furrow {

// How a tween spreads its way over its time.
enum class Ease {
    Linear,
    OutQuad,  // fast at first, settling gently into place
};

// The part of the way covered at `t` (0..1) of the time; 0 at 0 and 1 at 1.
float EaseProgress(Ease ease, float t);

}  // namespace furrow
