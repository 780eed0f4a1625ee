/*
 * Hands out slots and takes them back through a free list threaded through the table itself, so
 * the last slot released is the next one used.
 */
#include "platform/engine/core/ObjectRegistry.h"

namespace furrow {

ObjectId ObjectRegistry::Register(Object& object) {
    std::uint32_t index;
    std::uint32_t generation = 1;
    if (firstFree_ != kNoSlot) {
        index = firstFree_;
        const Slot s = slots_[index];
        firstFree_ = std::uint32_t(s >> 1) & kNoSlot;
        // Generation 0 marks an invalid id, so a slot last at 0xffffffff starts again at 1 rather
        // than wrapping to 0.
        if (const std::uint32_t last = std::uint32_t(s >> 32); last + 1 != 0) generation = last + 1;
        --freeCount_;
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(kFree);
    }
    slots_[index] = reinterpret_cast<Slot>(&object);
    object.id_ = {index, generation};
    return object.id_;
}

void ObjectRegistry::Release(ObjectId id) {
    Object* object = Find(id);
    if (object == nullptr) return;
    object->id_ = {};
    slots_[id.index] = (Slot(id.generation) << 32) | (Slot(firstFree_) << 1) | kFree;
    firstFree_ = id.index;
    ++freeCount_;
}

}  // namespace furrow
