#include "LQHwyRows.h"

#include <algorithm>
#include <cstring>

// Compiled once for every target Highway generates; the dispatch tables come after the last pass.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LQHwyRows.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "LQHwyPixelBlocks-inl.h"

HWY_BEFORE_NAMESPACE();
namespace lqip {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void ComplementBytesImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    // Bytes one at a time up to the first aligned vector of d (which may be s itself): no store then
    // spans two cache lines. Four vectors a step, all read before any is written.
    std::size_t i = std::min(n, (lanes - reinterpret_cast<std::uintptr_t>(d) % lanes) % lanes);
    for (std::size_t k = 0; k < i; ++k)
        d[k] = static_cast<std::uint8_t>(~s[k]);
    for (; i + 4 * lanes <= n; i += 4 * lanes) {
        const auto a = hn::LoadU(d8, s + i), b = hn::LoadU(d8, s + i + lanes),
                   c = hn::LoadU(d8, s + i + 2 * lanes), e = hn::LoadU(d8, s + i + 3 * lanes);
        hn::StoreU(hn::Not(a), d8, d + i);
        hn::StoreU(hn::Not(b), d8, d + i + lanes);
        hn::StoreU(hn::Not(c), d8, d + i + 2 * lanes);
        hn::StoreU(hn::Not(e), d8, d + i + 3 * lanes);
    }
    for (; i + lanes <= n; i += lanes)
        hn::StoreU(hn::Not(hn::LoadU(d8, s + i)), d8, d + i);
    for (; i < n; ++i)
        d[i] = static_cast<std::uint8_t>(~s[i]);
}

void AddBytesSaturatedImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t n, int amount)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    const std::uint8_t step = static_cast<std::uint8_t>(amount < 0 ? -amount : amount);
    const auto v = hn::Set(d8, step);
    std::size_t i = 0;
    if (amount >= 0) {
        for (; i + lanes <= n; i += lanes)
            hn::StoreU(hn::SaturatedAdd(hn::LoadU(d8, s + i), v), d8, d + i);
    } else {
        for (; i + lanes <= n; i += lanes)
            hn::StoreU(hn::SaturatedSub(hn::LoadU(d8, s + i), v), d8, d + i);
    }
    for (; i < n; ++i) {
        const int r = s[i] + amount;
        d[i] = static_cast<std::uint8_t>(r < 0 ? 0 : r > 255 ? 255 : r);
    }
}

bool AllBytesSetImpl(const std::uint8_t* m, std::size_t n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    const auto zero = hn::Zero(d8);
    std::size_t i = 0;
    for (; i + 4 * lanes <= n; i += 4 * lanes) {
        const auto a = hn::Min(hn::LoadU(d8, m + i), hn::LoadU(d8, m + i + lanes));
        const auto b = hn::Min(hn::LoadU(d8, m + i + 2 * lanes), hn::LoadU(d8, m + i + 3 * lanes));
        if (!hn::AllFalse(d8, hn::Eq(hn::Min(a, b), zero)))
            return false;
    }
    for (; i + lanes <= n; i += lanes)
        if (!hn::AllFalse(d8, hn::Eq(hn::LoadU(d8, m + i), zero)))
            return false;
    for (; i < n; ++i)
        if (!m[i])
            return false;
    return true;
}

// 307 R + 604 G + 113 B = 4 (76 R + 151 G + 28 B) + (3 R + B), and the sum's bits below 10 do not reach
// the result, so (76 R + 151 G + 28 B + ((3 R + B) >> 2)) >> 8 is the same luma in 16-bit lanes: the
// inner sum is at most 65280.
template <class D16>
HWY_INLINE hn::Vec<D16> LumaWords(D16 d16, hn::Vec<D16> b, hn::Vec<D16> g, hn::Vec<D16> r)
{
    const auto t = hn::Add(hn::Add(hn::Mul(b, hn::Set(d16, 28)), hn::Mul(g, hn::Set(d16, 151))),
                           hn::Mul(r, hn::Set(d16, 76)));
    const auto e = hn::ShiftRight<2>(hn::Add(hn::Add(r, hn::Add(r, r)), b));
    return hn::ShiftRight<8>(hn::Add(t, e));
}

template <class D16, class V8> HWY_INLINE hn::Vec<D16> Luma16(D16 d16, V8 b, V8 g, V8 r)
{
    return LumaWords(d16, hn::PromoteTo(d16, b), hn::PromoteTo(d16, g), hn::PromoteTo(d16, r));
}

// Bytes, or 16-bit values shifted left by `shift`.
template <int Channels, class Out> void LumaRowN(const std::uint8_t* s, Out* d, std::size_t width, int shift)
{
    // Pixels go in as many at a time as 16-bit lanes fit, their bytes loaded into half-width vectors.
    const hn::ScalableTag<std::uint16_t> du16;
    const hn::Rebind<std::uint8_t, decltype(du16)> d8;
    const hn::Rebind<std::int16_t, decltype(du16)> di16;
    const std::size_t lanes = hn::Lanes(du16);
    std::size_t x = 0;
    for (; x + lanes <= width; x += lanes) {
        hn::Vec<decltype(d8)> b, g, r;
        if constexpr (Channels == 3) {
            hn::LoadInterleaved3(d8, s + 3 * x, b, g, r);
        } else {
            hn::Vec<decltype(d8)> a;
            hn::LoadInterleaved4(d8, s + 4 * x, b, g, r, a);
        }
        const auto luma = Luma16(du16, b, g, r);
        if constexpr (sizeof(Out) == 1)
            hn::StoreU(hn::DemoteTo(d8, hn::BitCast(di16, luma)), d8, d + x);
        else
            hn::StoreU(hn::ShiftLeftSame(luma, shift), du16, d + x);
    }
    for (const std::uint8_t* p = s + Channels * x; x < width; ++x, p += Channels)
        d[x] = static_cast<Out>(((307u * p[2] + 604u * p[1] + 113u * p[0]) >> 10) << shift);
}

void LumaRowImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int channels)
{
    if (channels == 3)
        LumaRowN<3>(s, d, width, 0);
    else
        LumaRowN<4>(s, d, width, 0);
}

void LumaRow16Impl(const std::uint8_t* s, std::uint16_t* d, std::size_t width, int channels, int shift)
{
    if (channels == 3)
        LumaRowN<3>(s, d, width, shift);
    else
        LumaRowN<4>(s, d, width, shift);
}

