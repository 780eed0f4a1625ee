/*
 * Holds a body's settings and pending move, and enters it in the engine's physics while it is
 * enabled.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

// Fields left out here take their defaults from the class, so velocity and any move target are not
// carried over.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), isKinematic_(other.isKinematic_), useGravity_(other.useGravity_), mass_(other.mass_) {}

// Only stores the target; a second call before it is used replaces the first.
void Rigidbody::MovePosition(const Vector3& position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void Rigidbody::OnEnable() { engine().physics().Register(*this); }
void Rigidbody::OnDisable() { engine().physics().Unregister(*this); }

FURROW_REGISTER(Rigidbody, [](auto& t) {
    t.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass);
    t.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetKinematic);
    t.Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
    t.Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity);
});

}  // namespace furrow
