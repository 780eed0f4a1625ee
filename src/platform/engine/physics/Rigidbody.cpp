#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics.h"

namespace furrow {

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      mass_(other.mass_) {}

void Rigidbody::MovePosition(const Vector3& position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void Rigidbody::OnEnable() { engine().physics().Register(*this); }
void Rigidbody::OnDisable() { engine().physics().Unregister(*this); }

} // namespace furrow
