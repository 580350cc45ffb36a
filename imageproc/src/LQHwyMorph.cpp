#include "LQHwyMorph.h"

#include <algorithm>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LQHwyMorph.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqip {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

template <bool Max, class V> HWY_INLINE V RankOf(V a, V b)
{
    if constexpr (Max)
        return hn::Max(a, b);
    else
        return hn::Min(a, b);
}

// The window of the vector at i: each column offset's three rows, then the three offsets. Nine loads
// from L1 cost less here than shuffling one vertical result across 128-bit blocks.
template <bool Max, class D>
HWY_INLINE hn::Vec<D> Window9(D d, const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2,
                              std::size_t i, std::size_t step)
{
    const auto column = [&](std::size_t at) {
        return RankOf<Max>(RankOf<Max>(hn::LoadU(d, r0 + at), hn::LoadU(d, r1 + at)), hn::LoadU(d, r2 + at));
    };
    return RankOf<Max>(RankOf<Max>(column(i), column(i + step)), column(i + 2 * step));
}

template <bool Max>
void Rank3x3BytesN(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2, std::size_t step,
                   std::uint8_t* out, std::size_t n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    if (n < lanes) {
        for (std::size_t i = 0; i < n; ++i) {
            std::uint8_t v = r0[i];
            for (const std::uint8_t* r : {r0, r1, r2})
                for (std::size_t c = 0; c < 3; ++c)
                    v = Max ? std::max(v, r[i + c * step]) : std::min(v, r[i + c * step]);
            out[i] = v;
        }
        return;
    }
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes)
        hn::StoreU(Window9<Max>(d8, r0, r1, r2, i, step), d8, out + i);
    // The last vector ends at n: it overlaps the one before and writes the same values there.
    if (i < n)
        hn::StoreU(Window9<Max>(d8, r0, r1, r2, n - lanes, step), d8, out + n - lanes);
}

void Rank3x3BytesImpl(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2,
                      std::size_t step, bool max, std::uint8_t* out, std::size_t n)
{
    if (max)
        Rank3x3BytesN<true>(r0, r1, r2, step, out, n);
    else
        Rank3x3BytesN<false>(r0, r1, r2, step, out, n);
}

} // namespace HWY_NAMESPACE
} // namespace lqip
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqip {

HWY_EXPORT(Rank3x3BytesImpl);

void Rank3x3Bytes(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2, std::size_t step,
                  bool max, std::uint8_t* out, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(Rank3x3BytesImpl)(r0, r1, r2, step, max, out, n);
}

} // namespace lqip
#endif
