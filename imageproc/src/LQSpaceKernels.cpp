// Row kernels between the RGB formats and the colour spaces (three floats per pixel), and from XYZ, LOGL
// and LOGLUV to gray. A space is a pair of pixel functions; the RGB side is a template over the channel
// type and count, so one routine per direction serves the four RGB formats.

#include "LQColorKernels.h"
#include "LQHwySpaces.h"

#include <lqdata/LQColorModel.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace lqcc {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// The single-precision values nearest to 1/255 and 1/65535.
constexpr float kNorm8 = 0.003921568859368563f;
constexpr float kNorm16 = 1.5259021893143654e-05f;

// Access to one RGB pixel of a row, held in memory as B, G, R and, with four channels, a fourth
// value. F is the largest channel value and k its reciprocal, so a raw value times k runs from 0
// to 1.
template <class T, int Channels> struct RgbPixel
{
    using Type = T;
    static constexpr int kBytes = Channels * sizeof(T);
    static constexpr int kChannels = Channels;
    static constexpr uint32_t F = sizeof(T) == 1 ? 255u : 65535u;
    static constexpr float k = sizeof(T) == 1 ? kNorm8 : kNorm16;
    static void Read(const BYTE* p, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        b = Load<T>(p);
        g = Load<T>(p + sizeof(T));
        r = Load<T>(p + 2 * sizeof(T));
    }
    // Narrows without a check, so callers must pass values from 0 to F; 256 would be stored as 0
    // in 8 bits. A fourth channel is set to 0, not carried over from a source.
    static void Write(BYTE* p, uint32_t r, uint32_t g, uint32_t b)
    {
        Store<T>(p, static_cast<T>(b));
        Store<T>(p + sizeof(T), static_cast<T>(g));
        Store<T>(p + 2 * sizeof(T), static_cast<T>(r));
        if constexpr (Channels == 4)
            Store<T>(p + 3 * sizeof(T), 0);
    }
};

// A gray target that takes the integer luma of the RGB the space converts to at depth D.
template <int D> struct GrayPixel
{
    using Type = std::conditional_t<D == 8, uint8_t, uint16_t>;
    static constexpr int kBytes = sizeof(Type);
    static constexpr uint32_t F = FullScale<D>();
    // Has the same signature as RgbPixel's Write, which lets FromSpaceRow end in gray. The luma is
    // taken of whole channel values that Inverse has already rounded to depth D.
    static void Write(BYTE* p, uint32_t r, uint32_t g, uint32_t b)
    {
        Store<Type>(p, static_cast<Type>(Luma(r, g, b)));
    }
};

// One pixel of a colour space in stored channel order, 12 bytes in a row. Hsi and Hsv put
// saturation second, Hls puts it last.
struct Float3
{
    float c0, c1, c2;
};

inline void PutFloat3(BYTE* p, const Float3& v)
{
    Store<float>(p, v.c0);
    Store<float>(p + 4, v.c1);
    Store<float>(p + 8, v.c2);
}
inline Float3 GetFloat3(const BYTE* p) { return {Load<float>(p), Load<float>(p + 4), Load<float>(p + 8)}; }

// ---- HSI, HSV, HLS: results stored by truncation (clamped to the channel's range)

