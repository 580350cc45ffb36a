#pragma once
// Row kernels of the 3 x 3 minimum and maximum on the portable SIMD layer, dispatched at run time; each
// gives exactly the result of the plain loop over the window.

#include <cstddef>
#include <cstdint>

namespace lqip {

// out[i] = the minimum (`max`: maximum) of the nine bytes r[k][i + c x step], k and c in 0..2, for i < n;
// the rows hold n + 2 step bytes; out does not overlap them.
void Rank3x3Bytes(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2, std::size_t step,
                  bool max, std::uint8_t* out, std::size_t n);

// acc[i] = the minimum (`max`: maximum) over k < n of rows[k][i], for i < count.
void RankColumnsRow(const std::uint8_t* const* rows, int n, bool max, std::uint8_t* acc, std::size_t count);
void RankColumnsRow(const std::uint16_t* const* rows, int n, bool max, std::uint16_t* acc, std::size_t count);
void RankColumnsRow(const std::uint32_t* const* rows, int n, bool max, std::uint32_t* acc, std::size_t count);

// out[i] = the minimum (`max`: maximum) over j < n of acc[i + j x step], for i < count.
void RankShiftsRow(const std::uint8_t* acc, int n, std::size_t step, bool max, std::uint8_t* out,
                   std::size_t count);
void RankShiftsRow(const std::uint16_t* acc, int n, std::size_t step, bool max, std::uint16_t* out,
                   std::size_t count);
void RankShiftsRow(const std::uint32_t* acc, int n, std::size_t step, bool max, std::uint32_t* out,
                   std::size_t count);

} // namespace lqip
