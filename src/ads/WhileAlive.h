#pragma once

#include "platform/engine/core/Ref.h"

#include <utility>

namespace furrow {

// Wraps an SDK handler so that it reaches `owner` only while the component
// lives: SDK events queued before a manager was destroyed are dropped.
template <class T, class F>
auto WhileAlive(T& owner, F handler) {
    return [self = Ref<T>(&owner), handler = std::move(handler)](auto&&... args) {
        if (T* live = self.get()) handler(*live, args...);
    };
}

}  // namespace furrow
