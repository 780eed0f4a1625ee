#include "platform/engine/physics/BoxCollider.h"

#include "platform/engine/Transform.h"

namespace furrow {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    const Vector3 scale = t.lossyScale();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = t.TransformPoint(center());
    shape.axes[0] = rotation * Vector3::right();
    shape.axes[1] = rotation * Vector3::up();
    shape.axes[2] = rotation * Vector3::forward();
    shape.halfExtents[0] = Mathf::Abs(size_.x * scale.x) * 0.5f;
    shape.halfExtents[1] = Mathf::Abs(size_.y * scale.y) * 0.5f;
    shape.halfExtents[2] = Mathf::Abs(size_.z * scale.z) * 0.5f;
    return shape;
}

} // namespace furrow
