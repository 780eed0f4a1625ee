#pragma once

#include <cstdint>
#include <functional>

namespace furrow {

// A slot index plus the generation of the object that holds the slot. A slot
// is reused after its object is destroyed, with a new generation, so an old id
// never finds the new occupant.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool valid() const { return generation != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace furrow

template <>
struct std::hash<furrow::ObjectId> {
    std::size_t operator()(furrow::ObjectId id) const noexcept {
        return (std::uint64_t(id.generation) << 32) | id.index;
    }
};
