#include "LQHwySpaces.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Compiled once for every target Highway generates; the dispatch tables come after the last pass.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LQHwySpaces.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "LQHwyPixelBlocks-inl.h"

#ifndef LQ_HWY_SPACES_ONCE
#define LQ_HWY_SPACES_ONCE
namespace lqcc {
namespace {

// 2^(-k/3) for the exponents k = -7..0 of the values past epsilon (0.00886..2), padded for a lane permute of
// up to 16 lanes.
struct CubeRootTable
{
    alignas(64) float scale[16];
};

const CubeRootTable& CubeRootScales()
{
    static const CubeRootTable table = [] {
        CubeRootTable t{};
        for (int k = -7; k <= 0; ++k)
            t.scale[k + 7] = static_cast<float>(std::cbrt(std::ldexp(1.0, -k)));
        return t;
    }();
    return table;
}

// The roots the vector estimate cannot decide, from libm itself. `flags` holds a bit a lane for each of
// the vectors of t, n lanes and `bytes` bytes each, the last one ending at len.
__attribute__((noinline)) void ExactRoots(const float* t, float* value, const std::uint8_t* flags,
                                          std::size_t len, std::size_t n, std::size_t bytes, float e)
{
    const std::size_t vectors = (len + n - 1) / n;
    if (n % 8 == 0) {
        // The flags are one run of bits, bit i the value i but in the last vector.
        const std::size_t last = (vectors - 1) * n, words = (vectors * n + 63) / 64;
        for (std::size_t w = 0; w < words; ++w) {
            std::uint64_t lanes = 0;
            std::memcpy(&lanes, flags + 8 * w, std::min<std::size_t>(8, vectors * bytes - 8 * w));
            for (; lanes != 0; lanes &= lanes - 1) {
                std::size_t i = 64 * w + static_cast<std::size_t>(__builtin_ctzll(lanes));
                if (i >= last)
                    i += len - n - last;
                value[i] = std::pow(t[i], e);
            }
        }
        return;
    }
    for (std::size_t v = 0; v < vectors; ++v, flags += bytes) {
        const std::size_t at = std::min(v * n, len - n);
        for (std::size_t b = 0; b < bytes; ++b)
            for (unsigned lanes = flags[b]; lanes != 0; lanes &= lanes - 1) {
                const std::size_t i = at + 8 * b + static_cast<std::size_t>(__builtin_ctz(lanes));
                value[i] = std::pow(t[i], e);
            }
    }
}

// Period-3 patterns of the Lab channels from the roots fx, fy, fz of a pixel, as lanes of three floats a
// pixel: channel = (A - B) x scale - offset with A = fy, fx, fy and B = 0, fy, fz. Lane j + phase of a
// vector starting at a flat position of that phase mod 3.
struct LabPatterns
{
    static constexpr std::size_t kLength = 3 + 64;
    float scale[kLength], offset[kLength];
    std::int32_t first[kLength]; // the lanes of channel L: A from the next value, B zero
};

const LabPatterns& LabChannelPatterns()
{
    static const LabPatterns patterns = [] {
        LabPatterns p{};
        for (std::size_t j = 0; j < LabPatterns::kLength; ++j) {
            static constexpr float kScale[] = {116.0f, 500.0f, 200.0f};
            p.scale[j] = kScale[j % 3];
            p.offset[j] = j % 3 == 0 ? 16.0f : 0.0f;
            p.first[j] = j % 3 == 0 ? -1 : 0;
        }
        return p;
    }();
    return patterns;
}

} // namespace
} // namespace lqcc
#endif

HWY_BEFORE_NAMESPACE();
namespace lqcc {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET != HWY_SCALAR

using DF = hn::ScalableTag<float>;
using VF = hn::Vec<DF>;
using DI = hn::RebindToSigned<DF>;
using VI = hn::Vec<DI>;
using DU = hn::RebindToUnsigned<DF>;
using VU = hn::Vec<DU>;

// c0 u^n + c1 u^(n-1) + ... + cn by Horner's rule, in single precision with fused steps (the
// polynomials below serve the cube root's estimate only, whose accuracy, not its bits, counts).
template <std::size_t K> HWY_INLINE VF Horner(VF u, const float (&c)[K])
{
    const DF df;
    VF v = hn::Set(df, c[0]);
    for (std::size_t i = 1; i < K; ++i)
        v = hn::MulAdd(v, u, hn::Set(df, c[i]));
    return v;
}

// Cube roots of Lab: std::pow(t, e) for t above epsilon (e the float nearest 1/3), without calling it for
// most values. t^e = cbrt(t) (1 + (e - 1/3) ln t) is estimated well beyond single precision and rounded
// to a float. libm's result is the float nearest t^e but where t^e lies within 2^-33.2 (relative) of a
// rounding boundary between two floats (measured over every float of the domain). So a lane whose
// estimate lies closer to a boundary than that and the estimate's own error together is flagged and
// std::pow itself decides it; every other lane rounds to libm's float.
struct CubeRoot
{
    using DH = hn::Half<DF>;
    using DD = hn::Repartition<double, DF>;

