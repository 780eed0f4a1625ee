#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow {

class Camera;

// A camera by the roadside that watches a vehicle drive past. While it
// tracks, its own Camera is on (it should sit at a higher depth than the
// chase camera) and it looks at the target; once the target is further away
// than `distance`, it jumps to a new spot ahead of it, off to the side.
class FixedRoadsideCamera : public Component {
    FURROW_COMPONENT(FixedRoadsideCamera)

public:
    float distance = 50;
    float height = 2.5f;
    float sideOffset = 5;

    void Track(GameObject* vehicle);
    void StopTracking();
    bool tracking() const { return tracking_; }
    GameObject* target() const { return target_.get(); }

    void Start() override;
    void LateUpdate() override;

private:
    void ShowView(bool show);
    void MoveAheadOf(const Transform& vehicle);

    bool tracking_ = false;
    bool placed_ = false;
    Ref<GameObject> target_;
};

}  // namespace furrow
