#include "platform/engine/core/PageAllocator.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace furrow::test {
namespace {

// A table grows from heap blocks into mapped ones and shrinks back: every
// value survives each move, and a large block is whole pages of its own.
TEST(PageAllocator, KeepsValuesAcrossHeapAndMappedBlocks) {
    std::vector<std::uint32_t, PageAllocator<std::uint32_t>> table;
    for (std::uint32_t i = 0; i < 100000; ++i) table.push_back(i * 7);
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    EXPECT_EQ(std::uintptr_t(table.data()) % page, 0u);
    table.resize(10);
    table.shrink_to_fit();
    for (std::uint32_t i = 0; i < 10; ++i) ASSERT_EQ(table[i], i * 7);
    table.resize(50000, 1);
    EXPECT_EQ(table[9], 63u);
    EXPECT_EQ(table[49999], 1u);
}

// Physics keeps cache-line-aligned records in these tables: a small heap
// block must be aligned as well as a mapped one.
TEST(PageAllocator, AlignsSmallBlocksAsTheTypeAsks) {
    struct alignas(64) Line {
        char bytes[64];
    };
    std::vector<std::vector<Line, PageAllocator<Line>>> tables;  // several, so a lucky heap address cannot pass
    for (std::size_t n = 1; n <= 8; ++n) {
        tables.emplace_back(n);
        EXPECT_EQ(std::uintptr_t(tables.back().data()) % 64, 0u) << n;
    }
}

}  // namespace
}  // namespace furrow::test
