/*
 * Gives a sphere collider its world-space volume from its transform, and announces changes of
 * radius.
 */
#include "platform/engine/physics/SphereCollider.h"

#include "platform/engine/objects/Transform.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

// The radius is stored first, so whatever ShapeChanged triggers already reads the new one.
void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

// Absolute values let a mirrored axis count by its size: radius 0.5 under scale (1, -3, 2) becomes
// 1.5.
WorldShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    return WorldShape::Sphere(
        t.TransformPoint(center()),
        radius_ * Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z))));
}

FURROW_REGISTER(SphereCollider, [](auto& t) {
    t.Property("isTrigger", &SphereCollider::isTrigger, &SphereCollider::SetTrigger);
    t.Property("center", &SphereCollider::center, &SphereCollider::SetCenter);
    t.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
});

}  // namespace furrow
