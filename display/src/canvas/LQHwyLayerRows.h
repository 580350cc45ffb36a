#pragma once
// Layer rows on the portable SIMD layer, dispatched at run time to the best instruction set the processor
// has. Each does a leading part of the row (whole vectors) and returns how many pixels it did; the plain
// loop finishes the rest.

#include <cstdint>

namespace lqdisplay {

// B, G, R pixels into B, G, R, A ones, the destination's alpha kept.
int Bgr24ToBgra32(const std::uint8_t* s, std::uint8_t* d, int n);
// The same with the alpha byte written 0: the destination is only written.
int Bgr24ToBgr0_32(const std::uint8_t* s, std::uint8_t* d, int n);

// Per channel d += max(s - d, 0) x mask / 256, the mask a byte per 4-byte pixel.
int BlendRow(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* mask, int n);

} // namespace lqdisplay