struct Hsi
{
    template <class Px> static Float3 Forward(uint32_t r8, uint32_t g8, uint32_t b8)
    {
        const float R = r8 * Px::k, G = g8 * Px::k, B = b8 * Px::k;
        // The angle around the gray axis, from -pi to pi, which the next step moves to 0 ... 2 pi.
        // Pure green gives atan2(sqrt(3), -1) = 2 pi / 3.
        double h = std::atan2(std::sqrt(3.0) * (double(G) - B), 2.0 * R - G - B);
        if (h < 0)
            h += kTwoPi;
        const float I = (R + G + B) / 3.0f;
        // Black would give 0 / 0 here, so its saturation is set to 0.
        const float S = I == 0.0f ? 0.0f : 1.0f - std::min({R, G, B}) / I;
        return {static_cast<float>(h), S, I};
    }
    // In single precision with single-precision constants, so that a stored primary hue lands exactly on
    // its sector boundary and the primaries come back exactly.
    template <class Px> static void Inverse(const Float3& v, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        constexpr float kTwoPiF = static_cast<float>(kTwoPi);
        constexpr float kThirdF = static_cast<float>(kPi / 3);
        constexpr float kSector1 = static_cast<float>(2 * kPi / 3),
                        kSector2 = static_cast<float>(4 * kPi / 3);
        const float S = v.c1, I = v.c2;
        if (I == 0.0f) {
            r = g = b = 0;
            return;
        }
        // Gray comes straight from I; the thirds and the cosine ratio below would add rounding
        // that truncation could turn into a value one lower.
        if (S == 0.0f) {
            r = g = b = TruncClamp(I * Px::F, Px::F);
            return;
        }
        float H = v.c0;
        // The negated comparison also catches a NaN hue and makes it 0; H < 0 would let it
        // through.
        if (!(H >= 0.0f))
            H = 0.0f;
        else if (H > kTwoPiF)
            H = kTwoPiF;
        // Shares of the sum R + G + B, which add up to 1. In each sector the smallest share is (1
        // - S) / 3, one comes from the cosine ratio and the last is what remains.
        float cr, cg, cb;
        auto major = [S](float h) { return (1 + S * std::cos(h) / std::cos(kThirdF - h)) / 3; };
        // The strict comparisons put a hue on a boundary into the next sector. Stored green, 2 pi
        // / 3 with S = 1, gets cr = 0, cg = (1 + 1 / 0.5) / 3 = 1 and cb = 0.
        if (H < kSector1) {
            cb = (1 - S) / 3;
            cr = major(H);
            cg = 1 - cr - cb;
        } else if (H < kSector2) {
            cr = (1 - S) / 3;
            cg = major(H - kSector1);
            cb = 1 - cr - cg;
        } else {
            cg = (1 - S) / 3;
            cb = major(H - kSector2);
            cr = 1 - cg - cb;
        }
        const float scale = I * 3.0f * Px::F;
        r = TruncClamp(cr * scale, Px::F);
        g = TruncClamp(cg * scale, Px::F);
        b = TruncClamp(cb * scale, Px::F);
    }
};

// Circular hue of the raw channels; for 8-bit channels it depends only on r - g and r - b, so it is
// tabled once (the same formula, hence the same values).
inline float CircularHue(int r, int g, int b)
{
    const double rg = r - g, rb = r - b, gb = g - b;
    // The radicand is half the sum of the three squared differences, so it is 0 only when r, g and
    // b are equal.
    const double den = std::sqrt(rg * rg + rb * gb);
    if (den == 0)
        return 0.0f;
    // Rounding may carry the quotient just past 1 or -1, where acos gives NaN, hence the clamp.
    // acos covers half the circle and b > g selects the other half: blue (0, 0, 255) gives
    // acos(-0.5) = 2 pi / 3, turned into 4 pi / 3.
    double h = std::acos(std::clamp((rg + rb) / 2 / den, -1.0, 1.0));
    if (b > g)
        h = kTwoPi - h;
    return static_cast<float>(h);
}

// Built on the first call and kept until the process ends: 511 differences on each axis, about 1
// MB of floats. The language runs the initialiser of a local static once, even when several
// threads arrive together.
const float* HueTable8()
{
    static const std::vector<float> table = [] {
        std::vector<float> t(511 * 511);
        for (int rg = -255; rg <= 255; ++rg)
            for (int rb = -255; rb <= 255; ++rb) {
                // Any r, g, b with these differences gives the same hue.
                const int r = std::max({0, rg, rb});
                // Taking r as the largest of 0, rg and rb keeps g and b from going negative. Pairs
                // that no pixel can have, such as rg = -255 with rb = 255, are filled as well but
                // not looked up.
                t[(rg + 255) * 511 + (rb + 255)] = CircularHue(r, r - rg, r - rb);
            }
        return t;
    }();
    return table.data();
}

struct Hsv
{
    template <class Px> static Float3 Forward(uint32_t r, uint32_t g, uint32_t b)
    {
        const uint32_t m = std::max({r, g, b}), n = std::min({r, g, b});
        const float V = m * Px::k;
        // Gray has no hue, and leaving here for black keeps V = 0 out of the division below.
        if (V == 0.0f || m == n)
            return {0.0f, 0.0f, V};
        const float S = (V - n * Px::k) / V;
        float H;
        if constexpr (Px::F == 255) {
            static const float* table = HueTable8();
            // The index must match the layout filled by HueTable8. Red (255, 0, 0) reads 510 * 511
            // + 510 = 261120, the last entry.
            H = table[(int(r) - int(g) + 255) * 511 + (int(r) - int(b) + 255)];
        } else {
            // Differences of 16-bit channels would need a table of 131071 entries a side, so the
            // hue is computed for each pixel.
            H = CircularHue(int(r), int(g), int(b));
        }
        return {H, S, V};
    }
    template <class Px> static void Inverse(const Float3& v, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        const double S = v.c1, V = v.c2;
        if (V == 0) {
            r = g = b = 0;
            return;
        }
        if (S == 0) {
            r = g = b = TruncClamp(V * Px::F, Px::F);
            return;
        }
        double H = v.c0;
        if (!(H >= 0))
            H = 0;
        else if (H > kTwoPi)
            H = kTwoPi;
        // Counts the hue in sixths of the circle: i is the sector and f the position in it. For H
        // = pi / 2 and S = V = 1, h is 1.5, so p = 0 and q = 0.5; case 1 gives (0.5, 1, 0), stored
        // in 8 bits as 127, 255, 0.
        const double h = H / kTwoPi * 360.0 * (1.0 / 60.0);
        const int i = static_cast<int>(std::floor(h));
        const double f = h - i;
        // p is the smallest channel; across a sector q falls from V to p, and t rises from p to V.
        const double p = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
        double cr, cg, cb;
        switch (i) {
        case 0:
            cr = V, cg = t, cb = p;
            break;
        case 1:
            cr = q, cg = V, cb = p;
            break;
        case 2:
            cr = p, cg = V, cb = t;
            break;
        case 3:
            cr = p, cg = q, cb = V;
            break;
        case 4:
            cr = t, cg = p, cb = V;
            break;
        default:
            cr = V, cg = p, cb = q;
            break;
        }
        r = TruncClamp(cr * Px::F, Px::F);
        g = TruncClamp(cg * Px::F, Px::F);
        b = TruncClamp(cb * Px::F, Px::F);
    }
};

