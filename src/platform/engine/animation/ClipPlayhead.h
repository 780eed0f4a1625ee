#pragma once

#include "platform/engine/animation/AnimationClip.h"

#include <cstdint>
#include <memory>

namespace furrow {

class Component;

// Plays one clip for an animation component: moves its time on, poses the
// component's object and fires the events the time passed.
class ClipPlayhead {
public:
    // From time 0; events at time 0 fire with the first Advance.
    void Start(std::shared_ptr<const AnimationClip> clip);
    void Clear();

    const AnimationClip* clip() const { return clip_.get(); }
    // Within the clip (wrapped for looping clips).
    float time() const;
    // A clip that plays once has reached its end.
    bool finished() const;

    // Events stop firing when one of them disables or destroys the owner or
    // starts another clip.
    void Advance(Component& owner, float deltaTime);

private:
    void FireEvents(Component& owner, double from, double to, bool includeFrom);

    std::shared_ptr<const AnimationClip> clip_;
    double elapsed_ = 0;  // unwrapped time since the start
    bool started_ = false;
    std::uint64_t generation_ = 0;  // counts Starts and Clears
};

}  // namespace furrow
