#include "platform/engine/physics/BoxCollider.h"

#include "platform/engine/Transform.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    return WorldShape::Box(t.TransformPoint(center()), t.rotation(),
                           Vector3{size_.x * scale.x, size_.y * scale.y, size_.z * scale.z} * 0.5f);
}


FURROW_REGISTER(BoxCollider, [](auto& t) {
    t.Property("isTrigger", &BoxCollider::isTrigger, &BoxCollider::SetTrigger);
    t.Property("center", &BoxCollider::center, &BoxCollider::SetCenter);
    t.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
});

} // namespace furrow