struct Hls
{
    template <class Px> static Float3 Forward(uint32_t r8, uint32_t g8, uint32_t b8)
    {
        const float R = r8 * Px::k, G = g8 * Px::k, B = b8 * Px::k;
        const float M = std::max({R, G, B}), m = std::min({R, G, B});
        const float L = (M + m) / 2;
        if (M == m)
            return {0.0f, L, 0.0f};
        const float d = M - m;
        // M and m differ here, so M + m lies strictly between 0 and 2 and neither divisor is 0.
        const float S = L <= 0.5f ? d / (M + m) : d / (2 - M - m);
        const float rc = (M - R) / d, gc = (M - G) / d, bc = (M - B) / d;
        float H;
        // The hue in sixths of the circle, counted from the largest channel: red at 0, green at 2,
        // blue at 4. For red, bc - gc runs from -1 to 1, so the stored hue can be as low as -pi /
        // 3; Value wraps it on the way back.
        if (R == M)
            H = bc - gc;
        else if (G == M)
            H = 2 + rc - bc;
        else
            H = 4 + gc - rc;
        return {static_cast<float>(H * (kPi / 3)), L, S};
    }
    // One channel as a trapezoid over the hue: up from m1 to m2 in the first pi / 3, level until
    // pi, down until 4 pi / 3, then m1. Inverse reads it three times, a third of a turn apart.
    static double Value(double m1, double m2, double h)
    {
        // One turn is enough for the hues Forward stores, even shifted by 2 pi / 3. The step after
        // it folds in values farther out and sends NaN and infinity to 0.
        if (h < 0)
            h += kTwoPi;
        else if (h >= kTwoPi)
            h -= kTwoPi;
        if (!(h >= 0 && h < kTwoPi)) // far outside, or NaN
            h = std::isfinite(h) ? h - kTwoPi * std::floor(h / kTwoPi) : 0;
        if (h < kPi / 3)
            return m1 + (m2 - m1) * h / (kPi / 3);
        if (h < kPi)
            return m2;
        if (h < 4 * kPi / 3)
            return m1 + (m2 - m1) * (4 * kPi / 3 - h) / (kPi / 3);
        return m1;
    }
    template <class Px> static void Inverse(const Float3& v, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        const double H = v.c0, L = v.c1, S = v.c2;
        if (S == 0) {
            r = g = b = TruncClamp(L * Px::F, Px::F);
            return;
        }
        // m2 and m1 are the largest and the smallest channel, found by undoing both formulas for
        // S; their mean is L. Red has L = 0.5 and S = 1, hence m2 = 1 and m1 = 0, and Value
        // returns 1 at 2 pi / 3 and 0 at 0.
        const double m2 = L <= 0.5 ? L * (1 + S) : L + S - L * S;
        const double m1 = 2 * L - m2;
        r = TruncClamp(Value(m1, m2, H + 2 * kPi / 3) * Px::F, Px::F);
        g = TruncClamp(Value(m1, m2, H) * Px::F, Px::F);
        b = TruncClamp(Value(m1, m2, H - 2 * kPi / 3) * Px::F, Px::F);
    }
};

// ---- YUV, YIQ, YCbCr: linear on the raw values, clamped, stored by rounding

struct LinearSpace
{
    // Each row makes one channel from R, G and B, lo and hi bound that channel, and inv leads back
    // to RGB values on a scale of 0 to 1.
    float fwd[3][3];
    float lo[3], hi[3];
    float inv[3][3];
};

