#include "LQHwyLayerRows.h"

// Compiled once for every target Highway generates; the dispatch tables come after the last pass.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "canvas/LQHwyLayerRows.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqdisplay {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

int Bgr24ToBgra32Impl(const std::uint8_t* s, std::uint8_t* d, int n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const int lanes = static_cast<int>(hn::Lanes(d8));
    int i = 0;
    for (; i + lanes <= n; i += lanes) {
        hn::Vec<decltype(d8)> b, g, r, ob, og, orr, a;
        hn::LoadInterleaved3(d8, s + 3 * i, b, g, r);
        hn::LoadInterleaved4(d8, d + 4 * i, ob, og, orr, a);
        hn::StoreInterleaved4(b, g, r, a, d8, d + 4 * i);
    }
    return i;
}

// One channel plane: d + (max(s - d, 0) x m) / 256, the even and the odd bytes each in 16-bit lanes.
template <class D8, class V> HWY_INLINE V BlendPlane(D8 d8, V d, V s, V m)
{
    const hn::Repartition<std::uint16_t, D8> d16;
    const auto low = hn::Set(d16, std::uint16_t{0xFF});
    const auto diff = hn::BitCast(d16, hn::SaturatedSub(s, d)), weight = hn::BitCast(d16, m);
    const auto even = hn::ShiftRight<8>(hn::Mul(hn::And(diff, low), hn::And(weight, low)));
    const auto odd = hn::ShiftRight<8>(hn::Mul(hn::ShiftRight<8>(diff), hn::ShiftRight<8>(weight)));
    return hn::Add(d, hn::BitCast(d8, hn::Or(even, hn::ShiftLeft<8>(odd))));
}

int BlendRowImpl(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* mask, int n)
{
    int i = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::ScalableTag<std::uint8_t> d8;
    const int lanes = static_cast<int>(hn::Lanes(d8));
    for (; i + lanes <= n; i += lanes) {
        hn::Vec<decltype(d8)> db, dg, dr, da, sb, sg, sr, sa;
        hn::LoadInterleaved4(d8, d + 4 * i, db, dg, dr, da);
        hn::LoadInterleaved4(d8, s + 4 * i, sb, sg, sr, sa);
        const auto m = hn::LoadU(d8, mask + i);
        hn::StoreInterleaved4(BlendPlane(d8, db, sb, m), BlendPlane(d8, dg, sg, m), BlendPlane(d8, dr, sr, m),
                              BlendPlane(d8, da, sa, m), d8, d + 4 * i);
    }
#endif
    return i;
}

} // namespace HWY_NAMESPACE
} // namespace lqdisplay
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqdisplay {

HWY_EXPORT(Bgr24ToBgra32Impl);
HWY_EXPORT(BlendRowImpl);

int Bgr24ToBgra32(const std::uint8_t* s, std::uint8_t* d, int n)
{
    return HWY_DYNAMIC_DISPATCH(Bgr24ToBgra32Impl)(s, d, n);
}

int BlendRow(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* mask, int n)
{
    return HWY_DYNAMIC_DISPATCH(BlendRowImpl)(d, s, mask, n);
}

} // namespace lqdisplay
#endif
