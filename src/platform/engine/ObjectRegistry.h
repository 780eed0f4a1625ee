#pragma once

#include "platform/engine/ObjectId.h"
#include "platform/engine/PageAllocator.h"

#include <cstdint>
#include <vector>

namespace furrow {

class Object;

// Slot table behind every weak reference: id -> live object, or nothing once
// the object is gone.
class ObjectRegistry {
public:
    ObjectId Register(Object& object);
    void Release(ObjectId id);
    Object* Find(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    std::size_t liveCount() const { return slots_.size() - freeCount_; }

private:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    // A free slot links to the next free one in what would be padding, so
    // releasing objects (a whole field at a scene unload) allocates nothing.
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = kNoSlot;
    };
    std::vector<Slot, PageAllocator<Slot>> slots_;
    std::uint32_t firstFree_ = kNoSlot;  // the last released: reused first
    std::size_t freeCount_ = 0;
};

}  // namespace furrow
