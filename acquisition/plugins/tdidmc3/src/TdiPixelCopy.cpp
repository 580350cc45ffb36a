/*
 * Copies rows of 3-byte pixels into rows of 4-byte pixels, either keeping or writing the fourth
 * byte. The vector version is compiled once per processor target and chosen at run time; the
 * scalar versions do the work byte by byte.
 */
#include "TdiPixelCopy.h"

#include <lqacquisitionmanager/CLQAcqFrameBuffer.h>

#undef HWY_TARGET_INCLUDE
// Highway includes this very file again for each target, so the name must match the file's.
#define HWY_TARGET_INCLUDE "TdiPixelCopy.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace tdi {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void CopyRowKeepFourthImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    std::size_t x = 0;
    // Whole vectors only: with 16 lanes and a width of 20, this loop copies pixels 0 to 15 and the
    // next one 16 to 19.
    for (; x + lanes <= width; x += lanes) {
        hn::Vec<decltype(d8)> b, g, r, b0, g0, r0, a;
        hn::LoadInterleaved3(d8, s + 3 * x, b, g, r);
        // The target is read first because the store writes all four bytes; `a` puts the old
        // fourth bytes back.
        hn::LoadInterleaved4(d8, d + 4 * x, b0, g0, r0, a);
        hn::StoreInterleaved4(b, g, r, a, d8, d + 4 * x);
    }
    for (; x < width; ++x)
        for (int c = 0; c < 3; ++c)
            d[4 * x + c] = s[3 * x + c];
}

} // namespace HWY_NAMESPACE
} // namespace tdi
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace tdi {

HWY_EXPORT(CopyRowKeepFourthImpl);

void CopyRowKeepFourth(const std::uint8_t* source, std::uint8_t* target, std::size_t width)
{
    HWY_DYNAMIC_DISPATCH(CopyRowKeepFourthImpl)(source, target, width);
}

void CopyRowFourBytes(const std::uint8_t* source, std::uint8_t* target, std::size_t width)
{
    // One row: the manager's conversion has nothing to reverse.
    CLQAcqFrameBuffer::ConvertBgr24Reversed(source, static_cast<int>(width) * 3, static_cast<int>(width), 1,
                                            target);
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
