#pragma once
// YUYV rows into RGB32 (B, G, R, 0) on vectors with run-time dispatch, by libv4lconvert's integer
// formula (full-range luma), so the capture layer's colours do not depend on which path converted them.

#include <cstddef>
#include <cstdint>

namespace lqcapture {

// `width` pixels from width * 2 bytes. An odd last pixel has its own luma and U and the V of the pair
// before it (neutral chroma in a row of one pixel).
void YuyvRowToRgb32(const std::uint8_t* yuyv, std::uint8_t* target, std::size_t width);

} // namespace lqcapture