    // Half the lanes: t, the single-precision estimate z of t^(-1/3) and the correction term: t^e in
    // double precision. With r = t z^2 and w = t z^3 = 1 + d, t^(1/3) = r w^(-2/3) = r (1 - 2/3 d + 5/9 d^2)
    // to 0.5 d^3, and t^e = t^(1/3) (1 + term): within 2^-36.9 of t^e over the domain.
    static HWY_INLINE hn::Vec<DD> Power(hn::Vec<DH> t, hn::Vec<DH> z0, hn::Vec<DH> term)
    {
        const DD dd;
        const auto z = hn::PromoteTo(dd, z0);
        const auto r = hn::Mul(hn::PromoteTo(dd, t), hn::Mul(z, z));
        const auto d = hn::MulSub(r, z, hn::Set(dd, 1.0));
        const auto q = hn::MulAdd(d, hn::Set(dd, 5.0 / 9.0), hn::Set(dd, -2.0 / 3.0));
        return hn::MulAdd(r, hn::MulAdd(q, d, hn::PromoteTo(dd, term)), r);
    }

    // Lanes whose double may round to another float than libm: the 29 bits below a float's within 1.25 2^20
    // units of their middle, 1.25 2^-33 of the value or more (> 2^-36.9 + 2^-33.2). They are all in the
    // low words of the doubles.
    static HWY_INLINE hn::Mask<DF> Close(hn::Vec<DD> lo, hn::Vec<DD> hi)
    {
        const DI di;
        const VI low = hn::ConcatEven(di, hn::BitCast(di, hi), hn::BitCast(di, lo));
        const VI offset = hn::Abs(hn::Sub(hn::And(low, hn::Set(di, 0x1FFFFFFF)), hn::Set(di, 1 << 28)));
        return hn::RebindMask(DF(), hn::Lt(offset, hn::Set(di, (1 << 20) + (1 << 18))));
    }

#if HWY_NATIVE_FMA
    // The same in single precision with fused steps: r = t z^2 as the unevaluated sum rh + rl (error-free
    // products), d = t z^3 - 1 and the root r (1 + (-2/3 + 5/9 d) d + term) = rh + s rounded to y. That
    // sum is within 2^-34.7 of t^e over the domain. Flagged: y + e (e = rh + s - y, exact) within 2^-31 of
    // the binade of y, 2^-32 of the value or more (> 2^-34.7 + 2^-33.2), from the boundary, and y a power
    // of two (the boundary below it is half as far).
    static HWY_INLINE VF Refine(VF t, VF z, VF term, hn::Mask<DF>& close)
    {
        const DF df;
        const DU du;
        const VF ph = hn::Mul(t, z), pl = hn::MulSub(t, z, ph);
        const VF rh = hn::Mul(ph, z), rl = hn::MulAdd(pl, z, hn::MulSub(ph, z, rh));
        const VF d = hn::MulAdd(rl, z, hn::MulSub(rh, z, hn::Set(df, 1.0f)));
        const VF q = hn::MulAdd(d, hn::Set(df, 5.0f / 9.0f), hn::Set(df, -2.0f / 3.0f));
        const VF s = hn::MulAdd(rh, hn::MulAdd(q, d, term), rl);
        const VF y = hn::Add(rh, s);
        const VF e = hn::Sub(s, hn::Sub(y, rh));
        const VF binade = hn::BitCast(df, hn::And(hn::BitCast(du, y), hn::Set(du, 0x7F800000u)));
        close =
            hn::Or(hn::Gt(hn::Abs(e), hn::Mul(binade, hn::Set(df, 0x1p-24f - 0x1p-31f))), hn::Eq(y, binade));
        return y;
    }
#endif

