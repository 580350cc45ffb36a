#pragma once
// The live copy of 24-bit frame rows into the 32-bit pixels of the client's DIB, as vector kernels chosen
// at run time, and the scalar loops they are tested against.

#include <cstddef>
#include <cstdint>

namespace tdi {

// `width` pixels of three bytes into pixels of four; the fourth byte is left as it was.
void CopyRowKeepFourth(const std::uint8_t* source, std::uint8_t* target, std::size_t width);
// The same, the fourth byte 0 (the acquisition manager's conversion of one row).
void CopyRowFourBytes(const std::uint8_t* source, std::uint8_t* target, std::size_t width);

void CopyRowKeepFourthScalar(const std::uint8_t* source, std::uint8_t* target, std::size_t width);
void CopyRowFourBytesScalar(const std::uint8_t* source, std::uint8_t* target, std::size_t width);

} // namespace tdi