// The constants are a template argument, so each space gets a row routine of its own; S must refer
// to an object with static storage duration.
template <const LinearSpace& S> struct Linear
{
    template <class Px> static Float3 Forward(uint32_t r, uint32_t g, uint32_t b)
    {
        const float R = float(r), G = float(g), B = float(b);
        float c[3];
        for (int i = 0; i < 3; ++i) {
            // The raw values are weighted first and scaled last, an order that Vector::Corner
            // repeats. Red through kYcc gives (0.299, -0.168736, 0.5), and the inverse row for red
            // returns 0.299 + 1.402 * 0.5 = 1. The second and third channels are signed and stored
            // without an offset.
            const float v = (S.fwd[i][0] * R + S.fwd[i][1] * G + S.fwd[i][2] * B) * Px::k;
            c[i] = std::clamp(v, S.lo[i], S.hi[i]);
        }
        return {c[0], c[1], c[2]};
    }
    template <class Px> static void Inverse(const Float3& v, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        r = RoundUnit<Px::F>(S.inv[0][0] * v.c0 + S.inv[0][1] * v.c1 + S.inv[0][2] * v.c2);
        g = RoundUnit<Px::F>(S.inv[1][0] * v.c0 + S.inv[1][1] * v.c1 + S.inv[1][2] * v.c2);
        b = RoundUnit<Px::F>(S.inv[2][0] * v.c0 + S.inv[2][1] * v.c1 + S.inv[2][2] * v.c2);
    }
};

// Rows: forward coefficients on R, G, B; bounds; inverse coefficients on the three channels.
constexpr LinearSpace kYuv{
    {{0.299f, 0.587f, 0.114f}, {-0.14713f, -0.28886f, 0.436f}, {0.615f, -0.51499f, -0.10001f}},
    {0.0f, -0.436f, -0.615f},
    {1.0f, 0.436f, 0.615f},
    {{1.0f, 0.0f, 1.13983f}, {1.0f, -0.39466f, -0.5806f}, {1.0f, 2.03211f, 0.0f}}};
constexpr LinearSpace kYiq{
    {{0.299f, 0.587f, 0.114f}, {0.595716f, -0.274453f, -0.321263f}, {0.211423f, -0.522591f, 0.311135f}},
    {0.0f, -0.5957f, -0.5226f},
    {1.0f, 0.5957f, 0.5226f},
    {{1.0f, 0.9563f, 0.621f}, {1.0f, -0.2721f, -0.6473f}, {1.0f, -1.105f, 1.702f}}};
constexpr LinearSpace kYcc{
    {{0.299f, 0.587f, 0.114f}, {-0.168736f, -0.331264f, 0.5f}, {0.5f, -0.418688f, -0.081312f}},
    {0.0f, -0.5f, -0.5f},
    {1.0f, 0.5f, 0.5f},
    {{1.0f, 0.0f, 1.402f}, {1.0f, -0.34414f, -0.71414f}, {1.0f, 1.772f, 0.0f}}};

// ---- CIE spaces

constexpr float kEpsilon = 0.008856452f;
// The CIE curves are straight up to kEpsilon and cube roots above it. kKappa * kEpsilon is 8, so
// kLThreshold marks the same junction on the L side, and kInvKappa is 1 / kKappa. Change these
// together, or the two directions no longer match.
constexpr float kKappa = 903.2963f;
constexpr float kLThreshold = 8.000001f;
constexpr float kInv116 = 0.00862069f;
constexpr float kInvKappa = 0.0011070564f;
constexpr float kCubeRoot = 0.3333333432674408f;
constexpr float kWhiteX = 0.964221f, kWhiteZ = 0.825211f;
constexpr float kInvWhiteX = 1.0371066f, kInvWhiteZ = 1.2118113f;
// The u' and v' of the white (kWhiteX, 1, kWhiteZ): 4 X and 9 Y over X + 15 Y + 3 Z. The next pair
// is 13 times these, so both pairs depend on the white.
constexpr float kUn = 0.20916022f, kVn = 0.4880733f;
constexpr float kUn13 = 2.7190828f, kVn13 = 6.3449526f;

inline float DecodeSrgb(float c)
{
    // 0.94786733 is 1 / 1.055 and 0.07739938 is 1 / 12.92, which makes this the inverse of
    // EncodeSrgb up to rounding.
    return c > 0.04045f ? std::pow((c + 0.055f) * 0.94786733f, 2.4000000953674316f) : c * 0.07739938f;
}
inline float EncodeSrgb(float v)
{
    // Negative values, which XyzToRgb gets for colours outside the RGB gamut, take the straight
    // leg; pow of a negative base with this exponent would be NaN.
    return v > 0.0031308f ? 1.055f * std::pow(v, 0.4166666567325592f) - 0.055f : 12.92f * v;
}