template <int Channels> void GrayToColorN(const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    const auto zero = hn::Zero(d8);
    std::size_t x = 0;
    for (; x + lanes <= width; x += lanes) {
        const auto g = hn::LoadU(d8, s + x);
        if constexpr (Channels == 3)
            hn::StoreInterleaved3(g, g, g, d8, d + 3 * x);
        else
            hn::StoreInterleaved4(g, g, g, zero, d8, d + 4 * x);
    }
    for (std::uint8_t* p = d + Channels * x; x < width; ++x, p += Channels) {
        p[0] = p[1] = p[2] = s[x];
        if constexpr (Channels == 4)
            p[3] = 0;
    }
}

void GrayToColorRowImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int channels)
{
    if (channels == 3)
        GrayToColorN<3>(s, d, width);
    else
        GrayToColorN<4>(s, d, width);
}

template <int From, int To> void ColorToColorN(const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    std::size_t x = 0;
    for (; x + lanes <= width; x += lanes) {
        hn::Vec<decltype(d8)> b, g, r, a = hn::Zero(d8);
        if constexpr (From == 3)
            hn::LoadInterleaved3(d8, s + 3 * x, b, g, r);
        else
            hn::LoadInterleaved4(d8, s + 4 * x, b, g, r, a);
        if constexpr (To == 3)
            hn::StoreInterleaved3(b, g, r, d8, d + 3 * x);
        else
            hn::StoreInterleaved4(b, g, r, a, d8, d + 4 * x);
    }
    for (const std::uint8_t* p = s + From * x; x < width; ++x, p += From) {
        std::uint8_t* q = d + To * x;
        q[0] = p[0];
        q[1] = p[1];
        q[2] = p[2];
        if constexpr (To == 4)
            q[3] = From == 4 ? p[3] : 0;
    }
}

#if HWY_TARGET != HWY_SCALAR
// 3-byte to 4-byte pixels by whole blocks, one byte shuffle a vector in place of the interleaving ones:
// each 128-bit block takes the 16 bytes from its four pixels on (so 4 bytes past them are read) and
// spreads them into four pixels with a zero fourth byte. Returns the pixels done; the rest takes the
// general row. `stream` writes from the first aligned vector of d on past the caches.
std::size_t Color3To4Blocks(const std::uint8_t* s, std::uint8_t* d, std::size_t width, bool stream)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    const std::size_t pixels = lanes / 4;
    alignas(16) static constexpr std::uint8_t kSpread[16] = {0, 1, 2, 128, 3, 4,  5,  128,
                                                             6, 7, 8, 128, 9, 10, 11, 128};
    const auto spread = hn::LoadDup128(d8, kSpread);
    const auto convert = [&](const std::uint8_t* p) {
        return hn::TableLookupBytesOr0(LoadPixelBlocks3(d8, p), spread);
    };
    // The 4 bytes read past a vector's pixels lie within the next two.
    const auto fits = [&](std::size_t x) { return x + pixels + 2 <= width; };
    std::size_t x = 0;
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(d);
    if (stream && at % 4 == 0) {
        const std::size_t head = (lanes - at % lanes) % lanes / 4;
        if (fits(head)) {
            // The pixels before the first aligned vector, some of them again with the same values.
            if (head)
                hn::StoreU(convert(s), d8, d);
            for (x = head; fits(x); x += pixels)
                hn::Stream(convert(s + 3 * x), d8, d + 4 * x);
        }
    }
    for (; fits(x); x += pixels)
        hn::StoreU(convert(s + 3 * x), d8, d + 4 * x);
    return x;
}
#endif

void ColorToColorRowImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int from, int to,
                         bool stream)
{
    if (from == to) {
        if (width > 0)
            std::memcpy(d, s, width * static_cast<std::size_t>(from));
    } else if (from == 3) {
        std::size_t x = 0;
#if HWY_TARGET != HWY_SCALAR
        x = Color3To4Blocks(s, d, width, stream);
#else
        (void)stream;
#endif
        ColorToColorN<3, 4>(s + 3 * x, d + 4 * x, width - x);
    } else {
        ColorToColorN<4, 3>(s, d, width);
    }
}

void WeightedBytes16Impl(const std::uint8_t* s, std::int16_t w, std::int16_t* acc, std::size_t n, bool add)
{
    const hn::ScalableTag<std::int16_t> d16;
    const hn::Rebind<std::uint8_t, decltype(d16)> d8;
    const std::size_t lanes = hn::Lanes(d16);
    const auto vw = hn::Set(d16, w);
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        const auto p = hn::Mul(
            hn::BitCast(d16, hn::PromoteTo(hn::RebindToUnsigned<decltype(d16)>(), hn::LoadU(d8, s + i))), vw);
        hn::StoreU(add ? hn::Add(hn::LoadU(d16, acc + i), p) : p, d16, acc + i);
    }
    for (; i < n; ++i)
        acc[i] = static_cast<std::int16_t>((add ? acc[i] : 0) + w * s[i]);
}

void WeightedTaps16Impl(const std::int16_t* v, const std::int16_t* w, int taps, std::size_t stride,
                        std::int16_t* acc, std::size_t n)
{
    const hn::ScalableTag<std::int16_t> d16;
    const std::size_t lanes = hn::Lanes(d16);
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        auto sum = hn::Zero(d16);
        for (int c = 0; c < taps; ++c)
            sum = hn::Add(sum, hn::Mul(hn::LoadU(d16, v + i + c * stride), hn::Set(d16, w[c])));
        hn::StoreU(sum, d16, acc + i);
    }
    for (; i < n; ++i) {
        int sum = 0;
        for (int c = 0; c < taps; ++c)
            sum += w[c] * v[i + c * stride];
        acc[i] = static_cast<std::int16_t>(sum);
    }
}

