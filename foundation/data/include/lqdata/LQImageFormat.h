#pragma once
// Storage formats of image buffers and the free functions that describe them. Rows are laid out like a
// bottom-up device-independent bitmap: 4-byte aligned, multi-channel pixels in blue, green, red (alpha)
// order, 16-bit channels as little-endian words.

#include <lqdata/lqdata_export.h>

enum LQIDataFormat : int
{
    LQIDF_GRAY8 = 0,    // 8 bits, 1 channel
    LQIDF_GRAY16 = 1,   // 16 bits, 1 channel
    LQIDF_GRAY24 = 2,   // 24 bits, 1 channel of 3 bytes
    LQIDF_BGR24 = 3,    // 3 channels of 1 byte
    LQIDF_BGRA32 = 4,   // 4 channels of 1 byte
    LQIDF_GRAY32 = 5,   // 32 bits, 1 channel
    LQIDF_FLOAT32 = 6,  // 1 float
    LQIDF_BGR48 = 7,    // 3 channels of 2 bytes
    LQIDF_BGRA64 = 8,   // 4 channels of 2 bytes
    LQIDF_GRAY64 = 9,   // 64 bits, 1 channel
    LQIDF_FLOAT96 = 10, // 3 floats
};

// Bytes per row: width x bits rounded up to a multiple of alignBits (a power of two; callers pass 32),
// divided by 8. Computed without overflow; a result that does not fit an int gives -1.
LQDATA_EXPORT int LQF_GetStride(int width, int bitsPerPixel, int alignBits);
// Bits per pixel of a format; 0 for a value outside the table.
LQDATA_EXPORT int LQF_GetBitCount(int format);
// Bytes per pixel: bit count / 8 rounded up.
LQDATA_EXPORT int LQF_GetByteCount(int format);
// 1, 3 or 4; 0 outside the table.
LQDATA_EXPORT int LQF_GetChannelCount(int format);
// 1, 2, 3, 4 or 8; 0 outside the table.
LQDATA_EXPORT int LQF_GetChannelByteCount(int format);
// 1 for the float formats 6 and 10.
LQDATA_EXPORT int LQF_IsFloatFormat(int format);
// 1 when the format is one of the table (0 to 10).
LQDATA_EXPORT int LQF_IsValidDataFormat(int format);