    // The form's constants as vectors, set once a row (the stores of the row may alias the form).
    struct Constants
    {
        VF kappa, inv116, epsilon;
        float cubeRoot;
        const CubeRootTable* scales;
    };

    // 2^(-k/3) of the slots 0..7.
    static HWY_INLINE VF LookUpScale(VI slot, const CubeRootTable& t)
    {
        const DF df;
        if constexpr (hn::MaxLanes(df) == 8 || hn::MaxLanes(df) == 16)
            return hn::TableLookupLanes(hn::Load(df, t.scale), hn::IndicesFromVec(df, slot));
        else
            return hn::GatherIndex(df, t.scale, slot);
    }

    // The cube-root rule of the lanes of t; `exact` gets the lanes whose root must come from libm.
    static HWY_INLINE VF Eight(VF t, const Constants& f, hn::Mask<DF>& exact)
    {
        const DF df;
        const DI di;
        const DU du;
        const DH dh;
        const VF linear = hn::Mul(hn::Add(hn::Mul(f.kappa, t), hn::Set(df, 16.0f)), f.inv116);
        const auto above = hn::Gt(t, f.epsilon);
        // t = 2^k m with m in [1, 2).
        const VU bits = hn::BitCast(du, t);
        const VF m =
            hn::BitCast(df, hn::Or(hn::And(bits, hn::Set(du, 0x007FFFFFu)), hn::Set(du, 0x3F800000u)));
        const VI k = hn::Sub(hn::BitCast(di, hn::ShiftRight<23>(bits)), hn::Set(di, 127));
        // Slots 0..7 hold every t from epsilon to 2; none of 8-bit colours is past 1.32.
        const VI slot = hn::And(hn::Add(k, hn::Set(di, 7)), hn::Set(di, 7));
        const auto outside = hn::Ge(t, hn::Set(df, 2.0f));
        const VF u = hn::MulAdd(m, hn::Set(df, 2.0f), hn::Set(df, -3.0f));
        // m^(-1/3) to 4.5e-5 in single precision (d below 1.4e-4), then t^(-1/3).
        static constexpr float kZ[] = {0.0017364250961691141f, -0.006208131089806557f, 0.021523043513298035f,
                                       -0.09690696746110916f, 0.8735804557800293f};
        const VF z0 = hn::Mul(Horner(u, kZ), LookUpScale(slot, *f.scales));
        // The correction term (e - 1/3) ln t, with e - 1/3 = 2^-25 / 3, needs ln m to 5e-4 only.
        constexpr float kDelta = 0x1p-25f / 3.0f;
        static constexpr float kLn[] = {0.013468357022266045f * kDelta, -0.05887450304572134f * kDelta,
                                        0.33304448274091986f * kDelta, 0.4058900644420565f * kDelta};
        const VF term = hn::MulAdd(hn::ConvertTo(df, k), hn::Set(df, 0.6931472f * kDelta), Horner(u, kLn));

#if HWY_NATIVE_FMA
        const VF value = Refine(t, z0, term, exact);
#else
        const auto lo = Power(hn::LowerHalf(dh, t), hn::LowerHalf(dh, z0), hn::LowerHalf(dh, term));
        const auto hi = Power(hn::UpperHalf(dh, t), hn::UpperHalf(dh, z0), hn::UpperHalf(dh, term));
        const VF value = hn::Combine(df, hn::DemoteTo(dh, hi), hn::DemoteTo(dh, lo));
        exact = Close(lo, hi);
#endif
        exact = hn::And(above, hn::Or(exact, outside));
        return hn::IfThenElse(above, value, linear);
    }
};

template <SpaceRowForm::Kind Kind> struct Forward;

template <> struct Forward<SpaceRowForm::Linear>
{
    VF fwd[3][3], lo[3], hi[3], norm;
    bool clampLo[3], clampHi[3];
    explicit Forward(const SpaceRowForm& f)
    {
        const DF df;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                fwd[i][j] = hn::Set(df, f.fwd[i][j]);
            lo[i] = hn::Set(df, f.lo[i]);
            hi[i] = hn::Set(df, f.hi[i]);
            clampLo[i] = f.clampLo[i];
            clampHi[i] = f.clampHi[i];
        }
        norm = hn::Set(df, f.norm);
    }
    HWY_INLINE VF Channel(int i, VF R, VF G, VF B) const
    {
        const VF sum = hn::Add(hn::Add(hn::Mul(fwd[i][0], R), hn::Mul(fwd[i][1], G)), hn::Mul(fwd[i][2], B));
        VF v = hn::Mul(sum, norm);
        // As std::clamp(v, lo, hi).
        if (clampHi[i])
            v = hn::IfThenElse(hn::Lt(hi[i], v), hi[i], v);
        if (clampLo[i])
            v = hn::IfThenElse(hn::Lt(v, lo[i]), lo[i], v);
        return v;
    }
    HWY_INLINE void operator()(VU r, VU g, VU b, VF& c0, VF& c1, VF& c2) const
    {
        const DF df;
        const DI di;
        const VF R = hn::ConvertTo(df, hn::BitCast(di, r)), G = hn::ConvertTo(df, hn::BitCast(di, g)),
                 B = hn::ConvertTo(df, hn::BitCast(di, b));
        c0 = Channel(0, R, G, B);
        c1 = Channel(1, R, G, B);
        c2 = Channel(2, R, G, B);
    }
};