// Decoded value of every raw channel value of a depth (the same formula on the same floats).
template <class Px> const float* DecodeTable()
{
    static const std::vector<float> table = [] {
        // F + 1 entries, so that the largest raw value has one too: 256 floats at 8 bits, 65536 at
        // 16. Each Px type builds its own table.
        std::vector<float> t(Px::F + 1);
        for (uint32_t v = 0; v <= Px::F; ++v)
            t[v] = DecodeSrgb(v * Px::k);
        return t;
    }();
    return table.data();
}

constexpr float kRgbToXyz[3][3] = {
    {0.412453f, 0.35758f, 0.180423f}, {0.212671f, 0.71516f, 0.072169f}, {0.019334f, 0.119193f, 0.950227f}};

template <class Px> inline Float3 RgbToXyz(uint32_t r, uint32_t g, uint32_t b)
{
    static const float* decode = DecodeTable<Px>();
    // The raw value is the index, so it must not exceed F; the width of the type that Px::Read
    // loads guarantees this.
    const float R = decode[r], G = decode[g], B = decode[b];
    auto row = [&](const float(&m)[3]) { return m[0] * R + m[1] * G + m[2] * B; };
    return {row(kRgbToXyz[0]), row(kRgbToXyz[1]), row(kRgbToXyz[2])};
}

template <class Px> inline void XyzToRgb(float X, float Y, float Z, uint32_t& r, uint32_t& g, uint32_t& b)
{
    r = RoundUnit<Px::F>(EncodeSrgb(3.240479f * X - 1.53715f * Y - 0.498535f * Z));
    g = RoundUnit<Px::F>(EncodeSrgb(-0.969256f * X + 1.875992f * Y + 0.041556f * Z));
    b = RoundUnit<Px::F>(EncodeSrgb(0.055648f * X - 0.204043f * Y + 1.057311f * Z));
}

struct Xyz
{
    template <class Px> static Float3 Forward(uint32_t r, uint32_t g, uint32_t b)
    {
        return RgbToXyz<Px>(r, g, b);
    }
    template <class Px> static void Inverse(const Float3& v, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        XyzToRgb<Px>(v.c0, v.c1, v.c2, r, g, b);
    }
};

struct Luv
{
    template <class Px> static Float3 Forward(uint32_t r, uint32_t g, uint32_t b)
    {
        const Float3 xyz = RgbToXyz<Px>(r, g, b);
        const float X = xyz.c0, Y = xyz.c1, Z = xyz.c2;
        const float d = X + 15 * Y + 3 * Z;
        const float L = Y > kEpsilon ? 116 * std::pow(Y, kCubeRoot) - 16 : kKappa * Y;
        // Black has no chromaticity, and the quotients below would be 0 / 0.
        if (d == 0)
            return {L, 0.0f, 0.0f};
        const float u = 4 * X / d, v = 9 * Y / d;
        return {L, 13 * L * (u - kUn), 13 * L * (v - kVn)};
    }
    template <class Px> static void Inverse(const Float3& p, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        const float L = p.c0, u = p.c1, v = p.c2;
        // Undoes the subtraction of the white in Forward, which leaves du = 13 L u' and dv = 13 L
        // v'.
        const float du = u + kUn13 * L, dv = v + kVn13 * L;
        // Black for L = 0 and for the triples whose quotients have no value.
        if (L == 0 || du == 0 || dv == 0) {
            r = g = b = 0;
            return;
        }
        const float Y = L > kLThreshold ? std::pow((L + 16) * kInv116, 3.0f) : L * kInvKappa;
        // With s = X + 15 Y + 3 Z, 52 L / du is s / X and 39 L / dv is s / (3 Y). So a = (5 Y + Z)
        // / X and e = X / 3 + Z, and X = (e + 5 Y) / (a + 1 / 3) and Z = a X - 5 Y follow.
        const float a = (52 * L / du - 1) / 3;
        const float e = Y * (39 * L / dv - 5);
        const float da = a + 1.0f / 3.0f;
        if (da == 0) {
            r = g = b = 0;
            return;
        }
        const float X = (e + 5 * Y) / da;
        const float Z = X * a - 5 * Y;
        XyzToRgb<Px>(X, Y, Z, r, g, b);
    }
};

