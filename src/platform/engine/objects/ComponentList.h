#pragma once

#include <cstdint>
#include <memory>

namespace furrow {

class Component;

// The components of one object, in the order they were added. Most objects
// carry one (a crop item: its collider), so the first is held inside the
// list and only a second one allocates; touching an item then reads no
// separate block.
class ComponentList {
public:
    using Item = std::unique_ptr<Component>;

    ComponentList() : first_() {}
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Item* begin() const { return data(); }
    const Item* end() const { return data() + size_; }
    const Item& operator[](std::size_t i) const { return data()[i]; }

    void push_back(Item component);
    // Drops the components for which `doomed` is true, keeping the order of the rest.
    template <class F>
    void erase_if(F doomed) {
        Item* items = data();
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < size_; ++i)
            if (!doomed(items[i])) items[kept++] = std::move(items[i]);
        for (std::uint32_t i = kept; i < size_; ++i) items[i].reset();
        size_ = kept;
    }

private:
    bool spilled() const { return capacityLog2_ != 0; }
    Item* data() { return spilled() ? spilled_ : &first_; }
    const Item* data() const { return spilled() ? spilled_ : &first_; }

    // While the capacity is 1 the one component is held in place; from the
    // second on, all of them are in a block (new[]) of 2^capacityLog2_
    // items. The list's tail is free for its owner's next field.
    union {
        Item first_;
        Item* spilled_;
    };
    std::uint32_t size_ : 24 = 0;
    std::uint32_t capacityLog2_ : 8 = 0;
};

}  // namespace furrow
