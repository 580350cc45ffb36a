#include "LQHwyRows.h"

#include "LQIPSelectionNetwork.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

// The 5 x 5 medians have a translation unit of their own: the unrolled network is by far the largest code
// of the row kernels, and apart it compiles in parallel with the rest.
#ifndef LQIP_HWY_MEDIAN25_NETWORK
#define LQIP_HWY_MEDIAN25_NETWORK
namespace lqip {
inline constexpr auto kMedian25 = MakeFixedSelectionNetwork<25, 12>();

// The same network as a loop, for the few pixels after the last whole vector: outside the per-target
// code, so that the unrolled form exists once per target and kernel.
template <class T> T Median25Loop(T* v)
{
    for (std::size_t s = 0; s < kMedian25.count; ++s) {
        const Exchange& e = kMedian25.steps[s];
        detail::exchange<T, 1>(v + e.low, v + e.high, e.keep);
    }
    return v[kMedian25.result];
}
} // namespace lqip
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LQHwyMedian25.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqip {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// One exchange of a fixed network on named slots; only the outputs a later step reads are formed.
template <int Low, int High, int Keep, class T, class Min, class Max>
HWY_INLINE void ExchangeAt(T* v, Min mn, Max mx)
{
    if constexpr (Keep == (kKeepLow | kKeepHigh)) {
        const T t = mn(v[Low], v[High]);
        v[High] = mx(v[Low], v[High]);
        v[Low] = t;
    } else if constexpr (Keep == kKeepLow) {
        v[Low] = mn(v[Low], v[High]);
    } else {
        v[High] = mx(v[Low], v[High]);
    }
}

// The 5 x 5 median network unrolled, so that the compiler keeps the slots in registers.
template <class T, class Min, class Max, std::size_t... I>
HWY_INLINE T Median25(T* v, Min mn, Max mx, std::index_sequence<I...>)
{
    (ExchangeAt<kMedian25.steps[I].low, kMedian25.steps[I].high, kMedian25.steps[I].keep>(v, mn, mx), ...);
    return v[kMedian25.result];
}

template <class T, class Min, class Max> HWY_INLINE T Median25(T* v, Min mn, Max mx)
{
    return Median25(v, mn, mx, std::make_index_sequence<kMedian25.count>());
}

// v[5 k + c] = load(k, c) for the 25 slots, unrolled.
template <class T, class Load, std::size_t... I>
HWY_INLINE void Fill25(T* v, Load load, std::index_sequence<I...>)
{
    ((v[I] = load(static_cast<int>(I / 5), static_cast<int>(I % 5))), ...);
}

void Median25RowImpl(const std::uint8_t* const* rows, std::uint8_t* out, std::size_t n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    using V = hn::Vec<decltype(d8)>;
    const std::size_t lanes = hn::Lanes(d8);
    const auto vmin = [](V a, V b) { return hn::Min(a, b); };
    const auto vmax = [](V a, V b) { return hn::Max(a, b); };
    const auto step = [&](std::size_t i) {
        V v[25];
        const std::uint8_t* r[5] = {rows[0] + i, rows[1] + i, rows[2] + i, rows[3] + i, rows[4] + i};
        Fill25(
            v, [&](int k, int c) { return hn::LoadU(d8, r[k] + c); }, std::make_index_sequence<25>());
        hn::StoreU(Median25(v, vmin, vmax), d8, out + i);
    };
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes)
        step(i);
    // The rest as the last whole vector, some outputs again: the loop form costs far more a pixel.
    if (i < n && n >= lanes) {
        step(n - lanes);
        i = n;
    }
    for (; i < n; ++i) {
        std::uint8_t v[25];
        for (int k = 0; k < 25; ++k)
            v[k] = rows[k / 5][i + k % 5];
        out[i] = Median25Loop(v);
    }
}

void Median25Picks16Impl(const std::uint16_t* const* l, std::uint8_t* picks, std::size_t n)
{
    const hn::ScalableTag<std::uint16_t> d16;
    const hn::Rebind<std::uint8_t, decltype(d16)> d8;
    const hn::Rebind<std::int16_t, decltype(d16)> di16;
    using V = hn::Vec<decltype(d16)>;
    const std::size_t lanes = hn::Lanes(d16);
    const auto vmin = [](V a, V b) { return hn::Min(a, b); };
    const auto vmax = [](V a, V b) { return hn::Max(a, b); };
    const auto step = [&](std::size_t x) {
        V v[25];
        const std::uint16_t* r[5] = {l[0] + x, l[1] + x, l[2] + x, l[3] + x, l[4] + x};
        Fill25(
            v,
            [&](int k, int c) {
                return hn::Or(hn::LoadU(d16, r[k] + c), hn::Set(d16, static_cast<std::uint16_t>(5 * k + c)));
            },
            std::make_index_sequence<25>());
        const auto index = hn::And(Median25(v, vmin, vmax), hn::Set(d16, std::uint16_t{63}));
        hn::StoreU(hn::DemoteTo(d8, hn::BitCast(di16, index)), d8, picks + x);
    };
    std::size_t x = 0;
    for (; x + lanes <= n; x += lanes)
        step(x);
    if (x < n && n >= lanes) {
        step(n - lanes);
        x = n;
    }
    for (; x < n; ++x) {
        std::uint16_t v[25];
        for (int k = 0; k < 25; ++k)
            v[k] = static_cast<std::uint16_t>(l[k / 5][x + k % 5] | k);
        picks[x] = static_cast<std::uint8_t>(Median25Loop(v) & 63);
    }
}

} // namespace HWY_NAMESPACE
} // namespace lqip
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqip {

HWY_EXPORT(Median25RowImpl);
HWY_EXPORT(Median25Picks16Impl);

void Median25Row(const std::uint8_t* const* rows, std::uint8_t* out, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(Median25RowImpl)(rows, out, n);
}

void Median25Picks16(const std::uint16_t* const* l, std::uint8_t* picks, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(Median25Picks16Impl)(l, picks, n);
}

} // namespace lqip
#endif
