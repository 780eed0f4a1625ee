/*
 * Turns a box's local centre and size into a world volume using its object's current transform,
 * and registers its properties by name.
 */
#include "platform/engine/physics/BoxCollider.h"

#include "platform/engine/objects/Transform.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    // A box around its object's origin, as most are, needs no transform of its centre.
    const Vector3 worldCenter = center() == Vector3::zero() ? t.position() : t.TransformPoint(center());
    // The shape takes half extents: size 2 under scale 3 gives 3 on that axis.
    return WorldShape::Box(worldCenter, t.rotation(),
                           Vector3{size_.x * scale.x, size_.y * scale.y, size_.z * scale.z} * 0.5f);
}

FURROW_REGISTER(BoxCollider, [](auto& t) {
    // Bound to the setters, not the fields, so a value set by name also reaches ShapeChanged.
    t.Property("isTrigger", &BoxCollider::isTrigger, &BoxCollider::SetTrigger);
    t.Property("center", &BoxCollider::center, &BoxCollider::SetCenter);
    t.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
});

}  // namespace furrow
