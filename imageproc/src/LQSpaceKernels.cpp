// Row kernels between the RGB formats and the colour spaces (three floats per pixel), and from XYZ, LOGL
// and LOGLUV to gray. A space is a pair of pixel functions; the RGB side is a template over the channel
// type and count, so one routine per direction serves the four RGB formats.

#include "LQColorKernels.h"
#include "LQSimd.h"

#include <lqdata/LQColorModel.h>

#include <algorithm>
#include <bit>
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
    static void Write(BYTE* p, uint32_t r, uint32_t g, uint32_t b)
    {
        Store<Type>(p, static_cast<Type>(Luma(r, g, b)));
    }
};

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
        double h = std::atan2(std::sqrt(3.0) * (double(G) - B), 2.0 * R - G - B);
        if (h < 0)
            h += kTwoPi;
        const float I = (R + G + B) / 3.0f;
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
        if (S == 0.0f) {
            r = g = b = TruncClamp(I * Px::F, Px::F);
            return;
        }
        float H = v.c0;
        if (!(H >= 0.0f))
            H = 0.0f;
        else if (H > kTwoPiF)
            H = kTwoPiF;
        float cr, cg, cb;
        auto major = [S](float h) { return (1 + S * std::cos(h) / std::cos(kThirdF - h)) / 3; };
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
    const double den = std::sqrt(rg * rg + rb * gb);
    if (den == 0)
        return 0.0f;
    double h = std::acos(std::clamp((rg + rb) / 2 / den, -1.0, 1.0));
    if (b > g)
        h = kTwoPi - h;
    return static_cast<float>(h);
}

