#pragma once
// Vector kernels of the frame buffer (run-time dispatch); the scalar loops they are tested against stay in
// CLQAcqFrameBuffer.

#include <cstddef>
#include <cstdint>

namespace lqacq {

// `width` pixels of three bytes into pixels of four, the fourth byte 0.
void ExpandBgr24Row(const std::uint8_t* source, std::uint8_t* target, std::size_t width);

} // namespace lqacq
