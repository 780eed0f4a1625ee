#pragma once

#include "platform/engine/physics/Collider.h"

namespace furrow {

// A box of `size` around `center`, turned and scaled with its object.
class BoxCollider final : public Collider {
    FURROW_COMPONENT(BoxCollider)

public:
    BoxCollider() = default;

    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

    WorldShape worldShape() const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace furrow