const float* HueTable8()
{
    static const std::vector<float> table = [] {
        std::vector<float> t(511 * 511);
        for (int rg = -255; rg <= 255; ++rg)
            for (int rb = -255; rb <= 255; ++rb) {
                // Any r, g, b with these differences gives the same hue.
                const int r = std::max({0, rg, rb});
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
        if (V == 0.0f || m == n)
            return {0.0f, 0.0f, V};
        const float S = (V - n * Px::k) / V;
        float H;
        if constexpr (Px::F == 255) {
            static const float* table = HueTable8();
            H = table[(int(r) - int(g) + 255) * 511 + (int(r) - int(b) + 255)];
        } else {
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
        const double h = H / kTwoPi * 360.0 * (1.0 / 60.0);
        const int i = static_cast<int>(std::floor(h));
        const double f = h - i;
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
        const float S = L <= 0.5f ? d / (M + m) : d / (2 - M - m);
        const float rc = (M - R) / d, gc = (M - G) / d, bc = (M - B) / d;
        float H;
        if (R == M)
            H = bc - gc;
        else if (G == M)
            H = 2 + rc - bc;
        else
            H = 4 + gc - rc;
        return {static_cast<float>(H * (kPi / 3)), L, S};
    }
    static double Value(double m1, double m2, double h)
    {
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
    float fwd[3][3];
    float lo[3], hi[3];
    float inv[3][3];
};

template <const LinearSpace& S> struct Linear
{
    template <class Px> static Float3 Forward(uint32_t r, uint32_t g, uint32_t b)
    {
        const float R = float(r), G = float(g), B = float(b);
        float c[3];
        for (int i = 0; i < 3; ++i) {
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
constexpr float kKappa = 903.2963f;
constexpr float kLThreshold = 8.000001f;
constexpr float kInv116 = 0.00862069f;
constexpr float kInvKappa = 0.0011070564f;
constexpr float kCubeRoot = 0.3333333432674408f;
constexpr float kWhiteX = 0.964221f, kWhiteZ = 0.825211f;
constexpr float kInvWhiteX = 1.0371066f, kInvWhiteZ = 1.2118113f;
constexpr float kUn = 0.20916022f, kVn = 0.4880733f;
constexpr float kUn13 = 2.7190828f, kVn13 = 6.3449526f;

inline float DecodeSrgb(float c)
{
    return c > 0.04045f ? std::pow((c + 0.055f) * 0.94786733f, 2.4000000953674316f) : c * 0.07739938f;
}
inline float EncodeSrgb(float v)
{
    return v > 0.0031308f ? 1.055f * std::pow(v, 0.4166666567325592f) - 0.055f : 12.92f * v;
}

// Decoded value of every raw channel value of a depth (the same formula on the same floats).
template <class Px> const float* DecodeTable()
{
    static const std::vector<float> table = [] {
        std::vector<float> t(Px::F + 1);
        for (uint32_t v = 0; v <= Px::F; ++v)
            t[v] = DecodeSrgb(v * Px::k);
        return t;
    }();
    return table.data();
}

template <class Px> inline Float3 RgbToXyz(uint32_t r, uint32_t g, uint32_t b)
{
    static const float* decode = DecodeTable<Px>();
    const float R = decode[r], G = decode[g], B = decode[b];
    return {0.412453f * R + 0.35758f * G + 0.180423f * B, 0.212671f * R + 0.71516f * G + 0.072169f * B,
            0.019334f * R + 0.119193f * G + 0.950227f * B};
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
        if (d == 0)
            return {L, 0.0f, 0.0f};
        const float u = 4 * X / d, v = 9 * Y / d;
        return {L, 13 * L * (u - kUn), 13 * L * (v - kVn)};
    }
    template <class Px> static void Inverse(const Float3& p, uint32_t& r, uint32_t& g, uint32_t& b)
    {
        const float L = p.c0, u = p.c1, v = p.c2;
        const float du = u + kUn13 * L, dv = v + kVn13 * L;
        // Black for L = 0 and for the triples whose quotients have no value.
        if (L == 0 || du == 0 || dv == 0) {
            r = g = b = 0;
            return;
        }
        const float Y = L > kLThreshold ? std::pow((L + 16) * kInv116, 3.0f) : L * kInvKappa;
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
        const float fx = fy + A * 0.002f, fz = fy - B * 0.005f;
        const float fx3 = fx * fx * fx, fz3 = fz * fz * fz;
        const float xr = fx3 > kEpsilon ? fx3 : (116 * fx - 16) * kInvKappa;
        const float zr = fz3 > kEpsilon ? fz3 : (116 * fz - 16) * kInvKappa;
        XyzToRgb<Px>(xr * kWhiteX, yr, zr * kWhiteZ, r, g, b);
    }
};

// Gamma 2 of the luminance formats: 0 at or below 0, F at or above 1.
template <uint32_t F> inline uint32_t SqrtRule(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return F;
    return static_cast<uint32_t>(std::sqrt(v) * static_cast<float>(F) + 0.5f);
}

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
        const uint32_t g = SqrtRule<F>(Load<float>(s));
        if constexpr (Channels == 1) {
            PutChannel<D>(d, x, g);
        } else {
            const int i = x * Channels;
            if (f) {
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

#if LQ_HAVE_SSE41_PATHS
// ---- AVX2 paths from RGB8 and RGBA8, eight pixels a step; every value is the scalar kernel's, bit for
// bit (the same single-precision operations in the same order; only lanes differ).

// Vector forms of the spaces; kVector is false for spaces that keep the scalar kernel.
template <class Space> struct Vector
{
    static constexpr bool kVector = false;
};

// The tables a vector path reads, fetched once a row rather than once a step.
struct NoTables
{
};

template <const LinearSpace& S> struct Vector<Linear<S>>
{
    static constexpr bool kVector = true;
    // Each channel is monotonic in R, G and B (every rounding step is), so its range over the 8-bit cube
    // is that of the eight corners; a bound the corners never pass needs no clamp in the vector path.
    static constexpr float Corner(int i, int corner)
    {
        const float R = corner & 1 ? 255.0f : 0.0f, G = corner & 2 ? 255.0f : 0.0f,
                    B = corner & 4 ? 255.0f : 0.0f;
        return (S.fwd[i][0] * R + S.fwd[i][1] * G + S.fwd[i][2] * B) * kNorm8;
    }
    static constexpr bool NeedsLo(int i)
    {
        for (int corner = 0; corner < 8; ++corner)
            if (Corner(i, corner) < S.lo[i])
                return true;
        return false;
    }
    static constexpr bool NeedsHi(int i)
    {
        for (int corner = 0; corner < 8; ++corner)
            if (Corner(i, corner) > S.hi[i])
                return true;
        return false;
    }
    template <int I> LQ_AVX2 static __m256 Channel(__m256 R, __m256 G, __m256 B)
    {
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(S.fwd[I][0]), R),
                                                       _mm256_mul_ps(_mm256_set1_ps(S.fwd[I][1]), G)),
                                         _mm256_mul_ps(_mm256_set1_ps(S.fwd[I][2]), B));
        __m256 v = _mm256_mul_ps(sum, _mm256_set1_ps(kNorm8));
        // max/min return their second operand on equality, as std::clamp returns v.
        if constexpr (NeedsLo(I))
            v = _mm256_max_ps(_mm256_set1_ps(S.lo[I]), v);
        if constexpr (NeedsHi(I))
            v = _mm256_min_ps(_mm256_set1_ps(S.hi[I]), v);
        return v;
    }
    using Tables = NoTables;
    static Tables Fetch() { return {}; }
    LQ_AVX2 static void Forward8(const Tables&, __m256i r, __m256i g, __m256i b, __m256 c[3])
    {
        const __m256 R = _mm256_cvtepi32_ps(r), G = _mm256_cvtepi32_ps(g), B = _mm256_cvtepi32_ps(b);
        c[0] = Channel<0>(R, G, B);
        c[1] = Channel<1>(R, G, B);
        c[2] = Channel<2>(R, G, B);
    }
};

template <> struct Vector<Hsv>
{
    static constexpr bool kVector = true;
    struct Tables
    {
        const float* hue;
    };
    static Tables Fetch() { return {HueTable8()}; }
    LQ_AVX2 static void Forward8(const Tables& t, __m256i r, __m256i g, __m256i b, __m256 c[3])
    {
        const float* table = t.hue;
        const __m256i m = _mm256_max_epi32(_mm256_max_epi32(r, g), b);
        const __m256i n = _mm256_min_epi32(_mm256_min_epi32(r, g), b);
        const __m256 V = _mm256_mul_ps(_mm256_cvtepi32_ps(m), _mm256_set1_ps(kNorm8));
        const __m256 N = _mm256_mul_ps(_mm256_cvtepi32_ps(n), _mm256_set1_ps(kNorm8));
        const __m256 gray = _mm256_castsi256_ps(_mm256_cmpeq_epi32(m, n));
        const __m256i rg = _mm256_sub_epi32(r, g);
        const __m256i index =
            _mm256_add_epi32(_mm256_sub_epi32(_mm256_slli_epi32(rg, 9), rg),
                             _mm256_add_epi32(_mm256_sub_epi32(r, b), _mm256_set1_epi32(255 * 512)));
        c[0] = _mm256_i32gather_ps(table, index, 4);
        c[1] = _mm256_andnot_ps(gray, _mm256_div_ps(_mm256_sub_ps(V, N), V));
        c[2] = V;
    }
};

// Vector constants read from memory as operands of the arithmetic. The empty asm tells the compiler the
// lanes may have changed, so it neither folds them into a broadcast at every step nor holds them in
// registers (there are too many for sixteen); the lanes are never written.
template <class T, T C> struct Splat
{
    struct alignas(32) Lanes
    {
        T v[32 / sizeof(T)];
    };
    static inline Lanes kLanes = [] {
        Lanes l{};
        for (T& x : l.v)
            x = C;
        return l;
    }();
};
template <class T, T C> LQ_INLINE const T* SplatPtr()
{
    asm("" : "+m"(Splat<T, C>::kLanes.v));
    return Splat<T, C>::kLanes.v;
}
// A floating constant as a template argument, carried by its bits (not every compiler takes floating
// template arguments); the lanes hold exactly these bits.
template <class T, class Bits> struct ConstantBits
{
    Bits bits;
    constexpr ConstantBits(T v) : bits(std::bit_cast<Bits>(v)) {}
};
using F32 = ConstantBits<float, uint32_t>;
using F64 = ConstantBits<double, uint64_t>;

template <F32 C> LQ_AVX2 LQ_INLINE __m256 KF()
{
    return _mm256_load_ps(reinterpret_cast<const float*>(SplatPtr<uint32_t, C.bits>()));
}
template <int32_t C> LQ_AVX2 LQ_INLINE __m256i KI()
{
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(SplatPtr<int32_t, C>()));
}
template <int32_t C> LQ_AVX2 LQ_INLINE __m128i KI4()
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(SplatPtr<int32_t, C>()));
}
template <F64 C> LQ_AVX2 LQ_INLINE __m256d KD()
{
    return _mm256_load_pd(reinterpret_cast<const double*>(SplatPtr<uint64_t, C.bits>()));
}
// c0 u^n + c1 u^(n-1) + ... + cn by Horner's rule, in single precision.
template <F32 C0, F32... Cs> LQ_AVX2 LQ_INLINE __m256 Horner(__m256 u)
{
    __m256 v = KF<C0>();
    ((v = _mm256_add_ps(_mm256_mul_ps(v, u), KF<Cs>())), ...);
    return v;
}

// Cube roots of Lab: std::pow(t, kCubeRoot) for t above epsilon, without calling it for most values.
// t^e = cbrt(t) (1 + (e - 1/3) ln t) is evaluated in double precision to a relative error below 2^-35
// and rounded to single precision. Where that value lies within 2^-32 (relative) of a rounding boundary
// between two floats, std::pow itself is called, so libm's own rounding decides every close case;
// elsewhere libm's result is the nearest float (its error, measured over every float of the domain,
// stays below 2^-33 of the value), which is what the double value rounds to: the window is wider than
// both errors together (2^-35 + 2^-33 < 2^-32).
struct CubeRoot
{
    // 2^(k/3) for the exponents k = -7..0 of the values past epsilon (0.00886..2), as the low and the high
    // words of the doubles: eight 32-bit lanes each, which one lane permute per half looks up (a gather
    // of doubles costs several times more on some processors).
    struct alignas(32) ScaleWords
    {
        uint32_t low[8];
        uint32_t high[8];
    };
    static const ScaleWords* Scales()
    {
        static const ScaleWords table = [] {
            ScaleWords t{};
            for (int k = -7; k <= 0; ++k) {
                const uint64_t bits = std::bit_cast<uint64_t>(std::cbrt(std::ldexp(1.0, k)));
                t.low[k + 7] = static_cast<uint32_t>(bits);
                t.high[k + 7] = static_cast<uint32_t>(bits >> 32);
            }
            return t;
        }();
        return &table;
    }

    // The scales of eight slots 0..7: lanes 0-3 in `lo`, 4-7 in `hi`.
    LQ_AVX2 LQ_INLINE static void LookUpScales(__m256i slot, const ScaleWords* scales, __m256d& lo,
                                               __m256d& hi)
    {
        const __m256i low = _mm256_permutevar8x32_epi32(
            _mm256_load_si256(reinterpret_cast<const __m256i*>(scales->low)), slot);
        const __m256i high = _mm256_permutevar8x32_epi32(
            _mm256_load_si256(reinterpret_cast<const __m256i*>(scales->high)), slot);
        const __m256i a = _mm256_unpacklo_epi32(low, high); // doubles 0, 1 | 4, 5
        const __m256i b = _mm256_unpackhi_epi32(low, high); // doubles 2, 3 | 6, 7
        lo = _mm256_castsi256_pd(_mm256_permute2x128_si256(a, b, 0x20));
        hi = _mm256_castsi256_pd(_mm256_permute2x128_si256(a, b, 0x31));
    }

    // Four lanes of mantissa m, the single-precision start z0 of m^(-1/3), the correction term and the
    // scale 2^(k/3): t^e in double precision.
    LQ_AVX2 LQ_INLINE static __m256d Power(__m128 m, __m128 z0, __m128 term, __m256d scale)
    {
        const __m256d md = _mm256_cvtps_pd(m);
        __m256d z = _mm256_cvtps_pd(z0);
        // One Newton step for m^(-1/3): the error becomes 2 eps^2.
        const __m256d z3 = _mm256_mul_pd(_mm256_mul_pd(z, z), z);
        const __m256d e = _mm256_sub_pd(KD<1.0>(), _mm256_mul_pd(md, z3));
        z = _mm256_add_pd(z, _mm256_mul_pd(_mm256_mul_pd(z, e), KD<1.0 / 3.0>()));
        const __m256d root = _mm256_mul_pd(_mm256_mul_pd(md, _mm256_mul_pd(z, z)), scale);
        return _mm256_mul_pd(root, _mm256_add_pd(KD<1.0>(), _mm256_cvtps_pd(term)));
    }

    // Lanes of four doubles that may round to another float than the power's exact value: the bits below
    // a float's (in the low word of each double) within 2^21 units of their middle.
    LQ_AVX2 LQ_INLINE static __m128i Close(__m256d y)
    {
        const __m128i low = _mm256_castsi256_si128(
            _mm256_permutevar8x32_epi32(_mm256_castpd_si256(y), _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
        const __m128i offset =
            _mm_sub_epi32(_mm_and_si128(low, KI4<0x1FFFFFFF>()), KI4<(1 << 28) - (1 << 21)>());
        return _mm_cmpeq_epi32(_mm_srli_epi32(offset, 22), _mm_setzero_si128());
    }

    // F(t) of Lab for eight values.
    // The lanes of `slow` from libm (kept out of line, so that the common path keeps its registers).
    __attribute__((noinline)) static void Exact(const float* t, float* value, int slow)
    {
        for (int i = 0; i < 8; ++i)
            if (slow & (1 << i))
                value[i] = std::pow(t[i], kCubeRoot);
    }

    LQ_AVX2 LQ_INLINE static __m256 Eight(__m256 t, const ScaleWords* scales)
    {
        const __m256 linear =
            _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(KF<kKappa>(), t), KF<16.0f>()), KF<kInv116>());
        const __m256 above = _mm256_cmp_ps(t, KF<kEpsilon>(), _CMP_GT_OQ);
        const int aboveMask = _mm256_movemask_ps(above);
        if (!aboveMask)
            return linear;
        // t = 2^k m with m in [1, 2).
        const __m256i bits = _mm256_castps_si256(t);
        const __m256 m =
            _mm256_castsi256_ps(_mm256_or_si256(_mm256_and_si256(bits, KI<0x007FFFFF>()), KI<0x3F800000>()));
        const __m256i k = _mm256_sub_epi32(_mm256_srli_epi32(bits, 23), KI<127>());
        const __m256i slot = _mm256_add_epi32(k, KI<7>());
        const __m256i outside = _mm256_cmpgt_epi32(_mm256_srli_epi32(slot, 3), _mm256_setzero_si256());
        const __m256i safeSlot = _mm256_andnot_si256(outside, slot);
        const __m256 u = _mm256_sub_ps(_mm256_add_ps(m, m), KF<3.0f>());
        // m^(-1/3) to about 1.5e-6 in single precision.
        const __m256 z0 =
            Horner<0.00016122961309217456f, -0.0005285055142842453f, 0.0015348880641023962f,
                   -0.005550628118592448f, 0.021573674313441274f, -0.09706980108809815f, 0.8735803447516084f>(
                u);
        // The correction term (e - 1/3) ln t, with e - 1/3 = 2^-25 / 3, needs ln m to 5e-4 only.
        const __m256 lnm =
            Horner<0.013468357022266045f, -0.05887450304572134f, 0.33304448274091986f, 0.4058900644420565f>(
                u);
        const __m256 lnt = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(k), KF<0.6931472f>()), lnm);
        const __m256 term = _mm256_mul_ps(lnt, KF<0x1p-25f / 3.0f>());

        __m256d scaleLo, scaleHi;
        LookUpScales(safeSlot, scales, scaleLo, scaleHi);
        const __m256d lo = Power(_mm256_castps256_ps128(m), _mm256_castps256_ps128(z0),
                                 _mm256_castps256_ps128(term), scaleLo);
        const __m256d hi = Power(_mm256_extractf128_ps(m, 1), _mm256_extractf128_ps(z0, 1),
                                 _mm256_extractf128_ps(term, 1), scaleHi);
        const __m256i close = _mm256_set_m128i(Close(hi), Close(lo));
        const int slow = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_or_si256(close, outside))) & aboveMask;
        __m256 value = _mm256_set_m128(_mm256_cvtpd_ps(hi), _mm256_cvtpd_ps(lo));
        if (slow) {
            alignas(32) float tv[8], rv[8];
            _mm256_store_ps(tv, t);
            _mm256_store_ps(rv, value);
            Exact(tv, rv, slow);
            value = _mm256_load_ps(rv);
        }
        return _mm256_blendv_ps(linear, value, above);
    }
};

