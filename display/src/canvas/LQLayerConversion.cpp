/*
 * Converts rows of many pixel formats into 4-byte B, G, R, alpha pixels. LQF_GetRowConverter picks
 * a function by mode number, and all converters share one signature: source row, destination row,
 * pixel count and a palette that just the indexed ones read. They keep no state between calls.
 * Most write through put, which leaves the destination's alpha byte alone;
 * LQF_GetClearRowConverter offers versions that write all four bytes, for the few layouts that
 * have one. Both getters can return null, which has to be checked before the call.
 */
#include "LQLayerConversion.h"

#include "LQHwyLayerRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Widens an n-bit value to 8 bits by repeating its bit pattern from the top.
constexpr BYTE replicate(unsigned v, int n)
{
    // v must already be masked to n bits, as higher bits would spill into the result.
    if (n >= 8)
        return static_cast<BYTE>(v);
    if (n == 1)
        return v ? 255 : 0;
    unsigned out = 0;
    // For n = 5 and v = 22 the shifts are 3 and -2: 176 | 5 = 181. The largest value always fills
    // the byte: 31 gives 248 | 7 = 255.
    for (int shift = 8 - n; shift > -n; shift -= n)
        out |= shift >= 0 ? v << shift : v >> -shift;
    return static_cast<BYTE>(out);
}

// Leaves d[3] as it is. The casts keep the low 8 bits, so a value outside 0..255 would wrap;
// callers have to bring it into range first.
inline void put(BYTE* d, int b, int g, int r)
{
    d[0] = static_cast<BYTE>(b);
    d[1] = static_cast<BYTE>(g);
    d[2] = static_cast<BYTE>(r);
}

// Low byte first, built from single bytes so that the pointer needs no alignment.
inline WORD word(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

inline float flt(const BYTE* p)
{
    float f;
    // A copy instead of a pointer cast, as the row need not be aligned for float.
    std::memcpy(&f, p, sizeof f);
    return f;
}

// Rounded channel of a 0..1 value; NaN gives 0.
inline int unit(float v)
{
    // Written as a negation because every comparison with NaN is false; v <= 0 would let NaN
    // through to the cast.
    if (!(v > 0.0f))
        return 0;
    // Also catches infinity before the conversion to int.
    if (v >= 1.0f)
        return 255;
    return static_cast<int>(v * 255.0f + 0.5f);
}

// Takes a value already scaled to 0..255 and drops the fraction, so 254.9 gives 254, where unit
// rounds. NaN and infinity become 0.
inline int truncChannel(float v) { return std::clamp(static_cast<int>(std::isfinite(v) ? v : 0.0f), 0, 255); }

template <int Bits> void grayBits(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4) {
        // One byte a pixel, its value in the low bits. With Bits = 4 the byte 0x1A is cut to 0xA
        // and widened to 0xAA.
        const BYTE v = replicate(s[i] & ((1u << Bits) - 1), Bits);
        put(d, v, v, v);
    }
}

void gray8(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4)
        put(d, s[i], s[i], s[i]);
}

template <int Shift> void grayWord(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 2) {
        // Shift is the number of significant bits beyond 8: a 10-bit value uses 2, so 1023 gives
        // 255.
        const BYTE v = static_cast<BYTE>(word(s) >> Shift);
        put(d, v, v, v);
    }
}

template <int K> void grayTop(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    // Takes the most significant byte of a K-byte little-endian integer: 0x1234 is stored as 34 12
    // and gives 0x12.
    for (int i = 0; i < n; ++i, d += 4, s += K)
        put(d, s[K - 1], s[K - 1], s[K - 1]);
}

template <int K> void indexed(const BYTE* s, BYTE* d, int n, const CLQPalette* pal)
{
    const LQ_BGRA8* entries = pal ? pal->GetPalette() : nullptr;
    // Without a palette the count is 0, so every index fails the test below and the row turns
    // black instead of reading through null.
    const int count = entries ? pal->GetPaletteNum() : 0;
    for (int i = 0; i < n; ++i, d += 4, s += K) {
        const int index = K == 1 ? s[0] : word(s);
        if (index < count)
            put(d, entries[index].b, entries[index].g, entries[index].r);
        else
            put(d, 0, 0, 0); // an index past the palette of a damaged image
    }
}

// One byte a channel, with the value in its low bits. K is the source step in bytes: with 4 the
// fourth byte is skipped and does not reach the destination.
template <int Bits, int K> void rgbBits(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    constexpr unsigned mask = (1u << Bits) - 1;
    for (int i = 0; i < n; ++i, d += 4, s += K)
        put(d, replicate(s[0] & mask, Bits), replicate(s[1] & mask, Bits), replicate(s[2] & mask, Bits));
}

