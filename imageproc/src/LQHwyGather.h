#pragma once
// Gathers on the portable SIMD layer: the byte tables of nearest-neighbour resizing and the distance bins of
// the Hough vote. Each gives exactly the result of its plain loop.

#include <cstddef>
#include <cstdint>

namespace lqip {

// d[x] = s[2 x] for x < n, where s has `readable` bytes (at least 2 n - 1).
void GatherEvenBytes(const std::uint8_t* s, std::size_t readable, std::uint8_t* d, std::size_t n);

// Outputs in groups of 16: group g reads the 16 (loads 1) or 32 (loads 2) bytes at s + base[g] and picks
// byte shuffle[g][k] (0..31; 0x80 or above: none) for output 16 g + k. Groups with a negative base are
// skipped; the caller fills them.
struct ShuffleGroup16
{
    int base;
    int loads;
    alignas(16) std::int8_t shuffle[2][16];
};
void GatherShuffleGroups(const std::uint8_t* s, const ShuffleGroup16* groups, std::size_t count,
                         std::uint8_t* d);

// bins[k] = (x cos + y sin - minRho) x invRho rounded half away from zero, in single precision with each
// operation rounded on its own (no fused multiply-add), for k < n.
void DistanceBins(const float* px, const float* py, std::size_t n, float c, float s, float minRho,
                  float invRho, int* bins);

} // namespace lqip
