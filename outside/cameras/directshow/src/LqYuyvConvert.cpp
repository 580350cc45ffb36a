/*
 * Converts one YUYV row at a time into RGB32, with vectors for the bulk and pixel by pixel for the
 * rest. Highway compiles the vector part once per target, and YuyvRowToRgb32 picks the one for the
 * running CPU. Both paths use the same integer steps, so a pixel's colour does not depend on the
 * row width or the vector length.
 */
#include "LqYuyvConvert.h"

#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this same source again for each target, so the scalar code below needs
// a guard of its own.
#define HWY_TARGET_INCLUDE "LqYuyvConvert.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include <algorithm>

#ifndef LQ_YUYV_SCALAR_ONCE
#define LQ_YUYV_SCALAR_ONCE
namespace lqcapture {
namespace {

// For example y = 100, u = 128, v = 200 gives dv = 72, rg = 54 and v1 = 108, so B = 100, G = 46
// and R = 208.
void pixelToRgb32(int y, int u, int v, std::uint8_t* d)
{
    const int du = u - 128, dv = v - 128;
    const int u1 = (du * 129) >> 6;
    const int rg = (du * 3 + dv * 6) >> 3;
    const int v1 = (dv * 3) >> 1;
    d[0] = static_cast<std::uint8_t>(std::clamp(y + u1, 0, 255));
    d[1] = static_cast<std::uint8_t>(std::clamp(y - rg, 0, 255));
    d[2] = static_cast<std::uint8_t>(std::clamp(y + v1, 0, 255));
    d[3] = 0;
}

} // namespace

// The pairs from `first` on, and an odd last pixel.
inline void YuyvTail(const std::uint8_t* s, std::uint8_t* d, std::size_t first, std::size_t width)
{
    const std::size_t pairs = width / 2;
    for (std::size_t p = first; p < pairs; ++p) {
        const std::uint8_t* q = s + 4 * p;
        pixelToRgb32(q[0], q[1], q[3], d + 8 * p);
        pixelToRgb32(q[2], q[1], q[3], d + 8 * p + 4);
    }
    if (width % 2) {
        const std::uint8_t* q = s + 4 * pairs;
        // The row ends after this pixel's U. With width 5 the pixel is at bytes 8 and 9, and V
        // comes from byte 7.
        pixelToRgb32(q[0], q[1], pairs ? q[-1] : 128, d + 8 * pairs);
    }
}

} // namespace lqcapture
#endif

HWY_BEFORE_NAMESPACE();
namespace lqcapture {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void YuyvRowImpl(const std::uint8_t* s, std::uint8_t* d, std::size_t width)
{
    const hn::ScalableTag<std::int16_t> d16;
    const hn::Rebind<std::uint8_t, decltype(d16)> d8;
    const hn::RebindToUnsigned<decltype(d16)> du16;
    const std::size_t lanes = hn::Lanes(d16);
    const std::size_t pairs = width / 2;
    const auto k128 = hn::Set(d16, 128), k129 = hn::Set(d16, 129), k3 = hn::Set(d16, 3), k6 = hn::Set(d16, 6),
               zero = hn::Zero(d16), k255 = hn::Set(d16, 255);
    // Clamping while still signed leaves 0 to 255, so the high byte is free for the shifted G.
    const auto clip = [&](auto x) { return hn::BitCast(du16, hn::Min(hn::Max(x, zero), k255)); };
    std::size_t p = 0;
    // With 8 lanes, a row of 21 pixels has 10 pairs: one round takes 8, and YuyvTail takes the
    // other 2 and the odd pixel.
    for (; p + lanes <= pairs; p += lanes) {
        hn::Vec<decltype(d8)> y0, u, y1, v;
        hn::LoadInterleaved4(d8, s + 4 * p, y0, u, y1, v);
        const auto du = hn::Sub(hn::PromoteTo(d16, u), k128);
        const auto dv = hn::Sub(hn::PromoteTo(d16, v), k128);
        // Fits 16 bits: du * 129 lies between -16512 and 16383.
        const auto u1 = hn::ShiftRight<6>(hn::Mul(du, k129));
        const auto rg = hn::ShiftRight<3>(hn::Add(hn::Mul(du, k3), hn::Mul(dv, k6)));
        const auto v1 = hn::ShiftRight<1>(hn::Mul(dv, k3));
        const auto first = hn::PromoteTo(d16, y0), second = hn::PromoteTo(d16, y1);
        // Each pixel as two 16-bit words: B | G << 8, then R | 0 << 8.
        const auto bg0 = hn::Or(clip(hn::Add(first, u1)), hn::ShiftLeft<8>(clip(hn::Sub(first, rg))));
        const auto bg1 = hn::Or(clip(hn::Add(second, u1)), hn::ShiftLeft<8>(clip(hn::Sub(second, rg))));
        hn::StoreInterleaved4(bg0, clip(hn::Add(first, v1)), bg1, clip(hn::Add(second, v1)), du16,
                              reinterpret_cast<std::uint16_t*>(d + 8 * p));
    }
    YuyvTail(s, d, p, width);
}

} // namespace HWY_NAMESPACE
} // namespace lqcapture
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqcapture {

HWY_EXPORT(YuyvRowImpl);

void YuyvRowToRgb32(const std::uint8_t* yuyv, std::uint8_t* target, std::size_t width)
{
    HWY_DYNAMIC_DISPATCH(YuyvRowImpl)(yuyv, target, width);
}

} // namespace lqcapture
#endif