template <> struct Vector<Lab>
{
    static constexpr bool kVector = true;
    template <F32 Cr, F32 Cg, F32 Cb> LQ_AVX2 LQ_INLINE static __m256 Row(__m256 R, __m256 G, __m256 B)
    {
        return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(KF<Cr>(), R), _mm256_mul_ps(KF<Cg>(), G)),
                             _mm256_mul_ps(KF<Cb>(), B));
    }
    struct Tables
    {
        const float* decode;
        const CubeRoot::ScaleWords* scales;
    };
    static Tables Fetch() { return {DecodeTable<RgbPixel<uint8_t, 3>>(), CubeRoot::Scales()}; }
    LQ_AVX2 LQ_INLINE static void Forward8(const Tables& t, __m256i r, __m256i g, __m256i b, __m256 c[3])
    {
        const float* decode = t.decode;
        const CubeRoot::ScaleWords* scales = t.scales;
        const __m256 R = _mm256_i32gather_ps(decode, r, 4);
        const __m256 G = _mm256_i32gather_ps(decode, g, 4);
        const __m256 B = _mm256_i32gather_ps(decode, b, 4);
        const __m256 X = Row<0.412453f, 0.35758f, 0.180423f>(R, G, B);
        const __m256 Y = Row<0.212671f, 0.71516f, 0.072169f>(R, G, B);
        const __m256 Z = Row<0.019334f, 0.119193f, 0.950227f>(R, G, B);
        const __m256 fx = CubeRoot::Eight(_mm256_mul_ps(X, KF<kInvWhiteX>()), scales);
        const __m256 fy = CubeRoot::Eight(Y, scales);
        const __m256 fz = CubeRoot::Eight(_mm256_mul_ps(Z, KF<kInvWhiteZ>()), scales);
        c[0] = _mm256_sub_ps(_mm256_mul_ps(KF<116.0f>(), fy), KF<16.0f>());
        c[1] = _mm256_mul_ps(KF<500.0f>(), _mm256_sub_ps(fx, fy));
        c[2] = _mm256_mul_ps(KF<200.0f>(), _mm256_sub_ps(fy, fz));
    }
};

