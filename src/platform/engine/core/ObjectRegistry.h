#pragma once

#include "platform/engine/core/ObjectId.h"
#include "platform/engine/core/PageAllocator.h"
#include "platform/engine/objects/Object.h"

#include <cstdint>
#include <vector>

namespace furrow {

// Slot table behind every weak reference: id -> live object, or nothing once
// the object is gone. Register gives the object its id and Release takes it
// back.
class ObjectRegistry {
public:
    ObjectId Register(Object& object);
    void Release(ObjectId id);
    Object* Find(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot s = slots_[id.index];
        if (s & kFree) return nullptr;
        Object* object = reinterpret_cast<Object*>(s);
        return object->id_ == id ? object : nullptr;  // a later occupant has a later generation
    }
    std::size_t liveCount() const { return slots_.size() - freeCount_; }

private:
    // Eight bytes a slot, one for every object and component. A live slot
    // holds its object, whose id carries the generation. A free one holds
    // the generation it was last given and the next free slot, (generation
    // << 32) | (next << 1) | kFree: objects are aligned, so the low bit tells
    // the two apart, and releasing objects (a whole field at a scene unload)
    // allocates nothing.
    using Slot = std::uintptr_t;
    static_assert(sizeof(Slot) == 8 && alignof(Object) > 1);
    static constexpr Slot kFree = 1;
    static constexpr std::uint32_t kNoSlot = 0x7fffffff;

    std::vector<Slot, PageAllocator<Slot>> slots_;
    std::uint32_t firstFree_ = kNoSlot;  // the last released: reused first
    std::size_t freeCount_ = 0;
};

}  // namespace furrow