void rgb565(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    // The channels lie in separate bytes, not packed into one word; green has 6 bits where the
    // others have 5.
    for (int i = 0; i < n; ++i, d += 4, s += 3)
        put(d, replicate(s[0] & 31, 5), replicate(s[1] & 63, 6), replicate(s[2] & 31, 5));
}

void rgb8(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    if (n > 0) {
        // The kernel converts a leading part of the row and returns its length in pixels, which
        // may be 0. The pointers then advance by 3 source and 4 destination bytes a pixel, and the
        // loop takes the rest.
        const int done = lqdisplay::Bgr24ToBgra32(s, d, n);
        s += 3 * done;
        d += 4 * done;
        n -= done;
    }
    // Whole 4-byte pixels keep the destination's alpha byte: one store a pixel.
    for (int i = 0; i < n; ++i, d += 4, s += 3) {
        std::uint32_t pixel;
        std::memcpy(&pixel, d, 4);
        pixel = (pixel & 0xFF000000u) | s[0] | (static_cast<std::uint32_t>(s[1]) << 8) |
                (static_cast<std::uint32_t>(s[2]) << 16);
        std::memcpy(d, &pixel, 4);
    }
}

// Like rgb8, but writes the alpha byte as 0 and never reads the destination, so its old content
// does not matter.
void rgb8Clear(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    if (n > 0) {
        const int done = lqdisplay::Bgr24ToBgr0_32(s, d, n);
        s += 3 * done;
        d += 4 * done;
        n -= done;
    }
    for (int i = 0; i < n; ++i, d += 4, s += 3) {
        const std::uint32_t pixel =
            s[0] | (static_cast<std::uint32_t>(s[1]) << 8) | (static_cast<std::uint32_t>(s[2]) << 16);
        std::memcpy(d, &pixel, 4);
    }
}

void gray8Clear(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4) {
        // The product repeats the gray byte in the three low bytes and leaves the top one 0: 0x7F
        // gives 0x007F7F7F.
        const std::uint32_t pixel = s[i] * 0x010101u;
        std::memcpy(d, &pixel, 4);
    }
}

void rgba8(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    // The source's fourth byte goes along as alpha. n must not be negative, as the cast would turn
    // it into a huge size.
    std::memcpy(d, s, static_cast<size_t>(n) * 4);
}

// K counts 16-bit words a pixel, so the step is 6 or 8 bytes; a fourth word is skipped. Shift
// brings the top 8 significant bits down, as in grayWord.
template <int Shift, int K> void rgbWords(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 2 * K)
        put(d, static_cast<BYTE>(word(s) >> Shift), static_cast<BYTE>(word(s + 2) >> Shift),
            static_cast<BYTE>(word(s + 4) >> Shift));
}

void cmyk8(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 4) {
        // Source order is C, M, Y, K, and cyan reduces red, so s[0] ends up in the red byte. With
        // C = 0 and K = 55, k is 200 and red is 255 * 200 / 255 = 200.
        const int k = 255 - s[3];
        put(d, (255 - s[2]) * k / 255, (255 - s[1]) * k / 255, (255 - s[0]) * k / 255);
    }
}

void cmyk16(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 8) {
        // 64 bits wide because the product below can reach 65535 * 65535, which overflows a 32-bit
        // int.
        const LONGLONG k = 65535 - word(s + 6);
        auto ch = [k](WORD c) { return static_cast<int>(((65535 - c) * k / 65535) >> 8); };
        put(d, ch(word(s + 4)), ch(word(s + 2)), ch(word(s)));
    }
}

// Hue is in radians. Bounding it to 0..2 pi, with NaN and infinity as 0, keeps the sector choice
// of the callers in range.
float clampHue(float h) { return std::isfinite(h) ? std::clamp(h, 0.0f, 2 * kPi) : 0.0f; }

void hsi(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 12) {
        const float h0 = clampHue(flt(s)), sat = flt(s + 4), in = flt(s + 8);
        if (in == 0.0f) {
            put(d, 0, 0, 0);
            continue;
        }
        if (sat == 0.0f) {
            const int g = truncChannel(in * 255.0f);
            put(d, g, g, g);
            continue;
        }
        float r, g, b;
        // Splits the intensity into three shares that sum to 1. h lies within one third of the
        // circle, where cos(pi / 3 - h) is at least about 0.5, so the division never meets zero.
        auto sector = [sat](float h, float& x, float& low, float& rest) {
            low = (1 - sat) / 3;
            x = (1 + sat * std::cos(h) / std::cos(kPi / 3 - h)) / 3;
            rest = 1 - x - low;
        };
        // The same formula serves all three sectors: the hue is moved back to the first and the
        // channels change places. The first argument is the leading channel, the second the one
        // that gets the low share.
        if (h0 < 2 * kPi / 3)
            sector(h0, r, b, g);
        else if (h0 < 4 * kPi / 3)
            sector(h0 - 2 * kPi / 3, g, r, b);
        else
            sector(h0 - 4 * kPi / 3, b, g, r);
        // Clamped: a saturated channel is 255, not a wrapped byte.
        put(d, truncChannel(in * b * 765), truncChannel(in * g * 765), truncChannel(in * r * 765));
    }
}

