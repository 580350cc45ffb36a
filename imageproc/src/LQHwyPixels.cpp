#include "LQHwyPixels.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LQHwyPixels.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/cache_control.h>
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqip {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Sums of eight bytes into 64-bit lanes (one instruction on x86), four chains so that the adds do not wait
// on each other, and ascending addresses for the prefetchers.
std::uint64_t SumBytesImpl(const std::uint8_t* s, std::size_t n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const hn::Repartition<std::uint64_t, decltype(d8)> d64;
    const std::size_t lanes = hn::Lanes(d8);
    auto a0 = hn::Zero(d64), a1 = hn::Zero(d64), a2 = hn::Zero(d64), a3 = hn::Zero(d64);
    std::size_t i = 0;
    for (; i + 4 * lanes <= n; i += 4 * lanes) {
        a0 = hn::Add(a0, hn::SumsOf8(hn::LoadU(d8, s + i)));
        a1 = hn::Add(a1, hn::SumsOf8(hn::LoadU(d8, s + i + lanes)));
        a2 = hn::Add(a2, hn::SumsOf8(hn::LoadU(d8, s + i + 2 * lanes)));
        a3 = hn::Add(a3, hn::SumsOf8(hn::LoadU(d8, s + i + 3 * lanes)));
    }
    for (; i + lanes <= n; i += lanes)
        a0 = hn::Add(a0, hn::SumsOf8(hn::LoadU(d8, s + i)));
    std::uint64_t total = hn::GetLane(hn::SumOfLanes(d64, hn::Add(hn::Add(a0, a1), hn::Add(a2, a3))));
    for (; i < n; ++i)
        total += s[i];
    return total;
}

// d[i] = byte(s[i]) by vector(load) a step; the bytes before the first aligned vector of d and after the
// last are stored one by one, the rest streamed past the caches.
template <class D, class VecOp, class ByteOp>
HWY_INLINE void StreamBytes(D d8, const std::uint8_t* s, std::uint8_t* d, std::size_t n, VecOp vector,
                            ByteOp byte)
{
    const std::size_t lanes = hn::Lanes(d8);
    const std::size_t misalign = reinterpret_cast<std::uintptr_t>(d) % (lanes * sizeof(std::uint8_t));
    std::size_t i = 0;
    for (const std::size_t head = std::min(n, misalign ? lanes - misalign : 0); i < head; ++i)
        d[i] = byte(s[i]);
    for (; i + 2 * lanes <= n; i += 2 * lanes) {
        const auto a = hn::LoadU(d8, s + i), b = hn::LoadU(d8, s + i + lanes);
        hn::Stream(vector(a), d8, d + i);
        hn::Stream(vector(b), d8, d + i + lanes);
    }
    for (; i + lanes <= n; i += lanes)
        hn::Stream(vector(hn::LoadU(d8, s + i)), d8, d + i);
    for (; i < n; ++i)
        d[i] = byte(s[i]);
}

void CopyBytesStreamedImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    StreamBytes(
        d8, s, d, n, [](auto v) { return v; }, [](std::uint8_t v) { return v; });
}

void ComplementBytesStreamedImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    StreamBytes(
        d8, s, d, n, [](auto v) { return hn::Not(v); },
        [](std::uint8_t v) { return static_cast<std::uint8_t>(~v); });
}

} // namespace HWY_NAMESPACE
} // namespace lqip
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqip {

HWY_EXPORT(SumBytesImpl);
HWY_EXPORT(CopyBytesStreamedImpl);
HWY_EXPORT(ComplementBytesStreamedImpl);

std::uint64_t SumBytes(const std::uint8_t* s, std::size_t n)
{
    return HWY_DYNAMIC_DISPATCH(SumBytesImpl)(s, n);
}

void FlushStreamedStores() { hwy::FlushStream(); }

void CopyBytesStreamed(const std::uint8_t* s, std::uint8_t* d, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(CopyBytesStreamedImpl)(s, d, n);
}

void ComplementBytesStreamed(const std::uint8_t* s, std::uint8_t* d, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(ComplementBytesStreamedImpl)(s, d, n);
}

} // namespace lqip
#endif
