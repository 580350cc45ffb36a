#include "LQHwyTranspose.h"

#include <cstring>

// Compiled once for every target Highway generates; the dispatch tables come after the last pass.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "LQHwyTranspose.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqip {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET != HWY_SCALAR
// K rows of K lanes: log2 K rounds of the perfect shuffle (row i with row i + K / 2, lower halves to 2 i,
// upper halves to 2 i + 1) leave the transpose, with the same lane size in every round.
template <class T, int K>
HWY_INLINE void TransposeLanes(const std::uint8_t* const* src, std::uint8_t* const* dst)
{
    const hn::Full128<std::uint8_t> d8;
    const hn::Full128<T> dt;
    using V = hn::Vec<decltype(dt)>;
    V v[K];
    for (int j = 0; j < K; ++j)
        v[j] = hn::BitCast(dt, hn::LoadU(d8, src[j]));
    for (int round = 1; round < K; round *= 2) {
        V n[K];
        for (int i = 0; i < K / 2; ++i) {
            n[2 * i] = hn::InterleaveLower(dt, v[i], v[i + K / 2]);
            n[2 * i + 1] = hn::InterleaveUpper(dt, v[i], v[i + K / 2]);
        }
        for (int i = 0; i < K; ++i)
            v[i] = n[i];
    }
    for (int i = 0; i < K; ++i)
        hn::StoreU(hn::BitCast(d8, v[i]), d8, dst[i]);
}
#endif

void TransposeBlockImpl(const std::uint8_t* const* src, std::uint8_t* const* dst, std::size_t bytes)
{
#if HWY_TARGET != HWY_SCALAR
    switch (bytes) {
    case 1:
        return TransposeLanes<std::uint8_t, 16>(src, dst);
    case 2:
        return TransposeLanes<std::uint16_t, 8>(src, dst);
    case 4:
        return TransposeLanes<std::uint32_t, 4>(src, dst);
    case 8:
        return TransposeLanes<std::uint64_t, 2>(src, dst);
    default:
        return;
    }
#else
    if (bytes != 1 && bytes != 2 && bytes != 4 && bytes != 8)
        return;
    const std::size_t k = 16 / bytes;
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j)
            std::memcpy(dst[i] + j * bytes, src[j] + i * bytes, bytes);
#endif
}

} // namespace HWY_NAMESPACE
} // namespace lqip
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqip {

HWY_EXPORT(TransposeBlockImpl);

void TransposeBlock(const std::uint8_t* const* src, std::uint8_t* const* dst, std::size_t bytes)
{
    HWY_DYNAMIC_DISPATCH(TransposeBlockImpl)(src, dst, bytes);
}

} // namespace lqip
#endif