void RoundDivideToBytes16Impl(const std::int16_t* acc, std::size_t n, int divisor, int offset,
                              std::uint8_t* out)
{
    const hn::ScalableTag<float> df;
    const hn::Rebind<std::int32_t, decltype(df)> di32;
    const hn::Rebind<std::int16_t, decltype(df)> di16;
    const hn::Rebind<std::uint8_t, decltype(df)> d8;
    const std::size_t lanes = hn::Lanes(df);
    const float div = static_cast<float>(divisor), off = static_cast<float>(offset);
    // Below 2^22, adding and removing 1.5 x 2^23 rounds half to even.
    constexpr float kRound = 12582912.0f;
    const auto vdiv = hn::Set(df, div), voff = hn::Set(df, off), vround = hn::Set(df, kRound);
    const auto lo = hn::Zero(df), hi = hn::Set(df, 255.0f);
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        auto v = hn::ConvertTo(df, hn::PromoteTo(di32, hn::LoadU(di16, acc + i)));
        if (divisor != 0)
            v = hn::Div(v, vdiv);
        v = hn::Add(hn::Sub(hn::Add(v, vround), vround), voff);
        const auto q = hn::ConvertTo(di32, hn::Min(hn::Max(v, lo), hi));
        hn::StoreU(hn::DemoteTo(d8, q), d8, out + i);
    }
    for (; i < n; ++i) {
        float v = static_cast<float>(acc[i]);
        if (divisor != 0)
            v /= div;
        v = (v + kRound) - kRound;
        v += off;
        out[i] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
    }
}

// Bytes stored where the mask byte is set, the old ones kept elsewhere; a null mask is set everywhere.
template <class D8, class V>
HWY_INLINE void StoreWhereSet(D8 d8, V bytes, const std::uint8_t* m, std::uint8_t* out)
{
    if (m)
        hn::StoreU(hn::IfThenElse(hn::Ne(hn::LoadU(d8, m), hn::Zero(d8)), bytes, hn::LoadU(d8, out)), d8,
                   out);
    else
        hn::StoreU(bytes, d8, out);
}

void AbsShiftToBytes16Impl(const std::int16_t* acc, std::size_t n, int shift, int offset,
                           const std::uint8_t* m, std::uint8_t* out)
{
    const hn::ScalableTag<std::int16_t> d16;
    const hn::Rebind<std::uint8_t, decltype(d16)> d8;
    const std::size_t lanes = hn::Lanes(d16);
    const auto voff = hn::Set(d16, static_cast<std::int16_t>(std::clamp(offset, -32768, 32767)));
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        // |acc| >> shift is at most 32767, so the saturated add keeps the order of the exact sum.
        const auto q = hn::ShiftRightSame(hn::Abs(hn::LoadU(d16, acc + i)), shift);
        const auto bytes = hn::DemoteTo(d8, hn::SaturatedAdd(q, voff));
        StoreWhereSet(d8, bytes, m ? m + i : nullptr, out + i);
    }
    for (; i < n; ++i) {
        if (m && !m[i])
            continue;
        const int a = acc[i] < 0 ? -acc[i] : acc[i];
        out[i] = static_cast<std::uint8_t>(std::clamp((a >> shift) + offset, 0, 255));
    }
}

void AbsMaxToBytes16Impl(const std::int16_t* a, const std::int16_t* b, const std::uint8_t* m,
                         std::uint8_t* out, std::size_t n)
{
    const hn::ScalableTag<std::int16_t> d16;
    const hn::RebindToUnsigned<decltype(d16)> du16;
    const hn::Rebind<std::uint8_t, decltype(d16)> d8;
    const std::size_t lanes = hn::Lanes(d16);
    const auto cap = hn::Set(du16, std::uint16_t{255});
    const auto zero8 = hn::Zero(d8);
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        // |x| read as an unsigned lane is exact for every 16-bit x, -32768 included.
        const auto va = hn::Min(hn::BitCast(du16, hn::Abs(hn::LoadU(d16, a + i))), cap);
        const auto vb = hn::Min(hn::BitCast(du16, hn::Abs(hn::LoadU(d16, b + i))), cap);
        auto bytes = hn::DemoteTo(d8, hn::BitCast(d16, hn::Max(va, vb)));
        if (m)
            bytes = hn::IfThenZeroElse(hn::Eq(hn::LoadU(d8, m + i), zero8), bytes);
        hn::StoreU(bytes, d8, out + i);
    }
    for (; i < n; ++i) {
        const int va = std::min(a[i] < 0 ? -a[i] : static_cast<int>(a[i]), 255);
        const int vb = std::min(b[i] < 0 ? -b[i] : static_cast<int>(b[i]), 255);
        out[i] = m && !m[i] ? 0 : static_cast<std::uint8_t>(std::max(va, vb));
    }
}

void Separable3x3Row16Impl(const std::uint8_t* const* r, const std::int16_t* col, const std::int16_t* row,
                           int shift, int offset, const std::uint8_t* m, std::uint8_t* out, std::size_t n)
{
    const hn::ScalableTag<std::int16_t> d16;
    const hn::RebindToUnsigned<decltype(d16)> du16;
    const hn::Rebind<std::uint8_t, decltype(d16)> d8;
    const std::size_t lanes = hn::Lanes(d16);
    const std::uint8_t *r0 = r[0], *r1 = r[1], *r2 = r[2];
    const auto c0 = hn::Set(d16, col[0]), c1 = hn::Set(d16, col[1]), c2 = hn::Set(d16, col[2]);
    const auto w0 = hn::Set(d16, row[0]), w1 = hn::Set(d16, row[1]), w2 = hn::Set(d16, row[2]);
    const auto voff = hn::Set(d16, static_cast<std::int16_t>(std::clamp(offset, -32768, 32767)));
    const auto load = [&](const std::uint8_t* p) {
        return hn::BitCast(d16, hn::PromoteTo(du16, hn::LoadU(d8, p)));
    };
    const auto column = [&](std::size_t i) {
        return hn::Add(hn::Add(hn::Mul(load(r0 + i), c0), hn::Mul(load(r1 + i), c1)),
                       hn::Mul(load(r2 + i), c2));
    };
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        const auto sum =
            hn::Add(hn::Add(hn::Mul(column(i), w0), hn::Mul(column(i + 1), w1)), hn::Mul(column(i + 2), w2));
        // |sum| >> shift is at most 32767, so the saturated add keeps the order of the exact sum.
        const auto bytes = hn::DemoteTo(d8, hn::SaturatedAdd(hn::ShiftRightSame(hn::Abs(sum), shift), voff));
        StoreWhereSet(d8, bytes, m ? m + i : nullptr, out + i);
    }
    for (; i < n; ++i) {
        if (m && !m[i])
            continue;
        int sum = 0;
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c)
                sum += col[k] * row[c] * r[k][i + c];
        out[i] = static_cast<std::uint8_t>(std::clamp(((sum < 0 ? -sum : sum) >> shift) + offset, 0, 255));
    }
}

