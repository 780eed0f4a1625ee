#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"

namespace furrow {

// For a singleton that lives the whole run from the first scene that has it:
// the first one claims the slot and survives scene loads, and a copy a later
// scene brings destroys its own object. True when `self` is the one kept.
template <class T>
bool KeepFirstInstance(Engine& engine, T& self) {
    Ref<T>& slot = engine.Service<InstanceSlot<T>>().instance;
    if (slot && slot.get() != &self) {
        engine.Destroy(self.gameObject());
        return false;
    }
    slot = &self;
    engine.DontDestroyOnLoad(self.gameObject());
    return true;
}

// The run's T, asked for before its Awake has run: the one in the scene is
// adopted and kept across loads, as its Awake would have done.
template <class T>
T* AdoptInstance(Engine& engine) {
    Ref<T>& slot = engine.Service<InstanceSlot<T>>().instance;
    if (!slot) {
        if (T* found = engine.FindObjectOfType<T>()) {
            slot = found;
            engine.DontDestroyOnLoad(found->gameObject());
        }
    }
    return slot.get();
}

}  // namespace furrow
