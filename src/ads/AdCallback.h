#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <functional>
#include <utility>

namespace furrow {

// A reward or skip callback handed to an ad request. It belongs to the
// component that asked: once that component is destroyed (the player left the
// screen while the ad played) the callback is dropped, never run.
class AdCallback {
public:
    AdCallback() = default;
    AdCallback(Component& owner, std::function<void()> call) : owner_(&owner), call_(std::move(call)) {}

    // Runs the callback when its owner is still alive; false when it was dropped.
    bool Run() const {
        if (!call_ || !owner_) return false;
        call_();
        return true;
    }
    bool empty() const { return !call_; }

private:
    Ref<Component> owner_;
    std::function<void()> call_;
};

}  // namespace furrow