// The Gaussian's weights gathered by symmetry: with R0 the middle row and R1, R2 the sums of the rows one
// and two away, the 3x3 sum is 2 T(x) + T(x - 1) + T(x + 1) with T = 2 R0 + R1, and the 5x5 one
// 2 T(x) + V1(x -+ 1) + V2(x -+ 2) with T = 4 R0 + 2 R1 + R2, V1 = T + R1 and V2 = 2 R0 + R1. Every partial
// sum is below 2^15, and x / d for x below 2^15 is (x M) >> (15 + l) with l = ceil(log2 d) and
// M = ceil(2^(15 + l) / d) below 2^16: its error x (M d - 2^(15 + l)) / (d 2^(15 + l)) stays under 1 / d.
struct GaussDivision
{
    int divisor = 1;
    int shift = 0;       // the divisor is 2^shift, or
    std::uint16_t m = 0; // its multiplier (0: a power of two)
    int post = 0;        // the shift after the high half, l - 1
};

inline GaussDivision GaussDivisionOf(int divisor)
{
    GaussDivision g;
    g.divisor = divisor < 1 ? 1 : divisor;
    int l = 0;
    while ((1 << l) < g.divisor)
        ++l;
    if ((1 << l) == g.divisor) {
        g.shift = l;
        return g;
    }
    g.m = static_cast<std::uint16_t>(
        ((std::uint32_t{1} << (15 + l)) + static_cast<std::uint32_t>(g.divisor) - 1) /
        static_cast<std::uint32_t>(g.divisor));
    g.post = l - 1;
    return g;
}

// The scalar rule of one output: sum / divisor truncated, or rounded half to even.
inline int GaussQuotient(int sum, int divisor, bool rounded)
{
    const int q = sum / divisor, r = sum - q * divisor;
    return rounded && (2 * r > divisor || (2 * r == divisor && (q & 1))) ? q + 1 : q;
}

// Box: every weight 1 (the mean filters), else the Gaussian weights.
template <int Size, bool Box = false>
void GaussianRowN(const std::uint8_t* const* rows, std::size_t stride, int divisor, int offset, bool rounded,
                  const std::uint8_t* m, std::uint8_t* out, std::size_t n)
{
    const hn::ScalableTag<std::uint16_t> du16;
    const hn::RebindToSigned<decltype(du16)> di16;
    const hn::Rebind<std::uint8_t, decltype(du16)> d8;
    using V = hn::Vec<decltype(du16)>;
    const std::size_t lanes = hn::Lanes(du16);
    const GaussDivision g = GaussDivisionOf(divisor);
    const std::int16_t off = static_cast<std::int16_t>(std::clamp(offset, -32768, 32767));
    const auto voff = hn::Set(di16, off);
    const auto vmul = hn::Set(du16, g.m), vdiv = hn::Set(du16, static_cast<std::uint16_t>(g.divisor));
    const auto one = hn::Set(du16, std::uint16_t{1});
    const auto load = [&](const std::uint8_t* p) { return hn::PromoteTo(du16, hn::LoadU(d8, p)); };
    const std::size_t margin = (Size - 1) * stride;
    // Column rows of one chunk, kept in the first-level cache. A chunk is a whole number of vectors and the
    // last vector of a row overlaps the one before it, so no output but those of rows shorter than a vector
    // takes the scalar path (its division costs more than a vector step).
    constexpr std::size_t kChunk = 1024;
    constexpr std::size_t kMargin = 4 * 4;     // the 5x5 window on 4-byte pixels
    constexpr bool kThree = Size == 5 && !Box; // the 5x5 Gaussian keeps three column rows
    HWY_ALIGN std::uint16_t t[kChunk + kMargin], v1[kThree ? kChunk + kMargin : 1],
        v2[kThree ? kChunk + kMargin : 1];
    const std::size_t chunk = std::max(lanes, kChunk / lanes * lanes);
    if (margin > kMargin || chunk > kChunk)
        return;
    const auto column = [&](std::size_t j, std::uint16_t* pt, std::uint16_t* p1, std::uint16_t* p2) {
        if constexpr (Box) {
            int c = 0;
            for (int k = 0; k < Size; ++k)
                c += rows[k][j];
            *pt = static_cast<std::uint16_t>(c);
        } else if constexpr (Size == 3) {
            const int r0 = rows[1][j], r1 = rows[0][j] + rows[2][j];
            *pt = static_cast<std::uint16_t>(2 * r0 + r1);
        } else {
            const int r0 = rows[2][j], r1 = rows[1][j] + rows[3][j], r2 = rows[0][j] + rows[4][j];
            *pt = static_cast<std::uint16_t>(4 * r0 + 2 * r1 + r2);
            *p1 = static_cast<std::uint16_t>(*pt + r1);
            *p2 = static_cast<std::uint16_t>(2 * r0 + r1);
        }
    };
    const auto finish = [&](V sum) {
        V q = sum;
        if (g.m)
            q = hn::ShiftRightSame(hn::MulHigh(sum, vmul), g.post);
        else if (g.shift)
            q = hn::ShiftRightSame(sum, g.shift);
        if (rounded) {
            const V twice = hn::ShiftLeft<1>(hn::Sub(sum, hn::Mul(q, vdiv)));
            const auto half = hn::And(hn::Eq(twice, vdiv), hn::Eq(hn::And(q, one), one));
            q = hn::IfThenElse(hn::Or(hn::Gt(twice, vdiv), half), hn::Add(q, one), q);
        }
        return hn::DemoteTo(d8, hn::SaturatedAdd(hn::BitCast(di16, q), voff));
    };
    for (std::size_t x0 = 0; x0 < n;) {
        std::size_t count = std::min(chunk, n - x0);
        if (count < lanes && n >= lanes) {
            x0 = n - lanes;
            count = lanes;
        }
        const std::size_t reach = count + margin;
        const std::uint8_t* r[Size];
        for (int k = 0; k < Size; ++k)
            r[k] = rows[k] + x0;
        std::size_t j = 0;
        for (; j + lanes <= reach; j += lanes) {
            if constexpr (Box) {
                V c = load(r[0] + j);
                for (int k = 1; k < Size; ++k)
                    c = hn::Add(c, load(r[k] + j));
                hn::Store(c, du16, t + j);
            } else if constexpr (Size == 3) {
                const V r0 = load(r[1] + j), r1 = hn::Add(load(r[0] + j), load(r[2] + j));
                hn::Store(hn::Add(hn::ShiftLeft<1>(r0), r1), du16, t + j);
            } else {
                const V r0 = load(r[2] + j), r1 = hn::Add(load(r[1] + j), load(r[3] + j)),
                        r2 = hn::Add(load(r[0] + j), load(r[4] + j));
                const V tt = hn::Add(hn::Add(hn::ShiftLeft<2>(r0), hn::ShiftLeft<1>(r1)), r2);
                hn::Store(tt, du16, t + j);
                hn::Store(hn::Add(tt, r1), du16, v1 + j);
                hn::Store(hn::Add(hn::ShiftLeft<1>(r0), r1), du16, v2 + j);
            }
        }
        for (; j < reach; ++j)
            column(x0 + j, t + j, kThree ? v1 + j : nullptr, kThree ? v2 + j : nullptr);
        std::uint8_t* o = out + x0;
        const std::uint8_t* mk = m ? m + x0 : nullptr;
        const auto step = [&](std::size_t i) {
            V sum;
            if constexpr (Box) {
                sum = hn::LoadU(du16, t + i);
                for (int c = 1; c < Size; ++c)
                    sum = hn::Add(sum, hn::LoadU(du16, t + i + c * stride));
            } else if constexpr (Size == 3)
                sum = hn::Add(hn::ShiftLeft<1>(hn::LoadU(du16, t + i + stride)),
                              hn::Add(hn::LoadU(du16, t + i), hn::LoadU(du16, t + i + 2 * stride)));
            else
                sum = hn::Add(
                    hn::Add(hn::ShiftLeft<1>(hn::LoadU(du16, t + i + 2 * stride)),
                            hn::Add(hn::LoadU(du16, v1 + i + stride), hn::LoadU(du16, v1 + i + 3 * stride))),
                    hn::Add(hn::LoadU(du16, v2 + i), hn::LoadU(du16, v2 + i + 4 * stride)));
            StoreWhereSet(d8, finish(sum), mk ? mk + i : nullptr, o + i);
        };
        std::size_t i = 0;
        for (; i + lanes <= count; i += lanes)
            step(i);
        // The outputs do not feed the sums, so writing some of them twice gives the same bytes.
        if (i < count && count >= lanes) {
            step(count - lanes);
            i = count;
        }
        for (; i < count; ++i) {
            if (mk && !mk[i])
                continue;
            int sum = 0;
            if constexpr (Box) {
                for (int c = 0; c < Size; ++c)
                    sum += t[i + c * stride];
            } else {
                sum = Size == 3 ? 2 * t[i + stride] + t[i] + t[i + 2 * stride]
                                : 2 * t[i + 2 * stride] + v1[i + stride] + v1[i + 3 * stride] + v2[i] +
                                      v2[i + 4 * stride];
            }
            o[i] =
                static_cast<std::uint8_t>(std::clamp(GaussQuotient(sum, g.divisor, rounded) + off, 0, 255));
        }
        x0 += count;
    }
}

