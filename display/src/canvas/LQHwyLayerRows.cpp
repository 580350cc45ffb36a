#include "LQHwyLayerRows.h"

// Compiled once for every target Highway generates; the dispatch tables come after the last pass.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "canvas/LQHwyLayerRows.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

#include <algorithm>

HWY_BEFORE_NAMESPACE();
namespace lqdisplay {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Four pixels a 16-byte block: the 32-bit words of the source are moved so that every block holds its 12
// colour bytes, a lookup inside each block spreads them over the four pixels and leaves the alpha bytes 0,
// then either the destination's own alpha or none is put in.
template <bool KeepAlpha> HWY_INLINE int Bgr24Rows(const std::uint8_t* s, std::uint8_t* d, int n)
{
    int i = 0;
#if HWY_TARGET != HWY_SCALAR
    const hn::CappedTag<std::uint8_t, 64> d8;
    const hn::Repartition<std::uint32_t, decltype(d8)> d32;
    alignas(64) static constexpr std::uint8_t kSpread[64] = {
        0, 1,    2,  0x80, 3, 4,    5, 0x80, 6,  7,    8, 0x80, 9, 10,   11, 0x80, 0, 1,    2,  0x80, 3, 4,
        5, 0x80, 6,  7,    8, 0x80, 9, 10,   11, 0x80, 0, 1,    2, 0x80, 3,  4,    5, 0x80, 6,  7,    8, 0x80,
        9, 10,   11, 0x80, 0, 1,    2, 0x80, 3,  4,    5, 0x80, 6, 7,    8,  0x80, 9, 10,   11, 0x80};
    alignas(64) static constexpr std::uint32_t kWords[16] = {0, 1, 2, 2, 3, 4,  5,  5,
                                                             6, 7, 8, 8, 9, 10, 11, 11};
    const auto spread = hn::Load(d8, kSpread);
    const auto words = hn::SetTableIndices(d32, kWords);
    const auto alpha = hn::Set(d32, 0xFF000000u);
    const int lanes = static_cast<int>(hn::Lanes(d8));
    const int pixels = lanes / 4;
    const auto convert = [&](int at) {
        const auto packed = hn::TableLookupLanes(hn::BitCast(d32, hn::LoadU(d8, s + 3 * at)), words);
        return hn::TableLookupBytesOr0(hn::BitCast(d8, packed), spread);
    };
    const auto store = [&](hn::Vec<decltype(d8)> colours, int at) {
        if constexpr (KeepAlpha) {
            const auto kept = hn::And(hn::BitCast(d32, hn::LoadU(d8, d + 4 * at)), alpha);
            hn::StoreU(hn::BitCast(d8, hn::Or(hn::BitCast(d32, colours), kept)), d8, d + 4 * at);
        } else {
            hn::StoreU(colours, d8, d + 4 * at);
        }
    };
    // A vector reads a third more source bytes than its pixels have: the last pixels are left to the
    // plain loop. Four vectors a step, all read before any is written: a row far larger than the caches
    // converts about a quarter faster so than a vector at a time, whose reads wait on the store before
    // them.
    for (; 3 * (i + 3 * pixels) + lanes <= 3 * n; i += 4 * pixels) {
        const auto c0 = convert(i), c1 = convert(i + pixels), c2 = convert(i + 2 * pixels),
                   c3 = convert(i + 3 * pixels);
        store(c0, i);
        store(c1, i + pixels);
        store(c2, i + 2 * pixels);
        store(c3, i + 3 * pixels);
    }
    for (; 3 * i + lanes <= 3 * n; i += pixels)
        store(convert(i), i);
#else
    (void)s, (void)d, (void)n;
#endif
    return i;
}

int Bgr24ToBgra32Impl(const std::uint8_t* s, std::uint8_t* d, int n) { return Bgr24Rows<true>(s, d, n); }
int Bgr24ToBgr0_32Impl(const std::uint8_t* s, std::uint8_t* d, int n) { return Bgr24Rows<false>(s, d, n); }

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
    // The pixels stay interleaved: each mask byte is spread over its pixel's four bytes, the mask bytes of
    // a 16-byte block taken from a copy of 16 of them in every block.
    const hn::ScalableTag<std::uint8_t> d8;
    const int lanes = static_cast<int>(hn::Lanes(d8));
    const int pixels = lanes / 4;
    alignas(64) static constexpr std::uint8_t kSpread[64] = {
        0,  0,  0,  0,  1,  1,  1,  1,  2,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  4,  5,  5,
        5,  5,  6,  6,  6,  6,  7,  7,  7,  7,  8,  8,  8,  8,  9,  9,  9,  9,  10, 10, 10, 10,
        11, 11, 11, 11, 12, 12, 12, 12, 13, 13, 13, 13, 14, 14, 14, 14, 15, 15, 15, 15};
    if (lanes > 64)
        return 0;
    const auto spread = hn::Load(d8, kSpread);
    // A copy reads 16 mask bytes, more than a vector's pixels on narrow targets.
    const int reach = std::max(pixels, 16);
    for (; i + reach <= n; i += pixels) {
        const auto m = hn::TableLookupBytes(hn::LoadDup128(d8, mask + i), spread);
        std::uint8_t* row = d + 4 * i;
        hn::StoreU(BlendPlane(d8, hn::LoadU(d8, row), hn::LoadU(d8, s + 4 * i), m), d8, row);
    }
#else
    (void)d, (void)s, (void)mask, (void)n;
#endif
    return i;
}

} // namespace HWY_NAMESPACE
} // namespace lqdisplay
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqdisplay {

HWY_EXPORT(Bgr24ToBgra32Impl);
HWY_EXPORT(Bgr24ToBgr0_32Impl);
HWY_EXPORT(BlendRowImpl);

int Bgr24ToBgra32(const std::uint8_t* s, std::uint8_t* d, int n)
{
    return HWY_DYNAMIC_DISPATCH(Bgr24ToBgra32Impl)(s, d, n);
}

int Bgr24ToBgr0_32(const std::uint8_t* s, std::uint8_t* d, int n)
{
    return HWY_DYNAMIC_DISPATCH(Bgr24ToBgr0_32Impl)(s, d, n);
}

int BlendRow(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* mask, int n)
{
    return HWY_DYNAMIC_DISPATCH(BlendRowImpl)(d, s, mask, n);
}

} // namespace lqdisplay
#endif
