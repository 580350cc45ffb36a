#include "LQHwyPixels.h"

#include <cstddef>
#include <cstdint>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LQHwyPixels.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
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

} // namespace HWY_NAMESPACE
} // namespace lqip
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqip {

HWY_EXPORT(SumBytesImpl);

std::uint64_t SumBytes(const std::uint8_t* s, std::size_t n)
{
    return HWY_DYNAMIC_DISPATCH(SumBytesImpl)(s, n);
}

} // namespace lqip
#endif
