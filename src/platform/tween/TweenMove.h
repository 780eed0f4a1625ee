#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/tween/Tween.h"

namespace furrow {

// One move of its object to a world position; the component is disabled
// once the object is there. Started by Tween::Move, or from scene data, in
// which case it moves from where the object stands when it starts.
class TweenMove : public Component {
    FURROW_COMPONENT(TweenMove)

public:
    Vector3 to;
    float duration = 0;
    Ease ease = TweenOptions{}.ease;
    bool realTime = false;

    void Begin(const Vector3& target, float seconds, TweenOptions options);
    // Seconds of its own clock (game or real) since it began.
    float elapsed() const { return elapsed_; }

    void Start() override;
    void Update() override;

private:
    Vector3 from_;
    bool hasFrom_ = false;
    float elapsed_ = 0;
};

}  // namespace furrow