struct Lab
{
    // The legs meet at kEpsilon, where both give 24 / 116, about 0.207. A different kEpsilon or
    // kKappa alone would open a jump there.
    static float F(float t) { return t > kEpsilon ? std::pow(t, kCubeRoot) : (kKappa * t + 16) * kInv116; }
    template <class Px> static Float3 Forward(uint32_t r, uint32_t g, uint32_t b)
    {
        const Float3 xyz = RgbToXyz<Px>(r, g, b);
        const float fx = F(xyz.c0 * kInvWhiteX), fy = F(xyz.c1), fz = F(xyz.c2 * kInvWhiteZ);
        return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    }
    template <class Px> static void Inverse(const Float3& p, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        const float L = p.c0, A = p.c1, B = p.c2;
        const float yr = L > kLThreshold ? std::pow((L + 16) / 116, 3.0f) : L * kInvKappa;
        const float fy = yr > kEpsilon ? (L + 16) / 116 : (kKappa * yr + 16) / 116;
        // 0.002 and 0.005 are 1 / 500 and 1 / 200, the reciprocals of the factors in Forward.
        const float fx = fy + A * 0.002f, fz = fy - B * 0.005f;
        const float fx3 = fx * fx * fx, fz3 = fz * fz * fz;
        // The cube itself selects the leg: a value that came from the cube root has a cube above
        // kEpsilon, which is already the ratio sought. Otherwise the straight leg of F is solved
        // for its argument.
        const float xr = fx3 > kEpsilon ? fx3 : (116 * fx - 16) * kInvKappa;
        const float zr = fz3 > kEpsilon ? fz3 : (116 * fz - 16) * kInvKappa;
        XyzToRgb<Px>(xr * kWhiteX, yr, zr * kWhiteZ, r, g, b);
    }
};

// Gamma 2 of the luminance formats: 0 at or below 0, F at or above 1.
template <uint32_t F> inline uint32_t SqrtRule(float v)
{
    // The negated test also sends NaN to 0, which must not reach the cast below.
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return F;
    // v is below 1 here, so the sum stays below F + 1 and the cast needs no clamp. At 8 bits v =
    // 0.25 gives 0.5 * 255 + 0.5 = 128.
    return static_cast<uint32_t>(std::sqrt(v) * static_cast<float>(F) + 0.5f);
}

// Has no Forward, so it cannot go through SpaceRow, which would instantiate ToSpace as well.
// FindSpaceKernel calls FromSpace for it directly.
struct LogLuv
{
    template <class Px> static void Inverse(const Float3& v, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        r = SqrtRule<Px::F>(2.690f * v.c0 - 1.276f * v.c1 - 0.414f * v.c2);
        g = SqrtRule<Px::F>(-1.022f * v.c0 + 1.978f * v.c1 + 0.044f * v.c2);
        b = SqrtRule<Px::F>(0.061f * v.c0 - 0.224f * v.c1 + 1.163f * v.c2);
    }
};

// ---- kernels

template <class Space, class Px> void ToSpaceRow(const BYTE* s, BYTE* d, int width, const RowJob&)
{
    // width counts pixels, and zero or less converts none. The unnamed RowJob is there for the
    // signature that the kernels share.
    for (int x = 0; x < width; ++x, s += Px::kBytes, d += 12) {
        uint32_t r, g, b;
        Px::Read(s, r, g, b);
        PutFloat3(d, Space::template Forward<Px>(r, g, b));
    }
}

template <class Space, class Px> void FromSpaceRow(const BYTE* s, BYTE* d, int width, const RowJob&)
{
    for (int x = 0; x < width; ++x, s += 12, d += Px::kBytes) {
        uint32_t r, g, b;
        Space::template Inverse<Px>(GetFloat3(s), r, g, b);
        Px::Write(d, r, g, b);
    }
}

