#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/WorldShape.h"

#include <cstdint>

namespace furrow {

class Rigidbody;

// Base of the box and sphere colliders. A collider takes part in physics while
// it is enabled and its object is active: it registers in OnEnable and leaves
// in OnDisable. Its shape follows the object's world position, rotation and
// lossy scale. The shape settings are read through setters because the
// broadphase caches the volumes of colliders that do not move.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    const Vector3& center() const { return center_; }  // in the object's local space
    void SetCenter(const Vector3& center);

    // The nearest enabled rigid body on this object or an ancestor. Its object
    // receives this collider's events as well.
    Rigidbody* attachedRigidbody() const;
    // The volume in world space now.
    virtual WorldShape worldShape() const = 0;
    Bounds bounds() const { return worldShape().bounds(); }

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}
    // Tells physics that the shape settings changed.
    void ShapeChanged();

private:
    friend class Physics;
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    bool isTrigger_ = false;
    std::uint32_t slot_ = kNoSlot;  // position in the physics tables while registered
    Vector3 center_;
};

}  // namespace furrow
