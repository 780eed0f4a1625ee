#include "platform/engine/physics/SphereCollider.h"

#include "platform/engine/Transform.h"

namespace furrow {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

WorldShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Sphere;
    shape.center = t.TransformPoint(center());
    shape.radius = Mathf::Abs(radius_) *
                   Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z)));
    return shape;
}

} // namespace furrow
