/*
 * Answers questions about pixel storage from one table indexed by format number, and computes row
 * strides. The queries go through info(), so a number outside 0 to 10 yields 0 instead of an
 * error.
 */
#include <lqdata/LQImageFormat.h>

#include <climits>
#include <cstdint>

namespace {

struct FormatInfo
{
    int bits;
    int channels;
    int channelBytes;
    int isFloat;
};

constexpr FormatInfo kFormats[] = {
    {8, 1, 1, 0},  {16, 1, 2, 0}, {24, 1, 3, 0}, {24, 3, 1, 0}, {32, 4, 1, 0}, {32, 1, 4, 0},
    {32, 1, 4, 1}, {48, 3, 2, 0}, {64, 4, 2, 0}, {64, 1, 8, 0}, {96, 3, 4, 1},
};

const FormatInfo* info(int format)
{
    if (format < 0 || format >= static_cast<int>(sizeof(kFormats) / sizeof(kFormats[0])))
        return nullptr;
    return &kFormats[format];
}

} // namespace

// Rounds the row up to a multiple of alignBits, which the mask requires to be a power of two. 101
// pixels of 24 bits make 2424 bits, rounded to 2432 for an alignment of 32, hence 304 bytes. A
// non-positive alignment or a result too large for int gives -1.
int LQF_GetStride(int width, int bitsPerPixel, int alignBits)
{
    if (alignBits <= 0)
        return -1;
    const std::int64_t align = alignBits;
    const std::int64_t bits = (static_cast<std::int64_t>(width) * bitsPerPixel + align - 1) & ~(align - 1);
    const std::int64_t bytes = bits / 8;
    if (bytes > INT_MAX || bytes < INT_MIN)
        return -1;
    return static_cast<int>(bytes);
}

int LQF_GetBitCount(int format)
{
    const FormatInfo* f = info(format);
    return f ? f->bits : 0;
}

int LQF_GetByteCount(int format) { return (LQF_GetBitCount(format) + 7) / 8; }

int LQF_GetChannelCount(int format)
{
    const FormatInfo* f = info(format);
    return f ? f->channels : 0;
}

int LQF_GetChannelByteCount(int format)
{
    const FormatInfo* f = info(format);
    return f ? f->channelBytes : 0;
}

int LQF_IsFloatFormat(int format)
{
    const FormatInfo* f = info(format);
    return f ? f->isFloat : 0;
}

int LQF_IsValidDataFormat(int format) { return info(format) ? 1 : 0; }