void hsv(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 12) {
        const float h0 = clampHue(flt(s)), sat = flt(s + 4), v = flt(s + 8);
        if (v == 0.0f) {
            put(d, 0, 0, 0);
            continue;
        }
        if (sat == 0.0f) {
            const int g = truncChannel(v * 255.0f);
            put(d, g, g, g);
            continue;
        }
        const float h = h0 / (2 * kPi) * 6;
        // A hue of exactly 2 pi gives 6, one past the table. Held at 5 it leaves f = 1, so q
        // equals p and the colour is the same as for hue 0.
        const int sec = std::min(static_cast<int>(std::floor(h)), 5);
        const float f = h - sec, p = v * (1 - sat), q = v * (1 - sat * f), t = v * (1 - sat * (1 - f));
        // Rows are in R, G, B order, one for each sixth of the circle; put takes the entries in
        // reverse.
        const float table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
        const float* rgb = table[sec];
        put(d, truncChannel(rgb[2] * 255), truncChannel(rgb[1] * 255), truncChannel(rgb[0] * 255));
    }
}

void hls(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 12) {
        const float hue = clampHue(flt(s)), l = flt(s + 4), sat = flt(s + 8);
        // m2 is the highest and m1 the lowest channel value: l = 0.5 with sat = 1 gives 1 and 0.
        // With sat = 0 both equal l, so gray needs no branch of its own. Lightness comes before
        // saturation in the source.
        const float m2 = l <= 0.5f ? l * (1 + sat) : l + sat - l * sat, m1 = 2 * l - m2;
        auto ch = [m1, m2](float h) {
            // The offsets of a third of a circle can leave 0..2 pi, so the angle is wrapped once
            // in either direction.
            if (h < 0)
                h += 2 * kPi;
            if (h > 2 * kPi)
                h -= 2 * kPi;
            float v = m1;
            // The channel rises over the first sixth, stays at m2 up to pi, falls until 4 pi / 3
            // and is m1 beyond. For hue 0, red is taken at 2 pi / 3 and gets m2, while green at 0
            // and blue at 4 pi / 3 get m1.
            if (h < kPi / 3)
                v = m1 + (m2 - m1) * h / (kPi / 3);
            else if (h < kPi)
                v = m2;
            else if (h < 4 * kPi / 3)
                v = m1 + (m2 - m1) * (4 * kPi / 3 - h) / (kPi / 3);
            return truncChannel(v * 255);
        };
        put(d, ch(hue - 2 * kPi / 3), ch(hue), ch(hue + 2 * kPi / 3));
    }
}

// Shared loop for formats of three floats a pixel. f gets the floats in stored order and has to
// set r, g and b on a 0..1 scale; unit rounds and clamps, so f may overshoot.
template <class F> void floatTriple(const BYTE* s, BYTE* d, int n, F f)
{
    for (int i = 0; i < n; ++i, d += 4, s += 12) {
        float r, g, b;
        f(flt(s), flt(s + 4), flt(s + 8), r, g, b);
        put(d, unit(b), unit(g), unit(r));
    }
}

void yuv(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    // u and v are signed and centred on 0; when both are 0 the pixel is gray at level y.
    floatTriple(s, d, n, [](float y, float u, float v, float& r, float& g, float& b) {
        r = y + 1.13983f * v;
        g = y - 0.39466f * u - 0.5806f * v;
        b = y + 2.03211f * u;
    });
}

void yiq(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    floatTriple(s, d, n, [](float y, float i, float q, float& r, float& g, float& b) {
        r = y + 0.9563f * i + 0.621f * q;
        g = y - 0.2721f * i - 0.6473f * q;
        b = y - 1.105f * i + 1.702f * q;
    });
}

void ycbcr(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    // cb and cr are centred on 0 as well, so no offset is taken off first.
    floatTriple(s, d, n, [](float y, float cb, float cr, float& r, float& g, float& b) {
        r = y + 1.402f * cr;
        g = y - 0.34414f * cb - 0.71414f * cr;
        b = y + 1.772f * cb;
    });
}