void GaussianRow16Impl(const std::uint8_t* const* rows, int size, std::size_t stride, int divisor, int offset,
                       bool rounded, const std::uint8_t* m, std::uint8_t* out, std::size_t n)
{
    if (size == 3)
        GaussianRowN<3>(rows, stride, divisor, offset, rounded, m, out, n);
    else
        GaussianRowN<5>(rows, stride, divisor, offset, rounded, m, out, n);
}

void BoxMeanRow16Impl(const std::uint8_t* const* rows, int size, std::size_t stride, std::uint8_t* out,
                      std::size_t n)
{
    if (size == 3)
        GaussianRowN<3, true>(rows, stride, 9, 0, false, nullptr, out, n);
    else
        GaussianRowN<5, true>(rows, stride, 25, 0, false, nullptr, out, n);
}

// Sorts a <= b <= c, on anything with min and max.
template <class T, class Min, class Max> HWY_INLINE void Sort3(T& a, T& b, T& c, Min mn, Max mx)
{
    const auto sort = [&](T& p, T& q) {
        const T t = mn(p, q);
        q = mx(p, q);
        p = t;
    };
    sort(b, c);
    sort(a, b);
    sort(b, c);
}

// The last ten exchanges of the 19-exchange network: the middle of nine whose triples (p0, p1, p2),
// (p3, p4, p5) and (p6, p7, p8) are each sorted ascending.
template <class T, class Min, class Max>
HWY_INLINE T Median9OfSortedTriples(T p0, T p1, T p2, T p3, T p4, T p5, T p6, T p7, T p8, Min mn, Max mx)
{
    const auto sort = [&](T& a, T& b) {
        const T t = mn(a, b);
        b = mx(a, b);
        a = t;
    };
    p3 = mx(p0, p3);
    p5 = mn(p5, p8);
    sort(p4, p7);
    p6 = mx(p3, p6);
    p4 = mx(p1, p4);
    p2 = mn(p2, p5);
    p4 = mn(p4, p7);
    sort(p4, p2);
    p4 = mx(p6, p4);
    return mn(p4, p2);
}

// The 19-exchange selection network for the middle of nine, on anything with min and max.
template <class T, class Min, class Max>
HWY_INLINE T Median9(T p0, T p1, T p2, T p3, T p4, T p5, T p6, T p7, T p8, Min mn, Max mx)
{
    Sort3(p0, p1, p2, mn, mx);
    Sort3(p3, p4, p5, mn, mx);
    Sort3(p6, p7, p8, mn, mx);
    return Median9OfSortedTriples(p0, p1, p2, p3, p4, p5, p6, p7, p8, mn, mx);
}

