#include "platform/engine/core/SmallBlockPool.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace furrow::test {
namespace {

// A type of 16, 32 or 48 bytes may ask for 16-byte alignment, which plain
// operator new promises: every block of such a size keeps it, across
// chunks. Every live block is its own: filled with its own byte, each reads
// back whole after all the others were written and some were freed and
// handed out again.
TEST(SmallBlockPool, BlocksAreAlignedAndApart) {
    for (std::size_t bytes : {8u, 16u, 24u, 48u, 120u, 256u, 300u}) {
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 3000; ++i) {  // more than one chunk of each size
            auto* b = static_cast<unsigned char*>(AllocateSmallBlock(bytes));
            if (bytes % 16 == 0) {
                ASSERT_EQ(std::uintptr_t(b) % 16, 0u) << bytes;
            }
            std::memset(b, i & 0xff, bytes);
            blocks.push_back(b);
        }
        for (std::size_t i = 0; i < blocks.size(); i += 3) FreeSmallBlock(blocks[i], bytes);
        for (std::size_t i = 0; i < blocks.size(); i += 3) {
            blocks[i] = static_cast<unsigned char*>(AllocateSmallBlock(bytes));
            std::memset(blocks[i], int(i & 0xff), bytes);
        }
        for (std::size_t i = 0; i < blocks.size(); ++i)
            for (std::size_t k = 0; k < bytes; ++k) ASSERT_EQ(blocks[i][k], i & 0xff) << bytes << " " << i;
        for (unsigned char* b : blocks) FreeSmallBlock(b, bytes);
    }
}

}  // namespace
}  // namespace furrow::test
