#pragma once

#include <cstddef>

namespace furrow {

// Where scene objects and components are allocated: blocks of one size sit
// side by side in large chunks, with no per-block header, and a freed block
// is reused by the next of its size. A field of 20,000 items then costs its
// objects' own bytes, packed, rather than the heap's rounding and headers.
// Chunks are kept for the life of the process (a scene that unloads leaves
// its blocks for the next one). Sizes that are a multiple of 16 get blocks
// aligned to 16, as operator new promises; the others are aligned to 8, as
// no type of such a size needs more. Under the address sanitizer every block
// comes from the heap, so that it still sees each use after free.
void* AllocateSmallBlock(std::size_t bytes);
void FreeSmallBlock(void* block, std::size_t bytes) noexcept;

}  // namespace furrow