void Median9RowImpl(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2, std::uint8_t* out,
                    std::size_t n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    using V = hn::Vec<decltype(d8)>;
    const std::size_t lanes = hn::Lanes(d8);
    const auto vmin = [](V a, V b) { return hn::Min(a, b); };
    const auto vmax = [](V a, V b) { return hn::Max(a, b); };
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes)
        hn::StoreU(Median9(hn::LoadU(d8, r0 + i), hn::LoadU(d8, r0 + i + 1), hn::LoadU(d8, r0 + i + 2),
                           hn::LoadU(d8, r1 + i), hn::LoadU(d8, r1 + i + 1), hn::LoadU(d8, r1 + i + 2),
                           hn::LoadU(d8, r2 + i), hn::LoadU(d8, r2 + i + 1), hn::LoadU(d8, r2 + i + 2), vmin,
                           vmax),
                   d8, out + i);
    const auto smin = [](std::uint8_t a, std::uint8_t b) { return std::min(a, b); };
    const auto smax = [](std::uint8_t a, std::uint8_t b) { return std::max(a, b); };
    for (; i < n; ++i)
        out[i] = Median9(r0[i], r0[i + 1], r0[i + 2], r1[i], r1[i + 1], r1[i + 2], r2[i], r2[i + 1],
                         r2[i + 2], smin, smax);
}

// The planes of a row of pixels: the channels as they are, the luma with its top bit flipped, so that
// signed byte compares order it.
template <int Channels>
void SplitPixelsN(const std::uint8_t* s, std::uint8_t* const* planes, std::size_t width)
{
    std::size_t x = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<std::uint8_t> d8;
    const hn::Repartition<std::uint16_t, decltype(d8)> d16;
    const std::size_t lanes = hn::Lanes(d8);
    const auto lowByte = hn::Set(d16, std::uint16_t{0xFF});
    const auto top = hn::Set(d8, std::uint8_t{0x80});
    // The plane pointers held apart from the array, which the stores could otherwise alias.
    std::uint8_t* out[Channels + 1];
    std::copy(planes, planes + Channels + 1, out);
    for (; x + lanes <= width; x += lanes) {
        hn::Vec<decltype(d8)> v[4];
        if constexpr (Channels == 3)
            hn::LoadInterleaved3(d8, s + 3 * x, v[0], v[1], v[2]);
        else
            hn::LoadInterleaved4(d8, s + 4 * x, v[0], v[1], v[2], v[3]);
        for (int c = 0; c < Channels; ++c)
            hn::StoreU(v[c], d8, out[c] + x);
        // Even and odd pixels in 16-bit lanes, so that the luma bytes go back in place without a shuffle.
        const auto b = hn::BitCast(d16, v[0]), g = hn::BitCast(d16, v[1]), r = hn::BitCast(d16, v[2]);
        const auto even = LumaWords(d16, hn::And(b, lowByte), hn::And(g, lowByte), hn::And(r, lowByte));
        const auto odd = LumaWords(d16, hn::ShiftRight<8>(b), hn::ShiftRight<8>(g), hn::ShiftRight<8>(r));
        const auto luma = hn::BitCast(d8, hn::Or(even, hn::ShiftLeft<8>(odd)));
        hn::StoreU(hn::Xor(luma, top), d8, out[Channels] + x);
    }
#endif
    for (const std::uint8_t* p = s + Channels * x; x < width; ++x, p += Channels) {
        for (int c = 0; c < Channels; ++c)
            planes[c][x] = p[c];
        planes[Channels][x] =
            static_cast<std::uint8_t>(((307u * p[2] + 604u * p[1] + 113u * p[0]) >> 10) ^ 0x80);
    }
}

void SplitPixelsImpl(const std::uint8_t* s, std::uint8_t* const* planes, std::size_t width, int channels)
{
    if (channels == 3)
        SplitPixelsN<3>(s, planes, width);
    else
        SplitPixelsN<4>(s, planes, width);
}

// The window index (row by row) of the middle of nine lumas sorted stably: with m their middle value and
// c the count below it, the (4 - c)-th of those equal to m in window order.
HWY_INLINE int StablePick9(const std::int8_t* v)
{
    const auto smin = [](std::int8_t a, std::int8_t b) { return std::min(a, b); };
    const auto smax = [](std::int8_t a, std::int8_t b) { return std::max(a, b); };
    const std::int8_t m = Median9(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], smin, smax);
    int q = 4;
    for (int k = 0; k < 9; ++k)
        q -= v[k] < m;
    int k = 0;
    for (; k < 8; ++k) {
        q -= v[k] == m;
        if (q < 0)
            break;
    }
    return k;
}

#if HWY_TARGET != HWY_SCALAR
// IfNegativeThenElse for bytes; on SSSE3 that blends by whole-byte masks, so the sign is spread first.
template <class V> HWY_INLINE V IfNegativeBytes(V v, V yes, V no)
{
#if HWY_TARGET == HWY_SSSE3
    return hn::IfThenElse(hn::Lt(v, hn::Zero(hn::DFromV<V>())), yes, no);
#else
    return hn::IfNegativeThenElse(v, yes, no);
#endif
}
#endif

// The middle luma m by the selection network; q = 4 - (the count below m), less one at each window
// position equal to m, goes negative at the pick, and the blends stop following the window there, so that
// no pick index is ever formed. The network works on the lumas the counts load anyway: cheaper here than
// sorted columns kept in memory, as loads, not arithmetic, bound this loop.
template <int Channels>
void Median9ColourN(const std::uint8_t* const* planes, std::uint8_t* out, std::size_t n)
{
    constexpr int kPlanes = Channels + 1;
    const auto lumaAt = [&](int k) {
        return reinterpret_cast<const std::int8_t*>(planes[k * kPlanes + Channels]);
    };
    std::size_t done = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<std::int8_t> d;
    const hn::RebindToUnsigned<decltype(d)> du;
    using V = hn::Vec<decltype(d)>;
    const std::size_t lanes = hn::Lanes(d);
    const auto vmin = [](V a, V b) { return hn::Min(a, b); };
    const auto vmax = [](V a, V b) { return hn::Max(a, b); };
    const std::int8_t* l[3] = {lumaAt(0), lumaAt(1), lumaAt(2)};
    // One pointer a row and channel, the window column an offset in the load: 27 pointers would not stay
    // in registers.
    const std::int8_t* p[3][Channels];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < Channels; ++c)
            p[r][c] = reinterpret_cast<const std::int8_t*>(planes[r * kPlanes + c]);
    const V four = hn::Set(d, std::int8_t{4});
    if (n >= lanes) {
        // The last vector overlaps the one before rather than going pixel by pixel.
        for (std::size_t x = 0;; x += lanes) {
            x = std::min(x, n - lanes);
            V v[9];
            for (int k = 0; k < 9; ++k)
                v[k] = hn::LoadU(d, l[k / 3] + x + k % 3);
            const V m = Median9(v[0], v[3], v[6], v[1], v[4], v[7], v[2], v[5], v[8], vmin, vmax);
            V q = four;
            for (int k = 0; k < 9; ++k)
                q = hn::Add(q, hn::VecFromMask(d, hn::Lt(v[k], m)));
            V o[Channels];
            for (int c = 0; c < Channels; ++c)
                o[c] = hn::LoadU(d, p[0][c] + x);
            for (int k = 1; k < 9; ++k) {
                q = hn::Add(q, hn::VecFromMask(d, hn::Eq(v[k - 1], m)));
                for (int c = 0; c < Channels; ++c)
                    o[c] = IfNegativeBytes(q, o[c], hn::LoadU(d, p[k / 3][c] + x + k % 3));
            }
            std::uint8_t* dst = out + x * Channels;
            if constexpr (Channels == 3)
                hn::StoreInterleaved3(hn::BitCast(du, o[0]), hn::BitCast(du, o[1]), hn::BitCast(du, o[2]), du,
                                      dst);
            else
                hn::StoreInterleaved4(hn::BitCast(du, o[0]), hn::BitCast(du, o[1]), hn::BitCast(du, o[2]),
                                      hn::BitCast(du, o[3]), du, dst);
            if (x + lanes == n)
                break;
        }
        done = n;
    }