// The shuffle that takes byte O of each of four pixels in a lane to the low byte of a 32-bit lane.
// H is where the high lane's first pixel starts.
template <int Channels, char O, char H = 0> LQ_AVX2 inline __m256i Pick8()
{
    constexpr char s = Channels;
    return _mm256_setr_epi8(O, -1, -1, -1, s + O, -1, -1, -1, 2 * s + O, -1, -1, -1, 3 * s + O, -1, -1, -1,
                            H + O, -1, -1, -1, H + s + O, -1, -1, -1, H + 2 * s + O, -1, -1, -1,
                            H + 3 * s + O, -1, -1, -1);
}

// B, G, R bytes of eight pixels `Channels` bytes apart, as 32-bit lanes: pixels 0-3 in the low lane,
// 4-7 in the high one (for three channels, 28 bytes are read).
template <int Channels> LQ_AVX2 inline void Load8(const BYTE* p, __m256i& r, __m256i& g, __m256i& b)
{
    __m256i v;
    if constexpr (Channels == 3)
        v = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12)), 1);
    else
        v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    b = _mm256_shuffle_epi8(v, Pick8<Channels, 0>());
    g = _mm256_shuffle_epi8(v, Pick8<Channels, 1>());
    r = _mm256_shuffle_epi8(v, Pick8<Channels, 2>());
}

