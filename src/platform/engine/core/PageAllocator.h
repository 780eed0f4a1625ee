#pragma once

#include <cstddef>
#include <new>

namespace furrow {

// For the engine's tables that hold something per object (slots, volumes,
// grid entries). A large block is mapped straight from the system and handed
// back when freed, so a table that doubles while a field is built does not
// leave its old block behind in the heap, where it would stay resident and
// raise the peak above the steady state. Small blocks come from the heap.
// A mapped block is page-aligned; a heap block is aligned to `alignment`.
void* AllocatePages(std::size_t bytes, std::size_t alignment);
void FreePages(void* block, std::size_t bytes, std::size_t alignment);

template <class T>
struct PageAllocator {
    using value_type = T;

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocatePages(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreePages(p, n * sizeof(T), alignof(T)); }

    template <class U>
    bool operator==(const PageAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace furrow
