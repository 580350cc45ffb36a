#pragma once
// Pixel blocks of whole frames. From kLQLargeBlockBytes on, a block starts on a 2 MiB boundary and the kernel
// is asked to back it with huge pages before it is first touched: a pass over a frame then walks a few
// translations instead of thousands, which shows most where rows are visited out of memory order.

#include <lqdata/lqdata_export.h>

#include <cstddef>

// Blocks below this size are left alone: they span too few huge pages to matter.
inline constexpr std::size_t kLQLargeBlockBytes = std::size_t{4} << 20;

// A block of `bytes` bytes (contents undefined) on a 64-byte boundary, on a 2 MiB one from
// kLQLargeBlockBytes on. Throws std::bad_alloc as operator new does.
LQDATA_EXPORT void* LQF_AllocateBlock(std::size_t bytes);

// Frees a block of LQF_AllocateBlock; `bytes` must be the size it was allocated with. Null does nothing.
LQDATA_EXPORT void LQF_FreeBlock(void* block, std::size_t bytes) noexcept;