// The same for the last eight pixels of a row: no byte past them is read.
template <int Channels> LQ_AVX2 inline void Load8Last(const BYTE* p, __m256i& r, __m256i& g, __m256i& b)
{
    if constexpr (Channels == 3) {
        const __m256i v = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), 1);
        b = _mm256_shuffle_epi8(v, Pick8<3, 0, 4>());
        g = _mm256_shuffle_epi8(v, Pick8<3, 1, 4>());
        r = _mm256_shuffle_epi8(v, Pick8<3, 2, 4>());
    } else {
        Load8<Channels>(p, r, g, b);
    }
}

// Eight pixels of three floats from channel vectors, stored in pixel order (32-byte aligned if Stream).
template <bool Stream> LQ_AVX2 inline void Put8(BYTE* d, const __m256 c[3])
{
    // In each lane, the four pixels of that lane interleaved into three vectors.
    const __m256 ab_lo = _mm256_unpacklo_ps(c[0], c[1]); // a0 b0 a1 b1
    const __m256 ab_hi = _mm256_unpackhi_ps(c[0], c[1]); // a2 b2 a3 b3
    const __m256 q0 = _mm256_shuffle_ps(ab_lo, _mm256_shuffle_ps(c[2], c[0], _MM_SHUFFLE(1, 1, 0, 0)),
                                        _MM_SHUFFLE(2, 0, 1, 0));
    const __m256 q1 = _mm256_shuffle_ps(_mm256_shuffle_ps(c[1], c[2], _MM_SHUFFLE(1, 1, 1, 1)), ab_hi,
                                        _MM_SHUFFLE(1, 0, 2, 0));
    const __m256 w = _mm256_shuffle_ps(c[2], ab_hi, _MM_SHUFFLE(3, 2, 3, 2)); // c2 c3 a3 b3
    const __m256 q2 = _mm256_shuffle_ps(w, w, _MM_SHUFFLE(1, 3, 2, 0));
    const __m256 o0 = _mm256_permute2f128_ps(q0, q1, 0x20);
    const __m256 o1 = _mm256_permute2f128_ps(q2, q0, 0x30);
    const __m256 o2 = _mm256_permute2f128_ps(q1, q2, 0x31);
    float* f = reinterpret_cast<float*>(d);
    if constexpr (Stream) {
        _mm256_stream_ps(f, o0);
        _mm256_stream_ps(f + 8, o1);
        _mm256_stream_ps(f + 16, o2);
    } else {
        _mm256_storeu_ps(f, o0);
        _mm256_storeu_ps(f + 8, o1);
        _mm256_storeu_ps(f + 16, o2);
    }
}

