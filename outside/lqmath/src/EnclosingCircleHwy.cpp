/*
 * Finds the first point whose squared distance from a centre is not at most a limit, testing a
 * vector of points per step and the leftovers one by one. The search body is compiled for each
 * SIMD target, and FirstOutside dispatches to the one that suits the running CPU.
 */
#include "EnclosingCircleHwy.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "EnclosingCircleHwy.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqm {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

std::size_t FirstOutsideImpl(const double* xy, std::size_t from, std::size_t to, double cx, double cy,
                             double limit2)
{
    const hn::ScalableTag<double> d;
    const std::size_t lanes = hn::Lanes(d);
    const auto vx = hn::Set(d, cx), vy = hn::Set(d, cy), limit = hn::Set(d, limit2);
    std::size_t i = from;
    for (; i + lanes <= to; i += lanes) {
        hn::Vec<decltype(d)> x, y;
        hn::LoadInterleaved2(d, xy + 2 * i, x, y);
        const auto dx = hn::Sub(x, vx), dy = hn::Sub(y, vy);
        // Written as not (<=) rather than >, so that a NaN distance counts as outside, just as in
        // the scalar tail below.
        const auto outside = hn::Not(hn::Le(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy)), limit));
        if (!hn::AllFalse(d, outside))
            return i + static_cast<std::size_t>(hn::FindFirstTrue(d, outside));
    }
    // Fewer than a full vector of points remain here, so a wide load would read past the end of
    // the range.
    for (; i < to; ++i) {
        const double dx = xy[2 * i] - cx, dy = xy[2 * i + 1] - cy;
        if (!(dx * dx + dy * dy <= limit2))
            return i;
    }
    return to;
}

} // namespace HWY_NAMESPACE
} // namespace lqm
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqm {

HWY_EXPORT(FirstOutsideImpl);

std::size_t FirstOutside(const double* xy, std::size_t from, std::size_t to, double cx, double cy,
                         double limit2)
{
    return HWY_DYNAMIC_DISPATCH(FirstOutsideImpl)(xy, from, to, cx, cy, limit2);
}

} // namespace lqm
#endif
