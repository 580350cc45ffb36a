#pragma once
// Whole-image pixel kernels on the portable SIMD layer, dispatched at run time like the row kernels of
// LQHwyRows.h. Each gives exactly the result of the plain loop it replaces.

#include <cstddef>
#include <cstdint>

namespace lqip {

// The sum of the bytes s[0..n).
std::uint64_t SumBytes(const std::uint8_t* s, std::size_t n);

} // namespace lqip