// Eight pixels a step (AVX2).
template <class Space, int Channels, bool Stream> LQ_AVX2 int Body8(const BYTE* s, BYTE* d, int x, int width)
{
    constexpr int kSpare = Channels == 3 ? 2 : 0;
    const typename Vector<Space>::Tables tables = Vector<Space>::Fetch();
    // Sixteen pixels a step: 192 bytes, three whole cache lines from a 64-byte start.
    for (; x + 16 + kSpare <= width; x += 16) {
        __m256i r0, g0, b0, r1, g1, b1;
        Load8<Channels>(s + Channels * x, r0, g0, b0);
        Load8<Channels>(s + Channels * (x + 8), r1, g1, b1);
        __m256 c0[3], c1[3];
        Vector<Space>::Forward8(tables, r0, g0, b0, c0);
        Vector<Space>::Forward8(tables, r1, g1, b1, c1);
        Put8<Stream>(d + 12 * x, c0);
        Put8<Stream>(d + 12 * (x + 8), c1);
    }
    for (; x + 8 + kSpare <= width; x += 8) {
        __m256i r, g, b;
        Load8<Channels>(s + Channels * x, r, g, b);
        __m256 c[3];
        Vector<Space>::Forward8(tables, r, g, b, c);
        Put8<Stream>(d + 12 * x, c);
    }
    return x;
}

