/*
 * Ties a collider's enabled state and settings to physics: enabling registers it, disabling
 * unregisters it, and setting changes are reported in between.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"

namespace furrow {

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without a slot the collider is in no physics table, so there is nothing to refresh.
    if (slot_ != kNoSlot) engine().physics().ShapeChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Goes from the object upwards, so the nearest body wins; a disabled one is passed over and
    // the search continues.
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        for (const auto& c : g->components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::OnEnable() { engine().physics().Register(*this); }
void Collider::OnDisable() { engine().physics().Unregister(*this); }

}  // namespace furrow