// The sRGB transfer curve. Negative values take the linear branch, which keeps them away from pow,
// and unit later turns them into 0.
float compand(float c) { return c > 0.0031308f ? 1.055f * std::pow(c, 1 / 2.4f) - 0.055f : 12.92f * c; }

// Goes from XYZ to linear RGB by matrix, then through the curve. Colours outside the RGB range
// give results below 0 or above 1, which are left for unit to clamp.
void xyzToRgb(float x, float y, float z, float& r, float& g, float& b)
{
    r = compand(3.240479f * x - 1.53715f * y - 0.498535f * z);
    g = compand(-0.969256f * x + 1.875992f * y + 0.041556f * z);
    b = compand(0.055648f * x - 0.204043f * y + 1.057311f * z);
}

void xyz(const BYTE* s, BYTE* d, int n, const CLQPalette*) { floatTriple(s, d, n, xyzToRgb); }

void luv(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    floatTriple(s, d, n, [](float l, float u, float v, float& r, float& g, float& b) {
        // The cubic and the linear part meet at l = 8, where both give about 0.00886; l = 100
        // gives y = 1.
        const float y = l > 8 ? std::pow((l + 16) / 116, 3.0f) : l / 903.3f;
        float x = 0, z = 0;
        // l is a divisor below; at 0 the pixel stays black.
        if (l != 0) {
            const float up = u / l + 2.7190828f, vp = v / l + 6.3449526f; // 13 u'n, 13 v'n
            // u' = up / 13, v' = vp / 13: X = Y 9u' / 4v', Z = Y (12 - 3u' - 20v') / 4v'
            if (vp != 0) {
                x = y * 9 * up / (4 * vp);
                z = y * (12 * 13 - 3 * up - 20 * vp) / (4 * vp);
            }
        }
        xyzToRgb(x, y, z, r, g, b);
    });
}

void lab(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    floatTriple(s, d, n, [](float l, float a, float bb, float& r, float& g, float& b) {
        // 0.002 and 0.005 are 1 / 500 and 1 / 200, the usual Lab scales for a and b.
        const float fy = (l + 16) / 116, fx = fy + a * 0.002f, fz = fy - bb * 0.005f;
        // Undoes the Lab cube root, with a linear piece near black. X and Z are then scaled by the
        // reference white, whose Y is 1.
        auto inv = [](float f) { return f * f * f > 0.008856f ? f * f * f : (116 * f - 16) / 903.3f; };
        xyzToRgb(inv(fx) * 0.964221f, inv(fy), inv(fz) * 0.825211f, r, g, b);
    });
}

// Square root as a simple gamma: 0.25 becomes 0.5 and gives 128. Negative values and NaN fail the
// test and give 0.
inline int sqrtUnit(float v) { return v > 0 ? unit(std::sqrt(v)) : 0; }

void logLuminance(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 4) {
        // The float is used as linear luminance; no logarithm is undone here.
        const int g = sqrtUnit(flt(s));
        put(d, g, g, g);
    }
}

void logLuv(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 12) {
        const float x = flt(s), y = flt(s + 4), z = flt(s + 8);
        // Matrix from the three floats to linear B, G and R, in the order put expects; sqrtUnit
        // then takes the place of the curve used by xyzToRgb.
        put(d, sqrtUnit(0.061f * x - 0.224f * y + 1.163f * z),
            sqrtUnit(-1.022f * x + 1.978f * y + 0.044f * z), sqrtUnit(2.69f * x - 1.276f * y - 0.414f * z));
    }
}

template <int Kind> void floatChannel(const BYTE* s, BYTE* d, int n, const CLQPalette*)
{
    for (int i = 0; i < n; ++i, d += 4, s += 4) {
        const float v = flt(s);
        float g = v;
        // Kind is fixed at compile time and names the range that is mapped to 0..1 before unit
        // clamps it. Kind 2 maps -0.436..0.436, kind 7 maps 0..100 and kind 8 maps -500..500, so
        // there 0 gives 0.5 and gray 128. Kind 0 takes the value as it is.
        switch (Kind) {
        case 1:
            g = v / (2 * kPi);
            break;
        case 2:
            g = (v + 0.436f) * 1.1467891f;
            break;
        case 3:
            g = (v + 0.615f) * 0.8130081f;
            break;
        case 4:
            g = (v + 0.5957f) * 0.8393486f;
            break;
        case 5:
            g = (v + 0.5226f) * 0.9567547f;
            break;
        case 6:
            g = v + 0.5f;
            break;
        case 7:
            g = v * 0.01f;
            break;
        case 8:
            g = (v + 500) * 0.001f;
            break;
        case 9:
            g = (v + 200) * 0.0025f;
            break;
        default:
            break;
        }
        const int c = unit(g);
        put(d, c, c, c);
    }
}

} // namespace

