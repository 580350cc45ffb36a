#include "TdiPixelCopy.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "TdiPixelCopy.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace tdi {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void CopyRowImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width, bool keepFourth)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    const auto zero = hn::Zero(d8);
    std::size_t x = 0;
    for (; x + lanes <= width; x += lanes) {
        hn::Vec<decltype(d8)> b, g, r;
        hn::LoadInterleaved3(d8, s + 3 * x, b, g, r);
        auto a = zero;
        if (keepFourth) {
            hn::Vec<decltype(d8)> b0, g0, r0;
            hn::LoadInterleaved4(d8, d + 4 * x, b0, g0, r0, a);
        }
        hn::StoreInterleaved4(b, g, r, a, d8, d + 4 * x);
    }
    for (; x < width; ++x) {
        d[4 * x] = s[3 * x];
        d[4 * x + 1] = s[3 * x + 1];
        d[4 * x + 2] = s[3 * x + 2];
        if (!keepFourth)
            d[4 * x + 3] = 0;
    }
}

void CopyRowKeepFourthImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width) { CopyRowImpl(s, d, width, true); }
void CopyRowFourBytesImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width) { CopyRowImpl(s, d, width, false); }

} // namespace HWY_NAMESPACE
} // namespace tdi
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace tdi {

HWY_EXPORT(CopyRowKeepFourthImpl);
HWY_EXPORT(CopyRowFourBytesImpl);

void CopyRowKeepFourth(const std::uint8_t* source, std::uint8_t* target, std::size_t width)
{
    HWY_DYNAMIC_DISPATCH(CopyRowKeepFourthImpl)(source, target, width);
}

void CopyRowFourBytes(const std::uint8_t* source, std::uint8_t* target, std::size_t width)
{
    HWY_DYNAMIC_DISPATCH(CopyRowFourBytesImpl)(source, target, width);
}

void CopyRowKeepFourthScalar(const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    for (std::size_t x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c)
            d[4 * x + c] = s[3 * x + c];
}

void CopyRowFourBytesScalar(const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    for (std::size_t x = 0; x < width; ++x) {
        for (int c = 0; c < 3; ++c)
            d[4 * x + c] = s[3 * x + c];
        d[4 * x + 3] = 0;
    }
}

} // namespace tdi
#endif
