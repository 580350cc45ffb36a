#include "LQHwySpaces.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Compiled once for every target Highway generates; the dispatch tables come after the last pass.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LQHwySpaces.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include "LQHwyPixelBlocks-inl.h"

#ifndef LQ_HWY_SPACES_ONCE
#define LQ_HWY_SPACES_ONCE
namespace lqcc {
namespace {

// 2^(k/3) for the exponents k = -7..0 of the values past epsilon (0.00886..2), as doubles and as their low
// and high words (for a lane permute per half in place of a gather of doubles, which costs several times
// more on some processors).
struct CubeRootTable
{
    alignas(64) double scale[8];
    alignas(64) std::uint32_t low[8];
    alignas(64) std::uint32_t high[8];
};

const CubeRootTable& CubeRootScales()
{
    static const CubeRootTable table = [] {
        CubeRootTable t{};
        for (int k = -7; k <= 0; ++k) {
            t.scale[k + 7] = std::cbrt(std::ldexp(1.0, k));
            std::uint64_t bits;
            std::memcpy(&bits, &t.scale[k + 7], sizeof bits);
            t.low[k + 7] = static_cast<std::uint32_t>(bits);
            t.high[k + 7] = static_cast<std::uint32_t>(bits >> 32);
        }
        return t;
    }();
    return table;
}

// The lanes the vector estimate cannot decide, from libm itself (out of line: the common path keeps its
// registers).
__attribute__((noinline)) void ExactRoots(const float* t, float* value, const std::uint8_t* slow,
                                          std::size_t n, float e)
{
    for (std::size_t i = 0; i < n; ++i)
        if (slow[i])
            value[i] = std::pow(t[i], e);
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

// The same for seven coefficients by Estrin's scheme: half the dependent steps.
HWY_INLINE VF Estrin7(VF u, const float (&c)[7])
{
    const DF df;
    const VF u2 = hn::Mul(u, u), u4 = hn::Mul(u2, u2);
    const VF a = hn::MulAdd(hn::Set(df, c[5]), u, hn::Set(df, c[6]));
    const VF b = hn::MulAdd(hn::Set(df, c[3]), u, hn::Set(df, c[4]));
    const VF d = hn::MulAdd(hn::Set(df, c[0]), u2, hn::MulAdd(hn::Set(df, c[1]), u, hn::Set(df, c[2])));
    return hn::MulAdd(u4, d, hn::MulAdd(u2, b, a));
}

// Cube roots of Lab: std::pow(t, e) for t above epsilon (e the float nearest 1/3), without calling it for
// most values. t^e = cbrt(t) (1 + (e - 1/3) ln t) is evaluated in double precision to a relative error
// below 2^-35 and rounded to single precision. Where that value lies within 2^-32 (relative) of a rounding
// boundary between two floats, std::pow itself is called, so libm's own rounding decides every close case;
// elsewhere libm's result is the nearest float (its error, measured over every float of the domain, stays
// below 2^-33 of the value), which is what the double value rounds to: the window is wider than both errors
// together (2^-35 + 2^-33 < 2^-32).
struct CubeRoot
{
    using DH = hn::Half<DF>;
    using DD = hn::Repartition<double, DF>;
    using DD64 = hn::RebindToSigned<DD>;
    using DDU = hn::RebindToUnsigned<DD>;

    // Half the lanes: mantissa m, the single-precision start z0 of m^(-1/3), the correction term and the
    // slot of 2^(k/3): t^e in double precision.
    static HWY_INLINE hn::Vec<DD> Power(hn::Vec<DH> m, hn::Vec<DH> z0, hn::Vec<DH> term, hn::Vec<DD> scale)
    {
        const DD dd;
        const auto one = hn::Set(dd, 1.0);
        const auto md = hn::PromoteTo(dd, m);
        auto z = hn::PromoteTo(dd, z0);
        // One Newton step for m^(-1/3): the error becomes 2 eps^2.
        const auto z3 = hn::Mul(hn::Mul(z, z), z);
        const auto e = hn::NegMulAdd(md, z3, one);
        z = hn::MulAdd(hn::Mul(z, e), hn::Set(dd, 1.0 / 3.0), z);
        const auto root = hn::Mul(hn::Mul(md, hn::Mul(z, z)), scale);
        return hn::MulAdd(root, hn::PromoteTo(dd, term), root);
    }

    // Lanes whose double may round to another float than the power's exact value: the 29 bits below a
    // float's within 2^21 units of their middle.
    static HWY_INLINE hn::Mask<DD> Close(hn::Vec<DD> y)
    {
        const DDU du;
        const auto low = hn::And(hn::BitCast(du, y), hn::Set(du, 0x1FFFFFFFull));
        const auto offset = hn::Sub(low, hn::Set(du, (1ull << 28) - (1ull << 21)));
        return hn::RebindMask(DD(), hn::Eq(hn::ShiftRight<22>(offset), hn::Zero(du)));
    }

    // The form's constants as vectors, set once a row (the stores of the row may alias the form).
    struct Constants
    {
        VF kappa, inv116, epsilon;
        float cubeRoot;
        const CubeRootTable* scales;
    };

    // 2^(k/3) of the slots 0..7: the lower half of the lanes in lo, the upper in hi.
    static HWY_INLINE void LookUpScales(VI slot, const CubeRootTable& t, hn::Vec<DD>& lo, hn::Vec<DD>& hi)
    {
        const DD dd;
        const DD64 d64;
        const hn::Half<DI> dhi;
        if constexpr (hn::MaxLanes(DF()) == 8) {
            const DU du;
            const auto index = hn::IndicesFromVec(du, hn::BitCast(du, slot));
            const VU low = hn::TableLookupLanes(hn::Load(du, t.low), index);
            const VU high = hn::TableLookupLanes(hn::Load(du, t.high), index);
            const VU a = hn::InterleaveLower(du, low, high); // doubles 0, 1 | 4, 5
            const VU b = hn::InterleaveUpper(du, low, high); // doubles 2, 3 | 6, 7
            lo = hn::BitCast(dd, hn::ConcatLowerLower(du, b, a));
            hi = hn::BitCast(dd, hn::ConcatUpperUpper(du, b, a));
        } else if constexpr (hn::MaxLanes(DD()) == 8) {
            const auto table = hn::Load(dd, t.scale);
            lo = hn::TableLookupLanes(table,
                                      hn::IndicesFromVec(dd, hn::PromoteTo(d64, hn::LowerHalf(dhi, slot))));
            hi = hn::TableLookupLanes(table,
                                      hn::IndicesFromVec(dd, hn::PromoteTo(d64, hn::UpperHalf(dhi, slot))));
        } else {
            lo = hn::GatherIndex(dd, t.scale, hn::PromoteTo(d64, hn::LowerHalf(dhi, slot)));
            hi = hn::GatherIndex(dd, t.scale, hn::PromoteTo(d64, hn::UpperHalf(dhi, slot)));
        }
    }

    static HWY_INLINE VF Eight(VF t, const Constants& f)
    {
        const DF df;
        const DI di;
        const DU du;
        const DH dh;
        const VF linear = hn::Mul(hn::Add(hn::Mul(f.kappa, t), hn::Set(df, 16.0f)), f.inv116);
        const auto above = hn::Gt(t, f.epsilon);
        if (hn::AllFalse(df, above))
            return linear;
        // t = 2^k m with m in [1, 2).
        const VU bits = hn::BitCast(du, t);
        const VF m =
            hn::BitCast(df, hn::Or(hn::And(bits, hn::Set(du, 0x007FFFFFu)), hn::Set(du, 0x3F800000u)));
        const VI k = hn::Sub(hn::BitCast(di, hn::ShiftRight<23>(bits)), hn::Set(di, 127));
        const VI slot = hn::Add(k, hn::Set(di, 7));
        const auto outside = hn::Ne(hn::BitCast(di, hn::ShiftRight<3>(hn::BitCast(du, slot))), hn::Zero(di));
        const VI safeSlot = hn::IfThenZeroElse(outside, slot);
        const VF u = hn::Sub(hn::Add(m, m), hn::Set(df, 3.0f));
        // m^(-1/3) to about 1.5e-6 in single precision.
        static constexpr float kZ[] = {
            0.00016122961309217456f, -0.0005285055142842453f, 0.0015348880641023962f, -0.005550628118592448f,
            0.021573674313441274f,   -0.09706980108809815f,   0.8735803447516084f};
        const VF z0 = Estrin7(u, kZ);
        // The correction term (e - 1/3) ln t, with e - 1/3 = 2^-25 / 3, needs ln m to 5e-4 only.
        static constexpr float kLn[] = {0.013468357022266045f, -0.05887450304572134f, 0.33304448274091986f,
                                        0.4058900644420565f};
        const VF lnm = Horner(u, kLn);
        const VF lnt = hn::MulAdd(hn::ConvertTo(df, k), hn::Set(df, 0.6931472f), lnm);
        const VF term = hn::Mul(lnt, hn::Set(df, 0x1p-25f / 3.0f));

        hn::Vec<DD> scaleLo, scaleHi;
        LookUpScales(safeSlot, *f.scales, scaleLo, scaleHi);
        const auto lo = Power(hn::LowerHalf(dh, m), hn::LowerHalf(dh, z0), hn::LowerHalf(dh, term), scaleLo);
        const auto hi = Power(hn::UpperHalf(dh, m), hn::UpperHalf(dh, z0), hn::UpperHalf(dh, term), scaleHi);
        VF value = hn::Combine(df, hn::DemoteTo(dh, hi), hn::DemoteTo(dh, lo));
        // The close lanes of both halves as float lanes, in order.
        const VU close = hn::ConcatEven(du, hn::BitCast(du, hn::VecFromMask(DD(), Close(hi))),
                                        hn::BitCast(du, hn::VecFromMask(DD(), Close(lo))));
        const auto slow = hn::And(
            above, hn::RebindMask(df, hn::Or(hn::Ne(close, hn::Zero(du)), hn::RebindMask(du, outside))));
        if (!hn::AllFalse(df, slow)) {
            constexpr std::size_t kMax = (HWY_MAX_BYTES / sizeof(float));
            const std::size_t n = hn::Lanes(df);
            HWY_ALIGN float tv[kMax], rv[kMax];
            HWY_ALIGN std::int32_t flags[kMax];
            std::uint8_t lanes[kMax];
            hn::Store(t, df, tv);
            hn::Store(value, df, rv);
            hn::Store(hn::VecFromMask(di, hn::RebindMask(di, slow)), di, flags);
            for (std::size_t i = 0; i < n; ++i)
                lanes[i] = flags[i] != 0;
            ExactRoots(tv, rv, lanes, n, f.cubeRoot);
            value = hn::Load(df, rv);
        }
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

template <> struct Forward<SpaceRowForm::Lab>
{
    VF xyz[3][3], invWhiteX, invWhiteZ;
    const float* table;
    CubeRoot::Constants root;
    explicit Forward(const SpaceRowForm& f) : table(f.table)
    {
        const DF df;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                xyz[i][j] = hn::Set(df, f.xyz[i][j]);
        invWhiteX = hn::Set(df, f.invWhiteX);
        invWhiteZ = hn::Set(df, f.invWhiteZ);
        root = {hn::Set(df, f.kappa), hn::Set(df, f.inv116), hn::Set(df, f.epsilon), f.cubeRoot,
                &CubeRootScales()};
    }
    HWY_INLINE VF Row(int i, VF R, VF G, VF B) const
    {
        return hn::Add(hn::Add(hn::Mul(xyz[i][0], R), hn::Mul(xyz[i][1], G)), hn::Mul(xyz[i][2], B));
    }
    HWY_INLINE void operator()(VU r, VU g, VU b, VF& c0, VF& c1, VF& c2) const
    {
        const DF df;
        const DI di;
        const VF R = hn::GatherIndex(df, table, hn::BitCast(di, r));
        const VF G = hn::GatherIndex(df, table, hn::BitCast(di, g));
        const VF B = hn::GatherIndex(df, table, hn::BitCast(di, b));
        const VF X = Row(0, R, G, B), Y = Row(1, R, G, B), Z = Row(2, R, G, B);
        const VF fx = CubeRoot::Eight(hn::Mul(X, invWhiteX), root);
        const VF fy = CubeRoot::Eight(Y, root);
        const VF fz = CubeRoot::Eight(hn::Mul(Z, invWhiteZ), root);
        c0 = hn::Sub(hn::Mul(hn::Set(df, 116.0f), fy), hn::Set(df, 16.0f));
        c1 = hn::Mul(hn::Set(df, 500.0f), hn::Sub(fx, fy));
        c2 = hn::Mul(hn::Set(df, 200.0f), hn::Sub(fy, fz));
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

template <SpaceRowForm::Kind Kind, int Channels>
bool Convert(const SpaceRowForm& f, const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    const DF df;
    const std::size_t n = hn::Lanes(df);
    if (width < n)
        return false;
    const Forward<Kind> forward(f);
    // Blocks read up to 4 bytes past a vector's pixels: two spare pixels of three bytes.
    constexpr std::size_t kSpare = Channels == 3 ? 2 : 0;
    auto compute = [&](std::size_t x, VF& c0, VF& c1, VF& c2) HWY_ATTR {
        VU r, g, b;
        if (x + n + kSpare <= width)
            LoadPixelsBlocks<Channels>(s + Channels * x, r, g, b);
        else
            LoadPixels<Channels>(s + Channels * x, r, g, b);
        forward(r, g, b, c0, c1, c2);
    };
    auto store = [&](std::size_t x) HWY_ATTR {
        VF c0, c1, c2;
        compute(x, c0, c1, c2);
        hn::StoreInterleaved3(c0, c1, c2, df, reinterpret_cast<float*>(d + 12 * x));
    };
    // Plain stores even for images far larger than the caches: streamed rows of three floats measured
    // slower on one core.
    std::size_t x = 0;
    for (; x + n <= width; x += n)
        store(x);
    // The rest of the row as the last whole vector, some pixels again.
    if (x < width)
        store(width - n);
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
        return four ? Convert<SpaceRowForm::Lab, 4>(f, s, d, width)
                    : Convert<SpaceRowForm::Lab, 3>(f, s, d, width);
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
