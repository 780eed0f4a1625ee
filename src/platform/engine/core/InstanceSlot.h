#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/core/Ref.h"

namespace furrow {

// Where a game singleton keeps its `Instance` for one run: a weak handle held
// by the Engine, so it reads empty once the object is destroyed and two
// Engines never share it.
template <class T>
struct InstanceSlot {
    Ref<T> instance;
};

// The live singleton of type T in this run, or null.
template <class T>
T* InstanceOf(Engine& engine) {
    return engine.Service<InstanceSlot<T>>().instance.get();
}

}  // namespace furrow