// Images larger than the caches are written with streaming stores, which skip reading the destination
// lines in first; a row start that cannot be brought to 32 bytes keeps ordinary stores.
template <class Space, int Channels>
LQ_AVX2 void ToSpaceRowAvx2(const BYTE* s, BYTE* d, int width, const RowJob& job)
{
    using Px = RgbPixel<uint8_t, Channels>;
    auto scalar = [&](int x) {
        uint32_t r, g, b;
        Px::Read(s + Channels * x, r, g, b);
        PutFloat3(d + 12 * x, Space::template Forward<Px>(r, g, b));
    };
    int x = 0;
    if (job.stream) {
        while (x < width && x < 15 && (reinterpret_cast<uintptr_t>(d + 12 * x) & 63) != 0)
            scalar(x++);
    }
    const bool stream = job.stream && (reinterpret_cast<uintptr_t>(d + 12 * x) & 31) == 0;
    x = stream ? Body8<Space, Channels, true>(s, d, x, width) : Body8<Space, Channels, false>(s, d, x, width);
    if (stream)
        _mm_sfence();
    // The rest of the row as the last eight pixels, some of them again (with the same values).
    if (x < width && width >= 8) {
        const int last = width - 8;
        for (; x < last; ++x)
            scalar(x);
        __m256i r, g, b;
        Load8Last<Channels>(s + Channels * last, r, g, b);
        __m256 c[3];
        Vector<Space>::Forward8(Vector<Space>::Fetch(), r, g, b, c);
        Put8<false>(d + 12 * last, c);
        x = width;
    }
    for (; x < width; ++x)
        scalar(x);
}
#endif

template <class Space> RowFn ToSpace(int rgbModel)
{
#if LQ_HAVE_SSE41_PATHS
    if constexpr (Vector<Space>::kVector) {
        if (rgbModel == LQCM_RGB8 && HasAvx2())
            return &ToSpaceRowAvx2<Space, 3>;
        if (rgbModel == LQCM_RGBA8 && HasAvx2())
            return &ToSpaceRowAvx2<Space, 4>;
    }
#endif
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
    if (source == model)
        return FromSpace<Space>(target);
    if (target == model)
        return ToSpace<Space>(source);
    return nullptr;
}

} // namespace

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
        return is16 ? nullptr : FromLuminance<4>(target);
    case LQCM_LOGL2:
        return FromLuminance<4>(target);
    case LQCM_LOGLUV:
    case LQCM_LOGLUV2:
        if (is16 && source == LQCM_LOGLUV)
            return nullptr;
        if (target == LQCM_GRAY8)
            return &LuminanceRow<12, 8, 1>;
        if (target == LQCM_GRAY16)
            return &LuminanceRow<12, 16, 1>;
        return FromSpace<LogLuv>(target);
    default:
        break;
    }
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