#endif
    for (std::size_t x = done; x < n; ++x) {
        std::int8_t v[9];
        for (int k = 0; k < 9; ++k)
            v[k] = lumaAt(k / 3)[x + k % 3];
        const int k = StablePick9(v);
        for (int c = 0; c < Channels; ++c)
            out[x * Channels + c] = planes[(k / 3) * kPlanes + c][x + k % 3];
    }
}

void Median9ColourRowImpl(const std::uint8_t* const* planes, int channels, std::uint8_t* out, std::size_t n)
{
    if (channels == 3)
        Median9ColourN<3>(planes, out, n);
    else
        Median9ColourN<4>(planes, out, n);
}

template <int Bytes>
void MirrorRowScalar(const std::uint8_t* s, std::uint8_t* d, std::size_t from, std::size_t width)
{
    for (std::size_t x = from; x < width; ++x)
        std::memcpy(d + x * Bytes, s + (width - 1 - x) * Bytes, Bytes);
}

#if HWY_TARGET != HWY_SCALAR
// The bytes of a vector in reverse order: the 32-bit lanes reversed, then the bytes inside each.
template <class D> HWY_INLINE hn::Vec<D> ReverseBytes(D d, hn::Vec<D> v)
{
    const hn::Repartition<std::uint32_t, D> d32;
    alignas(16) static constexpr std::uint8_t kIdx[16] = {3,  2,  1, 0, 7,  6,  5,  4,
                                                          11, 10, 9, 8, 15, 14, 13, 12};
    return hn::TableLookupBytes(hn::BitCast(d, hn::Reverse(d32, hn::BitCast(d32, v))),
                                hn::LoadDup128(d, kIdx));
}
#endif

void MirrorRowImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int bytes)
{
    std::size_t x = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    if (bytes == 1) {
        for (; x + lanes <= width; x += lanes)
            hn::StoreU(ReverseBytes(d8, hn::LoadU(d8, s + width - x - lanes)), d8, d + x);
    } else if (bytes == 3) {
        for (; x + lanes <= width; x += lanes) {
            hn::Vec<decltype(d8)> b, g, r;
            hn::LoadInterleaved3(d8, s + 3 * (width - x - lanes), b, g, r);
            hn::StoreInterleaved3(ReverseBytes(d8, b), ReverseBytes(d8, g), ReverseBytes(d8, r), d8,
                                  d + 3 * x);
        }
    } else {
        const hn::ScalableTag<std::uint32_t> d32;
        const std::size_t pixels = hn::Lanes(d32);
        for (; x + pixels <= width; x += pixels)
            hn::StoreU(hn::Reverse(d32, hn::LoadU(d32, reinterpret_cast<const std::uint32_t*>(s) + width - x -
                                                           pixels)),
                       d32, reinterpret_cast<std::uint32_t*>(d) + x);
    }
#endif
    if (bytes == 1)
        MirrorRowScalar<1>(s, d, x, width);
    else if (bytes == 3)
        MirrorRowScalar<3>(s, d, x, width);
    else
        MirrorRowScalar<4>(s, d, x, width);
}

template <bool Masked>
long long BinaryRow8N(const std::uint8_t* s, const std::uint8_t* m, std::uint8_t* d, std::size_t n,
                      std::uint8_t lo, std::uint8_t hi, bool clear, bool stream)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    // Unsigned range test: lo <= v <= hi exactly when v - lo (wrapping) <= hi - lo.
    const auto vlo = hn::Set(d8, lo);
    const auto vspan = hn::Set(d8, static_cast<std::uint8_t>(hi - lo));
    const auto zero = hn::Zero(d8);
    // Streaming stores want whole aligned vectors; the blocks of a row share their alignment.
    const bool streamed = stream && reinterpret_cast<std::uintptr_t>(d) % (lanes * sizeof(std::uint8_t)) == 0;
    long long white = 0;
    std::size_t x = 0;
    for (; x + lanes <= n; x += lanes) {
        const auto v = hn::Sub(hn::LoadU(d8, s + x), vlo);
        const auto on = Masked ? hn::Ne(hn::LoadU(d8, m + x), zero) : hn::Eq(zero, zero);
        const auto in = hn::And(on, hn::Eq(hn::Min(v, vspan), v));
        white += static_cast<long long>(hn::CountTrue(d8, in));
        std::uint8_t* out = d + x;
        if (clear) {
            if (hn::AllTrue(d8, on)) {
                // The whole block is under the mask: the old values need not be read.
                if (streamed)
                    hn::Stream(hn::VecFromMask(d8, in), d8, out);
                else
                    hn::StoreU(hn::VecFromMask(d8, in), d8, out);
            } else if (!hn::AllFalse(d8, on)) {
                hn::StoreU(hn::IfThenElse(on, hn::VecFromMask(d8, in), hn::LoadU(d8, out)), d8, out);
            }
        } else if (!hn::AllFalse(d8, in)) {
            // Only white pixels change; a block without any is left alone.
            hn::StoreU(hn::Or(hn::VecFromMask(d8, in), hn::LoadU(d8, out)), d8, out);
        }
    }
    if (streamed)
        hwy::FlushStream();
    for (; x < n; ++x) {
        if (Masked && !m[x])
            continue;
        if (lo <= s[x] && s[x] <= hi) {
            d[x] = 255;
            ++white;
        } else if (clear) {
            d[x] = 0;
        }
    }
    return white;
}