template <> struct Forward<SpaceRowForm::Hsv>
{
    VF norm;
    const float* table;
    explicit Forward(const SpaceRowForm& f) : norm(hn::Set(DF(), f.norm)), table(f.table) {}
    HWY_INLINE void operator()(VU r, VU g, VU b, VF& c0, VF& c1, VF& c2) const
    {
        const DF df;
        const DI di;
        const VI ri = hn::BitCast(di, r), gi = hn::BitCast(di, g), bi = hn::BitCast(di, b);
        const VI m = hn::Max(hn::Max(ri, gi), bi);
        const VI n = hn::Min(hn::Min(ri, gi), bi);
        const VF V = hn::Mul(hn::ConvertTo(df, m), norm);
        const VF N = hn::Mul(hn::ConvertTo(df, n), norm);
        const auto gray = hn::RebindMask(df, hn::Eq(m, n));
        const VI rg = hn::Sub(ri, gi);
        const VI index =
            hn::Add(hn::Sub(hn::ShiftLeft<9>(rg), rg), hn::Add(hn::Sub(ri, bi), hn::Set(di, 255 * 512)));
        c0 = hn::GatherIndex(df, table, index);
        c1 = hn::IfThenZeroElse(gray, hn::Div(hn::Sub(V, N), V));
        c2 = V;
    }
};

// B, G, R of the lanes' pixels `Channels` bytes apart, reading no byte past them.
template <int Channels> HWY_INLINE void LoadPixels(const std::uint8_t* p, VU& r, VU& g, VU& b)
{
    const DU du;
    const hn::Rebind<std::uint8_t, DF> d8;
    hn::Vec<decltype(d8)> b8, g8, r8;
    if constexpr (Channels == 3) {
        hn::LoadInterleaved3(d8, p, b8, g8, r8);
    } else {
        hn::Vec<decltype(d8)> a8;
        hn::LoadInterleaved4(d8, p, b8, g8, r8, a8);
    }
    b = hn::PromoteTo(du, b8);
    g = hn::PromoteTo(du, g8);
    r = hn::PromoteTo(du, r8);
}

// The same by whole blocks: each 128-bit block takes the 16 bytes of its four pixels (three channels:
// from p + 12 k, so 4 bytes past the last pixel are read) and spreads their bytes into 32-bit lanes.
template <int Channels> HWY_INLINE void LoadPixelsBlocks(const std::uint8_t* p, VU& r, VU& g, VU& b)
{
    const DU du;
    const hn::Repartition<std::uint8_t, DU> d8;
    if constexpr (Channels == 4) {
        const VU w = hn::BitCast(du, hn::LoadU(d8, p));
        const VU m = hn::Set(du, 0xFFu);
        b = hn::And(w, m);
        g = hn::And(hn::ShiftRight<8>(w), m);
        r = hn::And(hn::ShiftRight<16>(w), m);
    } else {
        const auto v = lqip::HWY_NAMESPACE::LoadPixelBlocks3(d8, p);
        alignas(16) static constexpr std::uint8_t kPick[3][16] = {
            {0, 128, 128, 128, 3, 128, 128, 128, 6, 128, 128, 128, 9, 128, 128, 128},
            {1, 128, 128, 128, 4, 128, 128, 128, 7, 128, 128, 128, 10, 128, 128, 128},
            {2, 128, 128, 128, 5, 128, 128, 128, 8, 128, 128, 128, 11, 128, 128, 128}};
        b = hn::BitCast(du, hn::TableLookupBytesOr0(v, hn::LoadDup128(d8, kPick[0])));
        g = hn::BitCast(du, hn::TableLookupBytesOr0(v, hn::LoadDup128(d8, kPick[1])));
        r = hn::BitCast(du, hn::TableLookupBytesOr0(v, hn::LoadDup128(d8, kPick[2])));
    }
}

