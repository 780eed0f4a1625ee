#include "platform/engine/objects/ComponentList.h"

#include "platform/engine/objects/Component.h"

#include <utility>

namespace furrow {

ComponentList::~ComponentList() {
    if (capacity_ == 1) first_.~Item();
    else delete[] spilled_;
}

void ComponentList::push_back(Item component) {
    if (size_ == capacity_) {
        const std::uint32_t grown = capacity_ * 2;
        Item* items = new Item[grown];
        Item* old = data();
        for (std::uint32_t i = 0; i < size_; ++i) items[i] = std::move(old[i]);
        if (capacity_ == 1) first_.~Item();
        else delete[] spilled_;
        spilled_ = items;
        capacity_ = grown;
    }
    data()[size_++] = std::move(component);
}

}  // namespace furrow
