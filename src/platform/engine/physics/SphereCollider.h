#pragma once

#include "platform/engine/physics/Collider.h"

namespace furrow {

// A sphere around `center`; the largest axis of the object's scale scales its radius.
class SphereCollider final : public Collider {
    FURROW_COMPONENT(SphereCollider)

public:
    SphereCollider() = default;

    float radius() const { return radius_; }
    void SetRadius(float radius);

    WorldShape worldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace furrow
