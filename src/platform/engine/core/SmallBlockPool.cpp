#include "platform/engine/core/SmallBlockPool.h"

#include <array>
#include <atomic>
#include <new>

namespace furrow {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 8;
constexpr std::size_t kLargestPooled = 256;  // bigger objects are rare: the heap serves them
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// One size class: a free list and the unused tail of its latest chunk.
struct SizeClass {
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

std::array<SizeClass, kLargestPooled / kGranule + 1>& classes() {
    static std::array<SizeClass, kLargestPooled / kGranule + 1> all;  // never destroyed before its blocks
    return all;
}

std::size_t Rounded(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule * kGranule; }

// Objects are made and destroyed on the thread that runs their engine; the
// lock only keeps two engines on two threads apart.
class Locked {
public:
    explicit Locked(SizeClass& c) : c_(c) {
        while (c_.busy.test_and_set(std::memory_order_acquire)) {}
    }
    ~Locked() { c_.busy.clear(std::memory_order_release); }
    Locked(const Locked&) = delete;

private:
    SizeClass& c_;
};

}  // namespace

void* AllocateSmallBlock(std::size_t bytes) {
    const std::size_t size = Rounded(bytes == 0 ? 1 : bytes);
    if (!kPooled || size > kLargestPooled) return ::operator new(bytes);
    SizeClass& c = classes()[size / kGranule];
    Locked lock(c);
    if (FreeBlock* b = c.free) {
        c.free = b->next;
        return b;
    }
    if (c.next == nullptr || std::size_t(c.end - c.next) < size) {
        // operator new's blocks are aligned to 16, so a size that is a
        // multiple of 16 keeps every block of the chunk aligned to 16.
        c.next = static_cast<char*>(::operator new(kChunkBytes));
        c.end = c.next + kChunkBytes / size * size;
    }
    void* block = c.next;
    c.next += size;
    return block;
}

void FreeSmallBlock(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
    const std::size_t size = Rounded(bytes == 0 ? 1 : bytes);
    if (!kPooled || size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    SizeClass& c = classes()[size / kGranule];
    Locked lock(c);
    c.free = new (block) FreeBlock{c.free};
}

}  // namespace furrow
