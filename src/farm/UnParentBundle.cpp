/*
 * Turns an ejected bale into a loose object with a temporary physics body, then removes that body
 * by a delayed call.
 */
#include "farm/UnParentBundle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void UnParentBundle::Unparent() {
    GameObject& bale = gameObject();
    bale.transform().SetParent(nullptr, true);
    // A bale that already has a body keeps it; only the one added here goes.
    if (!bale.GetComponent<Rigidbody>()) fallingBody_ = bale.AddComponent<Rigidbody>();
    // Disabled before the scale is set, so that the eject animation does not go on driving the
    // bale.
    if (Animator* eject = bale.GetComponent<Animator>()) eject->SetEnabled(false);
    bale.transform().SetLocalScale(kDroppedScale);
    Invoke("Settle", kFallSeconds, [this] { Settle(); });
}

void UnParentBundle::Settle() {
    // Empty when the bale brought its own body, in which case nothing is destroyed.
    if (Rigidbody* body = fallingBody_.get()) engine().Destroy(body);
    fallingBody_.reset();
}

FURROW_REGISTER(UnParentBundle, [](auto& t) { t.Method("Unparent", &UnParentBundle::Unparent); });

}  // namespace furrow
