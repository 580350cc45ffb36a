// Per-target pieces shared by the vector kernels of several files, included once per target after
// hwy/foreach_target.h (the guard flips with each target pass).
#if defined(LQIP_HWY_PIXEL_BLOCKS_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef LQIP_HWY_PIXEL_BLOCKS_INL_H_
#undef LQIP_HWY_PIXEL_BLOCKS_INL_H_
#else
#define LQIP_HWY_PIXEL_BLOCKS_INL_H_
#endif

#include <cstddef>
#include <cstdint>

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqip {
namespace HWY_NAMESPACE {

#if HWY_TARGET != HWY_SCALAR
// A byte vector whose 128-bit block k holds the 16 bytes from p + 12 k: four 3-byte pixels a block, so
// that per-block byte shuffles can spread them. 4 bytes past the vector's pixels are read.
template <class D8> HWY_INLINE hwy::HWY_NAMESPACE::Vec<D8> LoadPixelBlocks3(D8 d8, const std::uint8_t* p)
{
    namespace hn = hwy::HWY_NAMESPACE;
    constexpr std::size_t kBlocks = hn::MaxLanes(d8) / 16;
    static_assert(kBlocks == 1 || kBlocks == 2 || kBlocks == 4);
    if constexpr (kBlocks == 1) {
        return hn::LoadU(d8, p);
    } else if constexpr (kBlocks == 2) {
        const hn::Half<D8> d16;
        return hn::Combine(d8, hn::LoadU(d16, p + 12), hn::LoadU(d16, p));
    } else {
        const hn::Half<D8> d32;
        const hn::Half<decltype(d32)> d16;
        return hn::Combine(d8, hn::Combine(d32, hn::LoadU(d16, p + 36), hn::LoadU(d16, p + 24)),
                           hn::Combine(d32, hn::LoadU(d16, p + 12), hn::LoadU(d16, p)));
    }
}
#endif

} // namespace HWY_NAMESPACE
} // namespace lqip
HWY_AFTER_NAMESPACE();

#endif
