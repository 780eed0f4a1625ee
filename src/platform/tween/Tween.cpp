/*
 * Starts a move by reusing the TweenMove on the target's object or adding one, so that a second
 * move restarts the first; whether one is running is read from that component's enabled flag.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/tween/TweenMove.h"

namespace furrow {

TweenMove& Tween::Move(Transform& target, const Vector3& to, float seconds, TweenOptions options) {
    GameObject& object = target.gameObject();
    TweenMove* move = object.GetComponent<TweenMove>();
    if (move == nullptr) move = object.AddComponent<TweenMove>();
    move->Begin(to, seconds, options);
    return *move;
}

bool Tween::IsMoving(const Transform& target) {
    const TweenMove* move = target.gameObject().GetComponent<TweenMove>();
    return move != nullptr && move->enabled();
}

}  // namespace furrow
