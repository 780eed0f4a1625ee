/*
 * Hands out slot ids whose generation tells a live object from an earlier one in the same slot.
 */
#include "platform/engine/ObjectRegistry.h"

#include "platform/engine/Object.h"

namespace furrow {

ObjectId ObjectRegistry::Register(Object& object) {
    std::uint32_t index;
    if (firstFree_ != kNoSlot) {
        index = firstFree_;
        firstFree_ = slots_[index].nextFree;
        --freeCount_;
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.object = &object;
    if (++s.generation == 0) s.generation = 1;
    return {index, s.generation};
}

void ObjectRegistry::Release(ObjectId id) {
    // A stale id finds nothing, so a second release can't put the slot on the free list twice.
    if (Find(id) == nullptr) return;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    // Ids handed out before now stop matching at once.
    if (++s.generation == 0) s.generation = 1;
    s.nextFree = firstFree_;
    firstFree_ = id.index;
    ++freeCount_;
}

}  // namespace furrow
