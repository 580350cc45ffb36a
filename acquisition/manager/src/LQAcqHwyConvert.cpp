/*
 * Widens rows of 3-byte pixels to 4-byte pixels with vector code built for several CPU targets.
 * ExpandBgr24Row picks the kernel for the running CPU; the kernel handles whole vectors first,
 * then single pixels.
 */
#include "LQAcqHwyConvert.h"

#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this source again for each target, so the name must follow a rename.
#define HWY_TARGET_INCLUDE "LQAcqHwyConvert.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqacq {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void ExpandBgr24RowImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    const auto zero = hn::Zero(d8);
    std::size_t x = 0;
    // With 16 lanes and width 35, two rounds convert 32 pixels and the scalar loop the last 3, so
    // no load passes the row's end.
    for (; x + lanes <= width; x += lanes) {
        hn::Vec<decltype(d8)> b, g, r;
        hn::LoadInterleaved3(d8, s + 3 * x, b, g, r);
        hn::StoreInterleaved4(b, g, r, zero, d8, d + 4 * x);
    }
    for (; x < width; ++x) {
        d[4 * x] = s[3 * x];
        d[4 * x + 1] = s[3 * x + 1];
        d[4 * x + 2] = s[3 * x + 2];
        d[4 * x + 3] = 0;
    }
}

} // namespace HWY_NAMESPACE
} // namespace lqacq
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqacq {

HWY_EXPORT(ExpandBgr24RowImpl);

void ExpandBgr24Row(const std::uint8_t* source, std::uint8_t* target, std::size_t width)
{
    HWY_DYNAMIC_DISPATCH(ExpandBgr24RowImpl)(source, target, width);
}

} // namespace lqacq
#endif
