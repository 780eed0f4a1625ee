/*
 * Turns the share of time passed into the share of the way covered, clamping it first.
 */
#include "platform/tween/Ease.h"

#include "platform/engine/math/Mathf.h"

namespace furrow {

float EaseProgress(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    }
    return t;
}

}  // namespace furrow
