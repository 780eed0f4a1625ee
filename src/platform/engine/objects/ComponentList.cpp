/*
 * Handles the storage of a component list as it moves from its in-place slot to a heap block that
 * doubles when full.
 */
#include "platform/engine/objects/ComponentList.h"

#include "platform/engine/objects/Component.h"

#include <utility>

namespace furrow {

ComponentList::~ComponentList() {
    // A union destroys neither member by itself.
    if (spilled()) delete[] spilled_;
    else first_.~Item();
}

void ComponentList::push_back(Item component) {
    if (size_ == std::uint32_t(1) << capacityLog2_) {
        const std::uint32_t grown = size_ * 2;
        Item* items = new Item[grown];
        Item* old = data();
        for (std::uint32_t i = 0; i < size_; ++i) items[i] = std::move(old[i]);
        if (spilled()) delete[] spilled_;
        else first_.~Item();
        // Shares storage with first_, which therefore has to be destroyed first.
        spilled_ = items;
        ++capacityLog2_;
    }
    data()[size_++] = std::move(component);
}

}  // namespace furrow
