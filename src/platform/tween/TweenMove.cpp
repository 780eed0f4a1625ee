/*
 * Carries an object from a recorded start point to its target, a step in each Update, and disables
 * itself on arrival. Begin or Start records the start point that Update interpolates from.
 */
#include "platform/tween/TweenMove.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/time/Time.h"

namespace furrow {

FURROW_REGISTER_ENUM(Ease, {"Linear", Ease::Linear}, {"OutQuad", Ease::OutQuad});

void TweenMove::Begin(const Vector3& target, float seconds, TweenOptions options) {
    to = target;
    duration = seconds;
    ease = options.ease;
    realTime = options.realTime;
    from_ = transform().position();
    hasFrom_ = true;
    elapsed_ = 0;
    // A finished move has disabled itself, so a reused component must be enabled again.
    SetEnabled(true);
}

void TweenMove::Start() {
    // Begin has already recorded the start point if it ran before Start.
    if (hasFrom_) return;
    from_ = transform().position();
    hasFrom_ = true;
}

void TweenMove::Update() {
    elapsed_ += realTime ? time().unscaledDeltaTime : time().deltaTime;
    // Testing the duration first also keeps the division below from dividing by zero.
    if (duration <= 0 || elapsed_ >= duration) {
        transform().SetPosition(to);
        SetEnabled(false);
        return;
    }
    transform().SetPosition(Vector3::LerpUnclamped(from_, to, EaseProgress(ease, elapsed_ / duration)));
}

FURROW_REGISTER(TweenMove, [](auto& t) {
    t.Field("to", &TweenMove::to);
    t.Field("duration", &TweenMove::duration);
    t.Field("ease", &TweenMove::ease);
    t.Field("realTime", &TweenMove::realTime);
});

}  // namespace furrow