// LOGL pixels, and the X of LOGLUV pixels for gray: the square-root rule, then the channel factors.
template <int PixelBytes, int D, int Channels>
void LuminanceRow(const BYTE* s, BYTE* d, int width, const RowJob& job)
{
    constexpr uint32_t F = FullScale<D>();
    const float* f = job.factors;
    for (int x = 0; x < width; ++x, s += PixelBytes) {
        // Only the first float of a pixel is read; a PixelBytes of 12 steps over the other two.
        const uint32_t g = SqrtRule<F>(Load<float>(s));
        if constexpr (Channels == 1) {
            PutChannel<D>(d, x, g);
        } else {
            const int i = x * Channels;
            if (f) {
                // Blue comes first in memory while the factors are ordered R, G, B, hence the
                // reversed indices. The product is truncated: g = 128 with a factor of 0.3 gives
                // 38.
                PutChannel<D>(d, i, TruncClamp(f[2] * g, F));
                PutChannel<D>(d, i + 1, TruncClamp(f[1] * g, F));
                PutChannel<D>(d, i + 2, TruncClamp(f[0] * g, F));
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

// ---- vector paths from RGB8 and RGBA8 (the portable SIMD layer); every value is the scalar kernel's

// The vector form of a space; kVector is false for spaces that keep the scalar kernel.
template <class Space> struct Vector
{
    static constexpr bool kVector = false;
};

template <const LinearSpace& S> struct Vector<Linear<S>>
{
    static constexpr bool kVector = true;
    // One output channel at a corner of the RGB cube, where bits 0, 1 and 2 of corner set R, G and
    // B to 255. It is computed as in Forward, so that the comparison with the bounds sees the same
    // rounding.
    static constexpr float Corner(int i, int corner)
    {
        const float R = corner & 1 ? 255.0f : 0.0f, G = corner & 2 ? 255.0f : 0.0f,
                    B = corner & 4 ? 255.0f : 0.0f;
        return (S.fwd[i][0] * R + S.fwd[i][1] * G + S.fwd[i][2] * B) * kNorm8;
    }
    // A linear function has its extremes at the corners, so eight tests tell whether a bound can
    // be passed. The second row of kYiq reaches 0.595716 against 0.5957 and needs both clamps; the
    // third stays within 0.5226 and needs neither.
    static constexpr bool Passes(int i, bool low)
    {
        for (int corner = 0; corner < 8; ++corner)
            if (low ? Corner(i, corner) < S.lo[i] : Corner(i, corner) > S.hi[i])
                return true;
        return false;
    }
    static SpaceRowForm Form()
    {
        SpaceRowForm f;
        f.kind = SpaceRowForm::Linear;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                f.fwd[i][j] = S.fwd[i][j];
            f.lo[i] = S.lo[i];
            f.hi[i] = S.hi[i];
            f.clampLo[i] = Passes(i, true);
            f.clampHi[i] = Passes(i, false);
        }
        f.norm = kNorm8;
        return f;
    }
};

template <> struct Vector<Hsv>
{
    static constexpr bool kVector = true;
    static SpaceRowForm Form()
    {
        SpaceRowForm f;
        f.kind = SpaceRowForm::Hsv;
        f.norm = kNorm8;
        // The form holds a bare pointer, which stays valid because the table is a static that is
        // not changed after it is built.
        f.table = HueTable8();
        return f;
    }
};

template <> struct Vector<Lab>
{
    static constexpr bool kVector = true;
    static SpaceRowForm Form()
    {
        SpaceRowForm f;
        f.kind = SpaceRowForm::Lab;
        // Decoded values do not depend on the channel count, so this table serves RGBA8 too.
        f.table = DecodeTable<RgbPixel<uint8_t, 3>>();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                f.xyz[i][j] = kRgbToXyz[i][j];
        static const std::vector<float> contributions = [&] {
            // Entry c * 256 + v holds what value v of channel c (R, G, B) adds to X, Y and Z, with
            // a fourth float left at 0. Green 200 starts at (256 + 200) * 4 = 1824. Adding the
            // entries in the order R, G, B gives the sums of RgbToXyz.
            std::vector<float> t(3 * 256 * 4, 0.0f);
            for (int c = 0; c < 3; ++c)
                for (int v = 0; v < 256; ++v)
                    for (int i = 0; i < 3; ++i)
                        t[(c * 256 + v) * 4 + i] = kRgbToXyz[i][c] * f.table[v];
            return t;
        }();
        f.xyzTable = contributions.data();
        f.invWhiteX = kInvWhiteX;
        f.invWhiteZ = kInvWhiteZ;
        f.epsilon = kEpsilon;
        f.kappa = kKappa;
        f.inv116 = kInv116;
        f.cubeRoot = kCubeRoot;
        return f;
    }
};

// Rows shorter than the vector length take the scalar kernel.
template <class Space, int Channels>
void ToSpaceRowVector(const BYTE* s, BYTE* d, int width, const RowJob& job)
{
    // Built on the first row of each space and channel count, then shared by later rows.
    static const SpaceRowForm form = Vector<Space>::Form();
    // A negative width would become a huge size in the cast, so it is raised to 0 first. A false
    // result leaves the whole row to the scalar kernel.
    if (!SpaceRowFromRgb8(form, Channels, s, d, static_cast<std::size_t>(std::max(width, 0))))
        ToSpaceRow<Space, RgbPixel<uint8_t, Channels>>(s, d, width, job);
}

template <class Space> RowFn ToSpace(int rgbModel)
{
    // Discarded at compile time for spaces without a Form. The 16-bit formats go on to the scalar
    // kernels in the switch.
    if constexpr (Vector<Space>::kVector) {
        if (rgbModel == LQCM_RGB8)
            return &ToSpaceRowVector<Space, 3>;
        if (rgbModel == LQCM_RGBA8)
            return &ToSpaceRowVector<Space, 4>;
    }
    switch (rgbModel) {
    case LQCM_RGB8:
        return &ToSpaceRow<Space, RgbPixel<uint8_t, 3>>;
    case LQCM_RGB16:
        return &ToSpaceRow<Space, RgbPixel<uint16_t, 3>>;
    case LQCM_RGBA8:
        return &ToSpaceRow<Space, RgbPixel<uint8_t, 4>>;
    case LQCM_RGBA16:
        return &ToSpaceRow<Space, RgbPixel<uint16_t, 4>>;
    default:
        return nullptr;
    }
}

template <class Space> RowFn FromSpace(int target)
{
    switch (target) {
    case LQCM_RGB8:
        return &FromSpaceRow<Space, RgbPixel<uint8_t, 3>>;
    case LQCM_RGB16:
        return &FromSpaceRow<Space, RgbPixel<uint16_t, 3>>;
    case LQCM_RGBA8:
        return &FromSpaceRow<Space, RgbPixel<uint8_t, 4>>;
    case LQCM_RGBA16:
        return &FromSpaceRow<Space, RgbPixel<uint16_t, 4>>;
    default:
        return nullptr;
    }
}

template <int PixelBytes> RowFn FromLuminance(int target)
{
    switch (target) {
    case LQCM_GRAY8:
        return &LuminanceRow<PixelBytes, 8, 1>;
    case LQCM_GRAY16:
        return &LuminanceRow<PixelBytes, 16, 1>;
    case LQCM_RGB8:
        return &LuminanceRow<PixelBytes, 8, 3>;
    case LQCM_RGB16:
        return &LuminanceRow<PixelBytes, 16, 3>;
    case LQCM_RGBA8:
        return &LuminanceRow<PixelBytes, 8, 4>;
    case LQCM_RGBA16:
        return &LuminanceRow<PixelBytes, 16, 4>;
    default:
        return nullptr;
    }
}

template <class Space> RowFn SpaceRow(int source, int target, int model)
{
    // The side that equals model sets the direction. The other side must be an RGB format, so a
    // conversion from one space to another ends in null.
    if (source == model)
        return FromSpace<Space>(target);
    if (target == model)
        return ToSpace<Space>(source);
    return nullptr;
}

} // namespace

// Returns null where there is no kernel for the pair, so the result must be tested before it is
// called. XYZ and the luminance formats come first because they also convert to gray.
RowFn FindSpaceKernel(int source, int target)
{
    const bool is16 = target == LQCM_GRAY16 || target == LQCM_RGB16 || target == LQCM_RGBA16;
    switch (source) {
    case LQCM_XYZ:
        if (target == LQCM_GRAY8)
            return &FromSpaceRow<Xyz, GrayPixel<8>>;
        if (target == LQCM_GRAY16)
            return &FromSpaceRow<Xyz, GrayPixel<16>>;
        return FromSpace<Xyz>(target);
    case LQCM_LOGL:
        // LQCM_LOGL gives null for the 16-bit targets, while LQCM_LOGL2 serves both depths; the
        // LOGLUV pair below differs in the same way.
        return is16 ? nullptr : FromLuminance<4>(target);
    case LQCM_LOGL2:
        return FromLuminance<4>(target);
    case LQCM_LOGLUV:
    case LQCM_LOGLUV2:
        if (is16 && source == LQCM_LOGLUV)
            return nullptr;
        // Gray uses the first float alone, unlike XYZ, where it is the luma of the converted RGB.
        if (target == LQCM_GRAY8)
            return &LuminanceRow<12, 8, 1>;
        if (target == LQCM_GRAY16)
            return &LuminanceRow<12, 16, 1>;
        return FromSpace<LogLuv>(target);
    default:
        break;
    }
    // The range test relies on the enumerators of the spaces staying together between LQCM_HSI and
    // LQCM_Lab. When source lies outside, target has to name the space.
    const int space = source >= LQCM_HSI && source <= LQCM_Lab ? source : target;
    switch (space) {
    case LQCM_HSI:
        return SpaceRow<Hsi>(source, target, space);
    case LQCM_HSV:
        return SpaceRow<Hsv>(source, target, space);
    case LQCM_HLS:
        return SpaceRow<Hls>(source, target, space);
    case LQCM_YUV:
        return SpaceRow<Linear<kYuv>>(source, target, space);
    case LQCM_YIQ:
        return SpaceRow<Linear<kYiq>>(source, target, space);
    case LQCM_YCbCr:
        return SpaceRow<Linear<kYcc>>(source, target, space);
    // Reached with XYZ as the target; as a source it has already returned above.
    case LQCM_XYZ:
        return SpaceRow<Xyz>(source, target, space);
    case LQCM_LUV:
        return SpaceRow<Luv>(source, target, space);
    case LQCM_Lab:
        return SpaceRow<Lab>(source, target, space);
    default:
        return nullptr;
    }
}

} // namespace lqcc
