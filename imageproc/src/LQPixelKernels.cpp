// Row kernels between the gray, indexed, RGB, RGBA and CMYK models, and the gray images of the colour
// spaces. Sources are readers that bring a pixel to the target depth; targets write gray, RGB or RGBA.

#include "LQColorKernels.h"
#include "LQHwyRows.h"

#include <lqdata/CLQPalette.h>
#include <lqdata/LQColorModel.h>

namespace lqcc {
namespace {

// A channel of `Bits` significant bits to 8 bits. Bits above the significant ones are ignored.
template <int Bits> constexpr uint32_t To8(uint64_t v)
{
    // A 1-bit channel is white for any nonzero value.
    if constexpr (Bits > 1 && Bits <= 16)
        v &= (1u << Bits) - 1u;
    // The narrow widths repeat their bits downwards so that zero stays 0 and full scale becomes
    // exactly 255: for 5 bits, 31 gives 248 | 7 = 255 and 16 gives 128 | 4 = 132. Widths above 8
    // keep only their top byte, so 12-bit 0xABC becomes 0xAB.
    if constexpr (Bits == 1)
        return v ? 255u : 0u;
    else if constexpr (Bits == 2)
        return static_cast<uint32_t>(v * 85);
    else if constexpr (Bits == 3)
        return static_cast<uint32_t>((v << 5) | (v << 2) | (v >> 1));
    else if constexpr (Bits == 4)
        return static_cast<uint32_t>(v * 17);
    else if constexpr (Bits == 5)
        return static_cast<uint32_t>((v << 3) | (v >> 2));
    else if constexpr (Bits == 6)
        return static_cast<uint32_t>((v << 2) | (v >> 4));
    else if constexpr (Bits == 7)
        return static_cast<uint32_t>((v << 1) | (v >> 6));
    else if constexpr (Bits == 8)
        return static_cast<uint32_t>(v);
    else
        return static_cast<uint32_t>(v >> (Bits - 8));
}

// A channel of 10 or more significant bits to 16 bits. Fewer bits have no 16-bit conversion; they are
// never dispatched there, and get the 8-bit value repeated.
template <int Bits> constexpr uint32_t To16(uint64_t v)
{
    // 32- and 64-bit samples skip the mask: all their bits count, and shifting 1u by 32 or more is
    // undefined.
    if constexpr (Bits <= 16)
        v &= (1u << Bits) - 1u;
    // Bits are repeated as in To8, so full scale maps to 65535: for 10 bits, 1023 gives 65472 | 63
    // = 65535, and 12-bit 0xABC becomes 0xABCA. 32- and 64-bit samples keep their top 16 bits.
    if constexpr (Bits < 10)
        return To8<Bits>(v) * 257u;
    else if constexpr (Bits == 10)
        return static_cast<uint32_t>((v << 6) | (v >> 4));
    else if constexpr (Bits == 12)
        return static_cast<uint32_t>((v << 4) | (v >> 8));
    else if constexpr (Bits == 14)
        return static_cast<uint32_t>((v << 2) | (v >> 12));
    else if constexpr (Bits == 16)
        return static_cast<uint32_t>(v);
    else
        return static_cast<uint32_t>(v >> (Bits - 16));
}

// D is 8 or 16; any other value would silently take the 16-bit branch.
template <int D, int Bits> constexpr uint32_t ToDepth(uint64_t v)
{
    if constexpr (D == 8)
        return To8<Bits>(v);
    else
        return To16<Bits>(v);
}

// ---- gray sources: Gray<D>(p) is the pixel's gray value at depth D

template <class T, int Bits> struct GrayInt
{
    // Distance from one pixel to the next, by which the row loops advance. A sample fills a whole
    // T however few bits count, so 1-bit gray still takes one byte per pixel.
    static constexpr int kBytes = sizeof(T);
    template <int D> static uint32_t Gray(const BYTE* p) { return ToDepth<D, Bits>(Load<T>(p)); }
};

// Most significant byte first.
struct Gray24
{
    static constexpr int kBytes = 3;
    template <int D> static uint32_t Gray(const BYTE* p)
    {
        // The lowest byte is never read: the bytes 0x12 0x34 0x56 give 0x12 at depth 8 and 0x1234
        // at depth 16.
        if constexpr (D == 8)
            return p[0];
        else
            return (uint32_t(p[0]) << 8) | p[1];
    }
};

// Gray sample followed by its alpha sample in one pixel.
template <class T> struct GrayAlpha
{
    // The stride covers both samples while Gray reads the first, so alpha is stepped over and does
    // not reach the target.
    static constexpr int kBytes = 2 * sizeof(T);
    template <int D> static uint32_t Gray(const BYTE* p) { return ToDepth<D, 8 * sizeof(T)>(Load<T>(p)); }
};

struct GrayFloat
{
    static constexpr int kBytes = 4;
    // A float has no bit width to expand, so it bypasses ToDepth and is scaled straight to the
    // target's full scale.
    template <int D> static uint32_t Gray(const BYTE* p) { return RoundUnit<FullScale<D>()>(Load<float>(p)); }
};

// Luminance channel of a colour-space pixel; LUV and Lab hold L in 0..100.
template <int Channel, bool Percent> struct SpaceLuminance
{
    // Three floats per pixel; Channel 2 therefore starts at byte 8.
    static constexpr int kBytes = 12;
    template <int D> static uint32_t Gray(const BYTE* p)
    {
        float v = Load<float>(p + 4 * Channel);
        // Brings L to the unit range the other spaces already use: 50 becomes 0.5.
        if constexpr (Percent)
            v *= 0.01f;
        return RoundUnit<FullScale<D>()>(v);
    }
};

// ---- colour sources: Read<D>(p, r, g, b, a) at depth D

template <class T, int BBits, int GBits, int RBits, int Channels> struct Rgb
{
    // Channels lie in memory as B, G, R and then alpha, each in its own T, and the bit counts are
    // given in that same order.
    static constexpr int kBytes = Channels * sizeof(T);
    static constexpr bool kAlpha = Channels == 4;
    template <int D> static void Read(const BYTE* p, uint32_t& r, uint32_t& g, uint32_t& b, uint32_t& a)
    {
        b = ToDepth<D, BBits>(Load<T>(p));
        g = ToDepth<D, GBits>(Load<T>(p + sizeof(T)));
        r = ToDepth<D, RBits>(Load<T>(p + 2 * sizeof(T)));
        // Alpha is expanded with the width of red. A source without alpha reports 0, which is also
        // what a four-channel target then stores.
        if constexpr (kAlpha)
            a = ToDepth<D, RBits>(Load<T>(p + 3 * sizeof(T)));
        else
            a = 0;
    }
};

// C, M, Y, K; exact integer quotients, and a 16-bit result taken to 8 bits by its high byte.
template <class T> struct Cmyk
{
    static constexpr int kBytes = 4 * sizeof(T);
    static constexpr bool kAlpha = false;
    static constexpr uint32_t kMax = sizeof(T) == 1 ? 255u : 65535u;
    // The product fits in 32 bits even for 16-bit samples: 65535 * 65535 is 4294836225. The
    // quotient is cut, not rounded: for 8 bits, c = 55 and k = 155 give 200 * 100 / 255 = 78.
    static uint32_t Channel(uint32_t c, uint32_t k) { return (kMax - c) * (kMax - k) / kMax; }
    template <int D> static void Read(const BYTE* p, uint32_t& r, uint32_t& g, uint32_t& b, uint32_t& a)
    {
        const uint32_t k = Load<T>(p + 3 * sizeof(T));
        r = Channel(Load<T>(p), k);
        g = Channel(Load<T>(p + sizeof(T)), k);
        b = Channel(Load<T>(p + 2 * sizeof(T)), k);
        // Only this combination needs a step down. 8-bit samples are not widened for depth 16;
        // FindRowKernel never asks for that, as LQCM_CMYK8 is not deep.
        if constexpr (sizeof(T) == 2 && D == 8) {
            r >>= 8;
            g >>= 8;
            b >>= 8;
        }
        a = 0;
    }
};

// ---- kernels

template <int D> inline uint32_t Scaled(float factor, uint32_t g)
{
    // A factor above 1 can leave the target's range, such as 1.5 * 200 = 300 at depth 8, so the
    // full scale goes along as the limit.
    return TruncClamp(factor * g, FullScale<D>());
}

// Writes one gray value to every colour channel, optionally weighted by job.factors. Null factors
// mean plain copies, and a one-channel target ignores them.
template <class G, int D, int Channels> void GrayRow(const BYTE* s, BYTE* d, int width, const RowJob& job)
{
    const float* f = job.factors;
    for (int x = 0; x < width; ++x, s += G::kBytes) {
        const uint32_t g = G::template Gray<D>(s);
        if constexpr (Channels == 1) {
            PutChannel<D>(d, x, g);
        } else {
            // Counts channels, not bytes, so the same index serves both depths; `d` itself is not
            // advanced.
            const int i = x * Channels;
            if (f) {
                // Factors are ordered R, G, B but the pixel is stored B, G, R, hence the reversed
                // indices.
                PutChannel<D>(d, i, Scaled<D>(f[2], g));
                PutChannel<D>(d, i + 1, Scaled<D>(f[1], g));
                PutChannel<D>(d, i + 2, Scaled<D>(f[0], g));
            } else {
                PutChannel<D>(d, i, g);
                PutChannel<D>(d, i + 1, g);
                PutChannel<D>(d, i + 2, g);
            }
            if constexpr (Channels == 4)
                PutChannel<D>(d, i + 3, 0);
        }
    }
}

// The reader delivers the channels at the target depth already, so luma is computed from converted
// values, not from the source's own range. Alpha is dropped for one and three channels and never
// blended into the colour.
template <class C, int D, int Channels> void ColorRow(const BYTE* s, BYTE* d, int width, const RowJob&)
{
    for (int x = 0; x < width; ++x, s += C::kBytes) {
        uint32_t r, g, b, a;
        C::template Read<D>(s, r, g, b, a);
        if constexpr (Channels == 1) {
            PutChannel<D>(d, x, Luma(r, g, b));
        } else {
            const int i = x * Channels;
            PutChannel<D>(d, i, b);
            PutChannel<D>(d, i + 1, g);
            PutChannel<D>(d, i + 2, r);
            if constexpr (Channels == 4)
                PutChannel<D>(d, i + 3, a);
        }
    }
}

// The table holds one output pixel (1 gray byte, or B, G, R, 0) for every possible index.
template <class Index, int Channels> void IndexRow(const BYTE* s, BYTE* d, int width, const RowJob& job)
{
    // job.lut is untyped: one-channel targets need a table of bytes, the others one of LQ_BGRA8,
    // and the caller must supply the matching kind. Indices are neither masked nor checked, so
    // byte indices need 256 entries even for models with fewer bits, and 16-bit ones 65536.
    if constexpr (Channels == 1) {
        const BYTE* lut = static_cast<const BYTE*>(job.lut);
        for (int x = 0; x < width; ++x)
            d[x] = lut[Load<Index>(s + x * sizeof(Index))];
    } else {
        const LQ_BGRA8* lut = static_cast<const LQ_BGRA8*>(job.lut);
        for (int x = 0; x < width; ++x, d += Channels) {
            const LQ_BGRA8& e = lut[Load<Index>(s + x * sizeof(Index))];
            d[0] = e.b;
            d[1] = e.g;
            d[2] = e.r;
            if constexpr (Channels == 4)
                d[3] = 0;
        }
    }
}

// RGB8 or RGBA8 to GRAY8 on the vector rows.
template <int Channels> void LumaRow8(const BYTE* s, BYTE* d, int width, const RowJob&)
{
    lqip::LumaRow(s, d, static_cast<std::size_t>(width), Channels);
}

// GRAY8 to BGR24 or BGRA32 on the vector rows; weighted channels take the general row.
template <int Channels> void GrayToColorRow8(const BYTE* s, BYTE* d, int width, const RowJob& job)
{
    // The kernel is chosen from the two models alone, before the factors are known, so this
    // decision has to be made here for each row.
    if (job.factors)
        GrayRow<GrayInt<uint8_t, 8>, 8, Channels>(s, d, width, job);
    else
        lqip::GrayToColorRow(s, d, static_cast<std::size_t>(width), Channels);
}

// RGB8 and RGBA8 to BGR24 or BGRA32 on the vector rows.
template <int From, int To> void ColorToColorRow8(const BYTE* s, BYTE* d, int width, const RowJob& job)
{
    // The only kernel here that makes use of job.stream.
    lqip::ColorToColorRow(s, d, static_cast<std::size_t>(width), From, To, job.stream);
}

// Models of the same family differ only in their reader; the target decides depth and channels.
template <int D, int Channels> RowFn ForTarget(int model)
{
    // The vector rows must be tried before the switch, which has general cases for the same models
    // and would otherwise win.
    if constexpr (D == 8 && Channels == 1) {
        if (model == LQCM_RGB8)
            return &LumaRow8<3>;
        if (model == LQCM_RGBA8)
            return &LumaRow8<4>;
    }
    if constexpr (D == 8 && Channels > 1) {
        if (model == LQCM_GRAY8)
            return &GrayToColorRow8<Channels>;
        if (model == LQCM_RGB8)
            return &ColorToColorRow8<3, Channels>;
        if (model == LQCM_RGBA8)
            return &ColorToColorRow8<4, Channels>;
    }
    // The case fixes the sample type and the significant bits together; a T that does not match
    // the model's storage would also give the wrong pixel stride.
    switch (model) {
    case LQCM_GRAY1:
        return &GrayRow<GrayInt<uint8_t, 1>, D, Channels>;
    case LQCM_GRAY2:
        return &GrayRow<GrayInt<uint8_t, 2>, D, Channels>;
    case LQCM_GRAY3:
        return &GrayRow<GrayInt<uint8_t, 3>, D, Channels>;
    case LQCM_GRAY4:
        return &GrayRow<GrayInt<uint8_t, 4>, D, Channels>;
    case LQCM_GRAY5:
        return &GrayRow<GrayInt<uint8_t, 5>, D, Channels>;
    case LQCM_GRAY6:
        return &GrayRow<GrayInt<uint8_t, 6>, D, Channels>;
    case LQCM_GRAY7:
        return &GrayRow<GrayInt<uint8_t, 7>, D, Channels>;
    case LQCM_GRAY8:
        return &GrayRow<GrayInt<uint8_t, 8>, D, Channels>;
    case LQCM_GRAY10:
        return &GrayRow<GrayInt<uint16_t, 10>, D, Channels>;
    case LQCM_GRAY12:
        return &GrayRow<GrayInt<uint16_t, 12>, D, Channels>;
    case LQCM_GRAY14:
        return &GrayRow<GrayInt<uint16_t, 14>, D, Channels>;
    case LQCM_GRAY16:
        return &GrayRow<GrayInt<uint16_t, 16>, D, Channels>;
    case LQCM_GRAY24:
        return &GrayRow<Gray24, D, Channels>;
    case LQCM_GRAY32:
        return &GrayRow<GrayInt<uint32_t, 32>, D, Channels>;
    case LQCM_GRAY64:
        return &GrayRow<GrayInt<uint64_t, 64>, D, Channels>;
    case LQCM_GRAYA8:
        return &GrayRow<GrayAlpha<uint8_t>, D, Channels>;
    case LQCM_GRAYA16:
        return &GrayRow<GrayAlpha<uint16_t>, D, Channels>;
    case LQCM_GRAYF:
        return &GrayRow<GrayFloat, D, Channels>;
    case LQCM_RGB1:
        return &ColorRow<Rgb<uint8_t, 1, 1, 1, 3>, D, Channels>;
    case LQCM_RGB2:
        return &ColorRow<Rgb<uint8_t, 2, 2, 2, 3>, D, Channels>;
    case LQCM_RGB4:
        return &ColorRow<Rgb<uint8_t, 4, 4, 4, 3>, D, Channels>;
    case LQCM_RGB5:
        return &ColorRow<Rgb<uint8_t, 5, 5, 5, 3>, D, Channels>;
    // Held as three separate bytes, not packed into 16 bits; only green has the sixth bit.
    case LQCM_RGB565:
        return &ColorRow<Rgb<uint8_t, 5, 6, 5, 3>, D, Channels>;
    case LQCM_RGB6:
        return &ColorRow<Rgb<uint8_t, 6, 6, 6, 3>, D, Channels>;
    case LQCM_RGB8:
        return &ColorRow<Rgb<uint8_t, 8, 8, 8, 3>, D, Channels>;
    case LQCM_RGB10:
        return &ColorRow<Rgb<uint16_t, 10, 10, 10, 3>, D, Channels>;
    case LQCM_RGB12:
        return &ColorRow<Rgb<uint16_t, 12, 12, 12, 3>, D, Channels>;
    case LQCM_RGB14:
        return &ColorRow<Rgb<uint16_t, 14, 14, 14, 3>, D, Channels>;
    case LQCM_RGB16:
        return &ColorRow<Rgb<uint16_t, 16, 16, 16, 3>, D, Channels>;
    case LQCM_RGBA1:
        return &ColorRow<Rgb<uint8_t, 1, 1, 1, 4>, D, Channels>;
    case LQCM_RGBA2:
        return &ColorRow<Rgb<uint8_t, 2, 2, 2, 4>, D, Channels>;
    case LQCM_RGBA4:
        return &ColorRow<Rgb<uint8_t, 4, 4, 4, 4>, D, Channels>;
    case LQCM_RGBA5:
        return &ColorRow<Rgb<uint8_t, 5, 5, 5, 4>, D, Channels>;
    case LQCM_RGBA6:
        return &ColorRow<Rgb<uint8_t, 6, 6, 6, 4>, D, Channels>;
    case LQCM_RGBA8:
        return &ColorRow<Rgb<uint8_t, 8, 8, 8, 4>, D, Channels>;
    case LQCM_RGBA10:
        return &ColorRow<Rgb<uint16_t, 10, 10, 10, 4>, D, Channels>;
    case LQCM_RGBA12:
        return &ColorRow<Rgb<uint16_t, 12, 12, 12, 4>, D, Channels>;
    case LQCM_RGBA14:
        return &ColorRow<Rgb<uint16_t, 14, 14, 14, 4>, D, Channels>;
    case LQCM_RGBA16:
        return &ColorRow<Rgb<uint16_t, 16, 16, 16, 4>, D, Channels>;
    case LQCM_CMYK8:
        return &ColorRow<Cmyk<uint8_t>, D, Channels>;
    case LQCM_CMYK16:
        return &ColorRow<Cmyk<uint16_t>, D, Channels>;
    // Must not return: colour-space and index models are looked up below.
    default:
        break;
    }
    // Gray is the one target that can be had from a single channel of these spaces. For colour
    // targets FindRowKernel turns to FindSpaceKernel.
    if constexpr (Channels == 1) {
        switch (model) {
        // The first template argument is the position of the luminance channel: third for HSI and
        // HSV, second for HLS, first for the rest.
        case LQCM_HSI:
        case LQCM_HSV:
            return &GrayRow<SpaceLuminance<2, false>, D, 1>;
        case LQCM_HLS:
            return &GrayRow<SpaceLuminance<1, false>, D, 1>;
        case LQCM_YUV:
        case LQCM_YIQ:
        case LQCM_YCbCr:
            return &GrayRow<SpaceLuminance<0, false>, D, 1>;
        case LQCM_LUV:
        case LQCM_Lab:
            return &GrayRow<SpaceLuminance<0, true>, D, 1>;
        default:
            break;
        }
    }
    // Restricted to depth 8 because the table entries are 8-bit.
    if constexpr (D == 8) {
        const bool byteIndex = model >= LQCM_INDEX1 && model <= LQCM_INDEX8;
        if (byteIndex)
            return &IndexRow<uint8_t, Channels>;
        if (model == LQCM_INDEX16)
            return &IndexRow<uint16_t, Channels>;
    }
    return nullptr;
}

// These tests rely on the order of the model constants: a model inserted between two bounds joins
// that family and must then have a case in ForTarget.
bool IsGray(int m) { return m >= LQCM_GRAY1 && m <= LQCM_GRAYF; }
bool IsRgb(int m) { return m >= LQCM_RGB1 && m <= LQCM_RGB16; }
bool IsRgba(int m) { return m >= LQCM_RGBA1 && m <= LQCM_RGBA16; }
bool IsIndex(int m) { return m >= LQCM_INDEX1 && m <= LQCM_INDEX16; }
bool IsLumaSpace(int m) { return (m >= LQCM_HSI && m <= LQCM_YCbCr) || m == LQCM_LUV || m == LQCM_Lab; }

// Sources with at least 10 bits per channel: the only ones with 16-bit targets.
bool IsDeep(int m)
{
    // Decides whether FindRowKernel offers a 16-bit target, so a model listed here needs a reader
    // that can deliver depth 16.
    return (m >= LQCM_GRAY10 && m <= LQCM_GRAY64) || m == LQCM_GRAYA16 || m == LQCM_GRAYF ||
           (m >= LQCM_RGB10 && m <= LQCM_RGB16) || (m >= LQCM_RGBA10 && m <= LQCM_RGBA16) || m == LQCM_CMYK16;
}

} // namespace

// Picks the row function for a pair of models, or null when there is none, so the result must be
// tested before use. Equal models also give null, as there is nothing to convert.
RowFn FindRowKernel(int source, int target)
{
    if (source == target)
        return nullptr;
    const bool known = IsGray(source) || IsRgb(source) || IsRgba(source) || IsIndex(source) ||
                       source == LQCM_CMYK8 || source == LQCM_CMYK16 || IsLumaSpace(source);
    // Models outside these families are left entirely to FindSpaceKernel, whatever the target.
    if (!known)
        return FindSpaceKernel(source, target);
    switch (target) {
    case LQCM_GRAY8:
        return ForTarget<8, 1>(source);
    case LQCM_RGB8:
        // ForTarget has no colour output for the luminance spaces and would return null for them.
        return IsLumaSpace(source) ? FindSpaceKernel(source, target) : ForTarget<8, 3>(source);
    case LQCM_RGBA8:
        return IsLumaSpace(source) ? FindSpaceKernel(source, target) : ForTarget<8, 4>(source);
    case LQCM_GRAY16:
        // A shallow source gets no 16-bit target: LQCM_RGB8 to LQCM_GRAY16 gives null, while
        // LQCM_RGB10 gets a kernel.
        return IsDeep(source) || IsLumaSpace(source) ? ForTarget<16, 1>(source) : nullptr;
    case LQCM_RGB16:
        if (IsLumaSpace(source))
            return FindSpaceKernel(source, target);
        return IsDeep(source) ? ForTarget<16, 3>(source) : nullptr;
    case LQCM_RGBA16:
        if (IsLumaSpace(source))
            return FindSpaceKernel(source, target);
        return IsDeep(source) ? ForTarget<16, 4>(source) : nullptr;
    default:
        // Any other target can be reached only from RGB and RGBA; gray, indexed, CMYK and
        // luminance-space sources get null.
        return (IsRgb(source) || IsRgba(source)) ? FindSpaceKernel(source, target) : nullptr;
    }
}

} // namespace lqcc
