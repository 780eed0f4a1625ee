#pragma once

#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace furrow {

// Every live component of type T, shown or hidden, found again only when the
// engine's objects or components have changed since the last look: a caller
// that looks every frame pays the walk over every object once per change.
// Whether a member is shown now is the caller's to check.
template <class T>
class CachedFind {
public:
    const std::vector<T*>& Get(const Engine& engine) {
        if (engine_ != &engine || version_ != engine.structureVersion()) {
            found_ = engine.FindObjectsOfType<T>(/*includeInactive=*/true);
            engine_ = &engine;
            version_ = engine.structureVersion();
        }
        return found_;
    }

private:
    const Engine* engine_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<T*> found_;
};

}  // namespace furrow
