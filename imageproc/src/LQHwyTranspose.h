#pragma once
// Block transposes on the portable SIMD layer, the inner step of the quarter turns. Each gives exactly the
// result of its plain loop.

#include <cstddef>
#include <cstdint>

namespace lqip {

// Side of the square block TransposeBlock moves for elements of `bytes` bytes: 16 / bytes for 1, 2, 4 or 8,
// and 16 for 3.
constexpr int TransposeBlockSide(std::size_t bytes) { return bytes == 3 ? 16 : static_cast<int>(16 / bytes); }

// Element j of dst[i] = element i of src[j], for i, j < TransposeBlockSide(bytes): each source row gives
// side x bytes bytes, each destination row gets as many, and nothing past them is read or written. Rows may
// be anywhere (the table says where), but the source and destination blocks must not overlap.
void TransposeBlock(const std::uint8_t* const* src, std::uint8_t* const* dst, std::size_t bytes);

} // namespace lqip