// The pixels of a row from x on into 32-bit lanes: by blocks where the bytes they read past the vector's
// pixels (two spare pixels of three bytes) are still in the row.
template <int Channels>
HWY_INLINE void LoadRowPixels(const std::uint8_t* s, std::size_t x, std::size_t width, VU& r, VU& g, VU& b)
{
    constexpr std::size_t kSpare = Channels == 3 ? 2 : 0;
    if (x + hn::Lanes(DF()) + kSpare <= width)
        LoadPixelsBlocks<Channels>(s + Channels * x, r, g, b);
    else
        LoadPixels<Channels>(s + Channels * x, r, g, b);
}

// body(x) for the vectors of `width` lanes, the last one a whole vector ending at width (some lanes again).
template <class Body> HWY_INLINE void ForEachVector(std::size_t width, const Body& body)
{
    const std::size_t n = hn::Lanes(DF());
    std::size_t x = 0;
    for (; x + n <= width; x += n)
        body(x);
    if (x < width)
        body(width - n);
}

template <SpaceRowForm::Kind Kind, int Channels>
bool Convert(const SpaceRowForm& f, const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    const DF df;
    if (width < hn::Lanes(df))
        return false;
    const Forward<Kind> forward(f);
    // Plain stores even for images far larger than the caches: streamed rows of three floats measured
    // slower on one core.
    ForEachVector(width, [&](std::size_t x) HWY_ATTR {
        VU r, g, b;
        LoadRowPixels<Channels>(s, x, width, r, g, b);
        VF c0, c1, c2;
        forward(r, g, b, c0, c1, c2);
        hn::StoreInterleaved3(c0, c1, c2, df, reinterpret_cast<float*>(d + 12 * x));
    });
    return true;
}

