#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

// A marked parking bay. The level is done once the driven car stands inside
// it (its centre within the bay, shrunk by `margin`, and facing along it
// within `maxAngle` either way) below `maxSpeed` for `holdSeconds`.
class ParkingBay : public Component {
    FURROW_COMPONENT(ParkingBay)

public:
    Vector2 size{4, 8};  // width (x) and length (z) in the bay's own axes, metres
    float margin = 0.5f;
    float maxAngle = 25;  // degrees
    float maxSpeed = 1;   // km/h
    float holdSeconds = 1;

    bool parked() const { return parked_; }
    float held() const { return held_; }

    void FixedUpdate() override;

private:
    float held_ = 0;
    bool parked_ = false;
};

}  // namespace furrow