// Modes with the same byte layout share a converter, so a new mode often needs just a new case
// label. The template arguments must match the source layout, because they also set how many bytes
// the row is read by.
LQRowConverter LQF_GetRowConverter(int m)
{
    switch (m) {
    case 1:
        return grayBits<1>;
    case 2:
        return grayBits<2>;
    case 3:
        return grayBits<3>;
    case 4:
        return grayBits<4>;
    case 5:
        return grayBits<5>;
    case 6:
        return grayBits<6>;
    case 7:
        return grayBits<7>;
    case 8:
    case 500:
    case 501:
    case 502:
    case 503:
    case 550:
    case 551:
    case 552:
    case 553:
        return gray8;
    case 9:
        return grayWord<2>;
    case 10:
        return grayWord<4>;
    case 11:
        return grayWord<6>;
    case 12:
    case 504:
    case 505:
    case 506:
    case 507:
    case 554:
    case 555:
    case 556:
    case 557:
        return grayTop<2>;
    case 13:
        return grayTop<3>;
    case 14:
        return grayTop<4>;
    case 15:
        return grayTop<8>;
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
        return indexed<1>;
    case 58:
        // Two-byte indices, where the modes above use one byte.
        return indexed<2>;
    case 100:
        return rgbBits<1, 3>;
    case 101:
        return rgbBits<2, 3>;
    case 102:
        return rgbBits<4, 3>;
    case 103:
        return rgbBits<5, 3>;
    case 104:
        // Has its own function because rgbBits takes a single width for all three channels.
        return rgb565;
    case 105:
        return rgbBits<6, 3>;
    case 106:
        return rgb8;
    case 107:
        return rgbWords<2, 3>;
    case 108:
        return rgbWords<4, 3>;
    case 109:
        return rgbWords<6, 3>;
    case 110:
        return rgbWords<8, 3>;
    case 150:
        return rgbBits<1, 4>;
    case 151:
        return rgbBits<2, 4>;
    case 152:
        return rgbBits<4, 4>;
    case 153:
        return rgbBits<5, 4>;
    case 154:
        return rgbBits<6, 4>;
    case 155:
        // Carries the fourth byte over, unlike the other four-channel modes of this group, which
        // skip it.
        return rgba8;
    case 156:
        return rgbWords<2, 4>;
    case 157:
        return rgbWords<4, 4>;
    case 158:
        return rgbWords<6, 4>;
    case 159:
        return rgbWords<8, 4>;
    case 200:
        return cmyk8;
    case 201:
        return cmyk16;
    case 202:
        return hsi;
    case 203:
        return hsv;
    case 204:
        return hls;
    case 205:
        return yuv;
    case 206:
        return yiq;
    case 207:
        return ycbcr;
    case 208:
        return xyz;
    case 209:
        return luv;
    case 210:
        return lab;
    case 211:
    case 212:
    case 650:
        return logLuminance;
    case 213:
    case 214:
        return logLuv;
    case 560:
    case 570:
    case 580:
        // Radians, brought to 0..1 by dividing by 2 pi.
        return floatChannel<1>;
    case 561:
    case 562:
    case 571:
    case 572:
    case 581:
    case 582:
    case 590:
    case 600:
    case 610:
    case 620:
    case 621:
    case 622:
        return floatChannel<0>;
    case 591:
        return floatChannel<2>;
    case 592:
        return floatChannel<3>;
    case 601:
        return floatChannel<4>;
    case 602:
        return floatChannel<5>;
    case 611:
    case 612:
        return floatChannel<6>;
    case 630:
    case 640:
        return floatChannel<7>;
    case 631:
    case 641:
        return floatChannel<8>;
    case 632:
    case 642:
        return floatChannel<9>;
    default:
        return nullptr;
    }
}

LQRowConverter LQF_GetClearRowConverter(int m)
{
    const LQRowConverter convert = LQF_GetRowConverter(m);
    // Compares the chosen function, not the mode, so every mode mapped to gray8 is covered: 8 and
    // 500 both get gray8Clear. An unknown mode gives null here, matches none of the tests and
    // stays null.
    if (convert == gray8)
        return gray8Clear;
    if (convert == rgb8)
        return rgb8Clear;
    // Already writes all four bytes, so it serves unchanged; its alpha comes from the source and
    // is not 0.
    if (convert == rgba8)
        return rgba8;
    return nullptr;
}