// Lab by pieces of a row in passes over buffers in the first cache, all of three floats a pixel as the
// output: the roots' arguments of the pixels, their roots with the lanes to take from libm flagged, those
// lanes in one scalar pass (no branch in the vector loops), then the channels.
template <int Channels>
bool ConvertLab(const SpaceRowForm& f, const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    const DF df;
    const DI di;
    const hn::Full128<float> d4;
    const std::size_t n = hn::Lanes(df);
    constexpr std::size_t kPiece = 512, kMaxLanes = LabPatterns::kLength - 3;
    if (width < n || n > kMaxLanes || f.xyzTable == nullptr)
        return false;
    const CubeRoot::Constants root = {hn::Set(df, f.kappa), hn::Set(df, f.inv116), hn::Set(df, f.epsilon),
                                      f.cubeRoot, &CubeRootScales()};
    alignas(16) const float whites[4] = {f.invWhiteX, 1.0f, f.invWhiteZ, 1.0f};
    const auto white = hn::Load(d4, whites);
    const LabPatterns& pattern = LabChannelPatterns();
    // One spare value before and after the roots for the channels' neighbours, two after the arguments for
    // the lanes past the last pixel that its stores write.
    HWY_ALIGN float t[3 * kPiece + 2], value[3 * kPiece + 2];
    value[0] = value[3 * kPiece + 1] = 0.0f;
    float* fxyz = value + 1;
    const std::size_t bytes = (n + 7) / 8;
    std::uint8_t flags[(3 * kPiece / 4 + 1) * (kMaxLanes / 8 + 1) + 8];
    for (std::size_t x0 = 0; x0 < width; x0 += kPiece) {
        // A short last piece takes a whole vector, some pixels again.
        const std::size_t start = std::min(x0, width - n), len = std::min(kPiece, width - start),
                          len3 = 3 * len;
        // X / Xn, Y, Z / Zn of each pixel from its channels' contributions (the same products and sums).
        // A pixel's bytes by one load of four (of eight for two), reading no byte past the row.
        const std::uint8_t* p = s + Channels * start;
        const float* table = f.xyzTable;
        const auto contribution = [&](std::uint32_t bgr) HWY_ATTR {
            return hn::Add(hn::Add(hn::LoadU(d4, table + ((bgr >> 14) & 0x3FC)),
                                   hn::LoadU(d4, table + 1024 + ((bgr >> 6) & 0x3FC))),
                           hn::LoadU(d4, table + 2048 + ((bgr << 2) & 0x3FC)));
        };
        const std::size_t spare = start + len < width ? 0 : 1; // pixels whose bytes end the row
        std::size_t i = 0;
#if HWY_CAP_GE256
        // Two pixels a vector; the fourth lanes go out by a permute.
        const hn::FixedTag<float, 8> d8;
        const auto white8 = hn::Combine(d8, white, white);
        alignas(32) static constexpr std::int32_t kPack[8] = {0, 1, 2, 4, 5, 6, 7, 7};
        const auto pack = hn::SetTableIndices(d8, kPack);
        for (; i + 2 + spare <= len; i += 2, p += 2 * Channels) {
            std::uint64_t two;
            std::memcpy(&two, p, sizeof two);
            const auto sum = hn::Combine(d8, contribution(static_cast<std::uint32_t>(two >> (8 * Channels))),
                                         contribution(static_cast<std::uint32_t>(two)));
            hn::StoreU(hn::TableLookupLanes(hn::Mul(sum, white8), pack), d8, t + 3 * i);
        }
#endif
        for (; i + spare < len; ++i, p += Channels) {
            std::uint32_t bgr;
            std::memcpy(&bgr, p, sizeof bgr);
            hn::StoreU(hn::Mul(contribution(bgr), white), d4, t + 3 * i);
        }
        for (; i < len; ++i, p += Channels)
            hn::StoreU(hn::Mul(contribution(p[0] | p[1] << 8 | p[2] << 16), white), d4, t + 3 * i);
        std::uint8_t* flag = flags;
        float* out = reinterpret_cast<float*>(d + 12 * start);
        ForEachVector(len3, [&](std::size_t i) HWY_ATTR {
            // The output lines on their way while the roots take the time.
            hwy::Prefetch(out + i);
            hn::Mask<DF> slow;
            hn::StoreU(CubeRoot::Eight(hn::LoadU(df, t + i), root, slow), df, fxyz + i);
            hn::StoreMaskBits(df, slow, flag);
            flag += bytes;
        });
        ExactRoots(t, fxyz, flags, len3, n, bytes, f.cubeRoot);
        fxyz[len3] = 0.0f; // read past a short piece's roots, not used
        ForEachVector(len3, [&](std::size_t i) HWY_ATTR {
            const std::size_t phase = i % 3;
            const auto first = hn::RebindMask(df, hn::MaskFromVec(hn::LoadU(di, pattern.first + phase)));
            const VF a = hn::IfThenElse(first, hn::LoadU(df, fxyz + i + 1), hn::LoadU(df, fxyz + i - 1));
            const VF b = hn::IfThenZeroElse(first, hn::LoadU(df, fxyz + i));
            const VF c = hn::Sub(hn::Mul(hn::Sub(a, b), hn::LoadU(df, pattern.scale + phase)),
                                 hn::LoadU(df, pattern.offset + phase));
            hn::StoreU(c, df, out + i);
        });
    }
    return true;
}

bool SpaceRowFromRgb8Impl(const SpaceRowForm& f, int channels, const std::uint8_t* s, std::uint8_t* d,
                          std::size_t width)
{
    const bool four = channels == 4;
    switch (f.kind) {
    case SpaceRowForm::Linear:
        return four ? Convert<SpaceRowForm::Linear, 4>(f, s, d, width)
                    : Convert<SpaceRowForm::Linear, 3>(f, s, d, width);
    case SpaceRowForm::Hsv:
        return four ? Convert<SpaceRowForm::Hsv, 4>(f, s, d, width)
                    : Convert<SpaceRowForm::Hsv, 3>(f, s, d, width);
    case SpaceRowForm::Lab:
        return four ? ConvertLab<4>(f, s, d, width) : ConvertLab<3>(f, s, d, width);
    }
    return false;
}

#else

bool SpaceRowFromRgb8Impl(const SpaceRowForm&, int, const std::uint8_t*, std::uint8_t*, std::size_t)
{
    return false;
}

#endif

} // namespace HWY_NAMESPACE
} // namespace lqcc
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqcc {

HWY_EXPORT(SpaceRowFromRgb8Impl);

bool SpaceRowFromRgb8(const SpaceRowForm& form, int channels, const std::uint8_t* s, std::uint8_t* d,
                      std::size_t width)
{
    return HWY_DYNAMIC_DISPATCH(SpaceRowFromRgb8Impl)(form, channels, s, d, width);
}

} // namespace lqcc
#endif
