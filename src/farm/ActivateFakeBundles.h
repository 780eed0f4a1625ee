#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

// On the collector's pickup bale: when its pickup animation ends, the next
// bale of the trolley stack shows and the pickup bale hides again.
class ActivateFakeBundles : public Component {
    FURROW_COMPONENT(ActivateFakeBundles)

public:
    // Bound to the end of the pickup animation (an animation event).
    void ActivateBundles();
};

}  // namespace furrow
