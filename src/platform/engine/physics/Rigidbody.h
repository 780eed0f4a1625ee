#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

// Makes its object (with the colliders on it and its children) a moving body.
// Each fixed step a non-kinematic body gains gravity, moves by its velocity
// and is pushed out of solid colliders; a kinematic body only moves where it
// is put (MovePosition or its transform) and pushes others.
class Rigidbody final : public Component {
    FURROW_COMPONENT(Rigidbody)

public:
    Rigidbody() = default;
    // A copy has the same settings, starts at rest and has nothing pending.
    Rigidbody(const Rigidbody& other);

    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic) { isKinematic_ = kinematic; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    float mass() const { return mass_; }
    // A body always has some mass: zero or less becomes the smallest allowed.
    void SetMass(float mass) { mass_ = mass > kMinimumMass ? mass : kMinimumMass; }
    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }

    // Puts the body at `position` at the next fixed step; for a kinematic body
    // the move also gives the speed that its contacts report.
    void MovePosition(const Vector3& position);

    void OnEnable() override;
    void OnDisable() override;

    static constexpr float kMinimumMass = 1e-6f;

private:
    friend class Physics;

    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1;
    Vector3 velocity_;

    bool hasMoveTarget_ = false;
    Vector3 moveTarget_;
    Vector3 stepVelocity_;      // how fast it moved during the last fixed step
    Vector3 lastStepPosition_;  // where that step left it
};

}  // namespace furrow
