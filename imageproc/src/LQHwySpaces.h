#pragma once
// Conversions from 8-bit RGB to the colour spaces of three floats per pixel on the portable SIMD layer,
// dispatched at run time. Every value is the scalar kernel's, bit for bit: the same single-precision
// operations in the same order (no fused multiply-add), only in lanes.

#include <cstddef>
#include <cstdint>

namespace lqcc {

// What a space's forward conversion computes, with the scalar kernels' own constants.
struct SpaceRowForm
{
    enum Kind
    {
        Linear, // channel i = clamp(((fwd[i][0] R + fwd[i][1] G) + fwd[i][2] B) x norm, lo[i], hi[i])
        Hsv,    // hue from table[511 (r - g) + (r - b) + 255 x 512], saturation, value
        Lab,    // decoded channels from table[raw], XYZ by the rows of xyz, then the cube-root rule
    } kind = Linear;
    float fwd[3][3] = {};
    float lo[3] = {}, hi[3] = {};
    // False where no 8-bit colour can pass the bound (each channel is monotonic in R, G and B, so the
    // corners of the cube decide): that clamp is skipped.
    bool clampLo[3] = {true, true, true}, clampHi[3] = {true, true, true};
    float norm = 0;
    const float* table = nullptr;
    float xyz[3][3] = {};
    // Lab: for the channels R, G, B in turn and each value 0..255, xyz[i][channel] x table[value] for i =
    // 0..2 and a fourth 0.
    const float* xyzTable = nullptr;
    float invWhiteX = 0, invWhiteZ = 0;
    float epsilon = 0, kappa = 0, inv116 = 0, cubeRoot = 0;
};

// Converts `width` B, G, R (channels 3) or B, G, R, A (channels 4) pixels into three floats each. false,
// with nothing written, when the row is shorter than the vector length of this processor (or there is no
// vector unit): the caller converts it.
bool SpaceRowFromRgb8(const SpaceRowForm& form, int channels, const std::uint8_t* s, std::uint8_t* d,
                      std::size_t width);

} // namespace lqcc
