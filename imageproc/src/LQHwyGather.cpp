/*
 * Provides three vectorised helpers: taking every second byte, rearranging bytes by shuffle
 * tables, and turning points into distance bins. Each body is compiled once per Highway target,
 * and the public functions at the end pick the version for the running processor. Vector loops
 * handle full vectors, with plain loops for the rest or for the scalar target.
 */
#include "LQHwyGather.h"

#include <cmath>

// Compiled once for every target Highway generates; the dispatch tables come after the last pass.
#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this name again for every target, so it must follow the file if that
// is renamed.
#define HWY_TARGET_INCLUDE "LQHwyGather.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqip {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void GatherEvenBytesImpl(const std::uint8_t* s, std::size_t readable, std::uint8_t* d, std::size_t n)
{
    std::size_t x = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    // Each round reads two vectors to write one, so both the output and the source must have room.
    // With 16 lanes, n = 16 and 31 readable bytes, the vector loop is skipped, and the plain loop
    // reads no further than index 30.
    for (; x + lanes <= n && 2 * x + 2 * lanes <= readable; x += lanes) {
        const auto a = hn::LoadU(d8, s + 2 * x);
        const auto b = hn::LoadU(d8, s + 2 * x + lanes);
        hn::StoreU(hn::ConcatEven(d8, b, a), d8, d + x);
    }
#else
    (void)readable;
#endif
    for (; x < n; ++x)
        d[x] = s[2 * x];
}

// Each group describes 16 output bytes. A negative base skips the group and leaves its bytes in
// `d` as they were.
void GatherShuffleGroupsImpl(const std::uint8_t* s, const ShuffleGroup16* groups, std::size_t count,
                             std::uint8_t* d)
{
#if HWY_TARGET == HWY_SCALAR
    for (std::size_t g = 0; g < count; ++g) {
        const ShuffleGroup16& G = groups[g];
        if (G.base < 0)
            continue;
        for (int k = 0; k < 16; ++k) {
            const int a = static_cast<std::uint8_t>(G.shuffle[0][k]),
                      b = static_cast<std::uint8_t>(G.shuffle[1][k]);
            d[16 * g + k] = a < 16 ? s[G.base + a] : b < 16 && G.loads == 2 ? s[G.base + 16 + b] : 0;
        }
    }
#else
    const hn::Full128<std::uint8_t> d8;
    for (std::size_t g = 0; g < count; ++g) {
        const ShuffleGroup16& G = groups[g];
        if (G.base < 0)
            continue;
        const std::uint8_t* p = s + G.base;
        // Load, unlike LoadU, needs an aligned address, so the shuffle tables must be 16-byte
        // aligned. An unused entry must be negative, since TableLookupBytesOr0 promises 0 only for
        // indices with the top bit set.
        const auto lo = hn::BitCast(d8, hn::Load(hn::Full128<std::int8_t>(), G.shuffle[0]));
        auto v = hn::TableLookupBytesOr0(hn::LoadU(d8, p), lo);
        // The second 16 bytes are touched only on request, so a group near the end of the source
        // need not read past it. As the halves are joined by Or, an output byte may be selected by
        // one table only.
        if (G.loads == 2) {
            const auto hi = hn::BitCast(d8, hn::Load(hn::Full128<std::int8_t>(), G.shuffle[1]));
            v = hn::Or(v, hn::TableLookupBytesOr0(hn::LoadU(d8, p + 16), hi));
        }
        hn::StoreU(v, d8, d + 16 * g);
    }
#endif
}

// Ties away from zero, exact for every float in the int range (the scalar rule of the vote).
inline int RoundHalfAway(float v)
{
    const float a = std::fabs(v);
    int r = static_cast<int>(a);
    // Comparing the fraction avoids adding 0.5 first, which would round the float just below 0.5
    // up to 1. For -2.5 the fraction is 0.5, so r becomes 3 and the result -3.
    r += (a - static_cast<float>(r) >= 0.5f) ? 1 : 0;
    return v < 0.0f ? -r : r;
}

void DistanceBinsImpl(const float* px, const float* py, std::size_t n, float c, float s, float minRho,
                      float invRho, int* bins)
{
    std::size_t k = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<float> df;
    const hn::RebindToSigned<decltype(df)> di;
    const std::size_t lanes = hn::Lanes(df);
    const auto vc = hn::Set(df, c), vs = hn::Set(df, s), vmin = hn::Set(df, minRho),
               vinv = hn::Set(df, invRho);
    const auto half = hn::Set(df, 0.5f);
    const auto one = hn::Set(di, 1);
    // A point's bin is its distance x * c + y * s, less minRho, times invRho, rounded: 12.5 with
    // minRho -10 and invRho 0.5 gives 11.25, so bin 11. Multiplication and addition stay separate
    // as in the plain loop, because a fused step rounds differently and could move a borderline
    // point to another bin. Bins are not limited to a range here.
    for (; k + lanes <= n; k += lanes) {
        const auto v = hn::Mul(
            hn::Sub(hn::Add(hn::Mul(hn::LoadU(df, px + k), vc), hn::Mul(hn::LoadU(df, py + k), vs)), vmin),
            vinv);
        const auto a = hn::Abs(v);
        auto r = hn::ConvertTo(di, a); // truncates
        const auto up = hn::RebindMask(di, hn::Ge(hn::Sub(a, hn::ConvertTo(df, r)), half));
        r = hn::IfThenElse(up, hn::Add(r, one), r);
        r = hn::IfThenElse(hn::RebindMask(di, hn::Lt(v, hn::Zero(df))), hn::Neg(r), r);
        hn::StoreU(r, di, bins + k);
    }
#endif
    for (; k < n; ++k)
        bins[k] = RoundHalfAway((px[k] * c + py[k] * s - minRho) * invRho);
}

} // namespace HWY_NAMESPACE
} // namespace lqip
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqip {

HWY_EXPORT(GatherEvenBytesImpl);
HWY_EXPORT(GatherShuffleGroupsImpl);
HWY_EXPORT(DistanceBinsImpl);

void GatherEvenBytes(const std::uint8_t* s, std::size_t readable, std::uint8_t* d, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(GatherEvenBytesImpl)(s, readable, d, n);
}

void GatherShuffleGroups(const std::uint8_t* s, const ShuffleGroup16* groups, std::size_t count,
                         std::uint8_t* d)
{
    HWY_DYNAMIC_DISPATCH(GatherShuffleGroupsImpl)(s, groups, count, d);
}

void DistanceBins(const float* px, const float* py, std::size_t n, float c, float s, float minRho,
                  float invRho, int* bins)
{
    HWY_DYNAMIC_DISPATCH(DistanceBinsImpl)(px, py, n, c, s, minRho, invRho, bins);
}

} // namespace lqip
#endif
