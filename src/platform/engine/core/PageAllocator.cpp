#include "platform/engine/core/PageAllocator.h"

#include <new>
#include <sys/mman.h>

namespace furrow {

namespace {
// Below this the heap does better: mapping costs a system call and whole pages.
constexpr std::size_t kMappedFrom = 64 * 1024;
}

void* AllocatePages(std::size_t bytes, std::size_t alignment) {
    if (bytes < kMappedFrom) return ::operator new(bytes, std::align_val_t(alignment));
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

void FreePages(void* block, std::size_t bytes, std::size_t alignment) {
    if (bytes < kMappedFrom) {
        ::operator delete(block, std::align_val_t(alignment));
        return;
    }
    munmap(block, bytes);
}

}  // namespace furrow