long long BinaryRow8Impl(const std::uint8_t* s, const std::uint8_t* m, std::uint8_t* d, std::size_t n,
                         std::uint8_t lo, std::uint8_t hi, bool clear, bool stream)
{
    return m ? BinaryRow8N<true>(s, m, d, n, lo, hi, clear, stream)
             : BinaryRow8N<false>(s, m, d, n, lo, hi, clear, stream);
}

} // namespace HWY_NAMESPACE
} // namespace lqip
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqip {

HWY_EXPORT(ComplementBytesImpl);
HWY_EXPORT(AddBytesSaturatedImpl);
HWY_EXPORT(AllBytesSetImpl);
HWY_EXPORT(LumaRowImpl);
HWY_EXPORT(BinaryRow8Impl);
HWY_EXPORT(GrayToColorRowImpl);
HWY_EXPORT(WeightedBytes16Impl);
HWY_EXPORT(WeightedTaps16Impl);
HWY_EXPORT(AbsShiftToBytes16Impl);
HWY_EXPORT(RoundDivideToBytes16Impl);
HWY_EXPORT(Median9RowImpl);
HWY_EXPORT(MirrorRowImpl);
HWY_EXPORT(SplitPixelsImpl);
HWY_EXPORT(Median9ColourRowImpl);

void SplitPixels(const std::uint8_t* s, std::uint8_t* const* planes, std::size_t width, int channels)
{
    HWY_DYNAMIC_DISPATCH(SplitPixelsImpl)(s, planes, width, channels);
}

void Median9ColourRow(const std::uint8_t* const* planes, int channels, std::uint8_t* out, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(Median9ColourRowImpl)(planes, channels, out, n);
}
HWY_EXPORT(LumaRow16Impl);

void LumaRow16(const std::uint8_t* s, std::uint16_t* d, std::size_t width, int channels, int shift)
{
    HWY_DYNAMIC_DISPATCH(LumaRow16Impl)(s, d, width, channels, shift);
}

HWY_EXPORT(Separable3x3Row16Impl);

void Separable3x3Row16(const std::uint8_t* const* r, const std::int16_t* col, const std::int16_t* row,
                       int shift, int offset, const std::uint8_t* m, std::uint8_t* out, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(Separable3x3Row16Impl)(r, col, row, shift, offset, m, out, n);
}

void MirrorRow(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int bytes)
{
    HWY_DYNAMIC_DISPATCH(MirrorRowImpl)(s, d, width, bytes);
}

void Median9Row(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2, std::uint8_t* out,
                std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(Median9RowImpl)(r0, r1, r2, out, n);
}

void RoundDivideToBytes16(const std::int16_t* acc, std::size_t n, int divisor, int offset, std::uint8_t* out)
{
    HWY_DYNAMIC_DISPATCH(RoundDivideToBytes16Impl)(acc, n, divisor, offset, out);
}

void WeightedBytes16(const std::uint8_t* s, std::int16_t w, std::int16_t* acc, std::size_t n, bool add)
{
    HWY_DYNAMIC_DISPATCH(WeightedBytes16Impl)(s, w, acc, n, add);
}

void WeightedTaps16(const std::int16_t* v, const std::int16_t* w, int taps, std::size_t stride,
                    std::int16_t* acc, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(WeightedTaps16Impl)(v, w, taps, stride, acc, n);
}

void AbsShiftToBytes16(const std::int16_t* acc, std::size_t n, int shift, int offset, const std::uint8_t* m,
                       std::uint8_t* out)
{
    HWY_DYNAMIC_DISPATCH(AbsShiftToBytes16Impl)(acc, n, shift, offset, m, out);
}
HWY_EXPORT(AbsMaxToBytes16Impl);
HWY_EXPORT(GaussianRow16Impl);
HWY_EXPORT(BoxMeanRow16Impl);

void BoxMeanRow16(const std::uint8_t* const* rows, int size, std::size_t stride, std::uint8_t* out,
                  std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(BoxMeanRow16Impl)(rows, size, stride, out, n);
}

void GaussianRow16(const std::uint8_t* const* rows, int size, std::size_t stride, int divisor, int offset,
                   bool rounded, const std::uint8_t* m, std::uint8_t* out, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(GaussianRow16Impl)(rows, size, stride, divisor, offset, rounded, m, out, n);
}

void AbsMaxToBytes16(const std::int16_t* a, const std::int16_t* b, const std::uint8_t* m, std::uint8_t* out,
                     std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(AbsMaxToBytes16Impl)(a, b, m, out, n);
}

HWY_EXPORT(ColorToColorRowImpl);

void GrayToColorRow(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int channels)
{
    HWY_DYNAMIC_DISPATCH(GrayToColorRowImpl)(s, d, width, channels);
}

void ColorToColorRow(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int from, int to, bool stream)
{
    HWY_DYNAMIC_DISPATCH(ColorToColorRowImpl)(s, d, width, from, to, stream);
}

void ComplementBytes(const std::uint8_t* s, std::uint8_t* d, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(ComplementBytesImpl)(s, d, n);
}

void AddBytesSaturated(const std::uint8_t* s, std::uint8_t* d, std::size_t n, int amount)
{
    HWY_DYNAMIC_DISPATCH(AddBytesSaturatedImpl)(s, d, n, amount);
}

bool AllBytesSet(const std::uint8_t* m, std::size_t n) { return HWY_DYNAMIC_DISPATCH(AllBytesSetImpl)(m, n); }

void LumaRow(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int channels)
{
    HWY_DYNAMIC_DISPATCH(LumaRowImpl)(s, d, width, channels);
}

long long BinaryRow8(const std::uint8_t* s, const std::uint8_t* m, std::uint8_t* d, std::size_t n,
                     std::uint8_t lo, std::uint8_t hi, bool clear, bool stream)
{
    return HWY_DYNAMIC_DISPATCH(BinaryRow8Impl)(s, m, d, n, lo, hi, clear, stream);
}

} // namespace lqip
#endif
