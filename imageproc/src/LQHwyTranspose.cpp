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
template <class D, int K> HWY_INLINE void TransposeInRegisters(D dt, hn::Vec<D>* v)
{
    for (int round = 1; round < K; round *= 2) {
        hn::Vec<D> n[K];
        for (int i = 0; i < K / 2; ++i) {
            n[2 * i] = hn::InterleaveLower(dt, v[i], v[i + K / 2]);
            n[2 * i + 1] = hn::InterleaveUpper(dt, v[i], v[i + K / 2]);
        }
        for (int i = 0; i < K; ++i)
            v[i] = n[i];
    }
}

template <class T, int K>
HWY_INLINE void TransposeLanes(const std::uint8_t* const* src, std::uint8_t* const* dst)
{
    const hn::Full128<std::uint8_t> d8;
    const hn::Full128<T> dt;
    hn::Vec<decltype(dt)> v[K];
    for (int j = 0; j < K; ++j)
        v[j] = hn::BitCast(dt, hn::LoadU(d8, src[j]));
    TransposeInRegisters<decltype(dt), K>(dt, v);
    for (int i = 0; i < K; ++i)
        hn::StoreU(hn::BitCast(d8, v[i]), d8, dst[i]);
}

// 16 x 16 pixels of 3 bytes: each run of four pixels is widened to four 32-bit lanes, moved by 4 x 4
// transposes, and packed back. Loads and stores stay inside each row's 48 bytes: the last run of a source
// row is read from byte 32, and the last 16 bytes of a destination row are put together from two runs.
HWY_INLINE void TransposePixels3(const std::uint8_t* const* src, std::uint8_t* const* dst)
{
    const hn::Full128<std::uint8_t> d8;
    const hn::Full128<std::uint32_t> d32;
    constexpr std::uint8_t Z = 0x80;
    alignas(16) static constexpr std::uint8_t kWiden[16] = {0, 1, 2, Z, 3, 4, 5, Z, 6, 7, 8, Z, 9, 10, 11, Z};
    alignas(16) static constexpr std::uint8_t kWidenLast[16] = {4,  5,  6,  Z, 7,  8,  9,  Z,
                                                                10, 11, 12, Z, 13, 14, 15, Z};
    alignas(16) static constexpr std::uint8_t kPack[16] = {0,  1,  2,  4,  5, 6, 8, 9,
                                                           10, 12, 13, 14, Z, Z, Z, Z};
    alignas(16) static constexpr std::uint8_t kTailOf2[16] = {10, 12, 13, 14, Z, Z, Z, Z,
                                                              Z,  Z,  Z,  Z,  Z, Z, Z, Z};
    alignas(16) static constexpr std::uint8_t kTailOf3[16] = {Z, Z, Z, Z, 0,  1,  2,  4,
                                                              5, 6, 8, 9, 10, 12, 13, 14};
    const auto widen = hn::Load(d8, kWiden), widenLast = hn::Load(d8, kWidenLast);
    const auto pack = hn::Load(d8, kPack), tail2 = hn::Load(d8, kTailOf2), tail3 = hn::Load(d8, kTailOf3);
    for (int p = 0; p < 4; ++p) {
        // Destination rows 4 p + r, runs q: source rows 4 q .. 4 q + 3, run p, transposed.
        hn::Vec<decltype(d32)> out[4][4];
        for (int q = 0; q < 4; ++q) {
            hn::Vec<decltype(d32)> v[4];
            for (int r = 0; r < 4; ++r) {
                const std::uint8_t* s = src[4 * q + r];
                const auto bytes = p < 3 ? hn::TableLookupBytesOr0(hn::LoadU(d8, s + 12 * p), widen)
                                         : hn::TableLookupBytesOr0(hn::LoadU(d8, s + 32), widenLast);
                v[r] = hn::BitCast(d32, bytes);
            }
            TransposeInRegisters<decltype(d32), 4>(d32, v);
            for (int r = 0; r < 4; ++r)
                out[r][q] = v[r];
        }
        for (int r = 0; r < 4; ++r) {
            std::uint8_t* d = dst[4 * p + r];
            // Each store's last four bytes are zeros the next one overwrites.
            for (int q = 0; q < 3; ++q)
                hn::StoreU(hn::TableLookupBytesOr0(hn::BitCast(d8, out[r][q]), pack), d8, d + 12 * q);
            const auto last = hn::Or(hn::TableLookupBytesOr0(hn::BitCast(d8, out[r][2]), tail2),
                                     hn::TableLookupBytesOr0(hn::BitCast(d8, out[r][3]), tail3));
            hn::StoreU(last, d8, d + 32);
        }
    }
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
    case 3:
        return TransposePixels3(src, dst);
    case 4:
        return TransposeLanes<std::uint32_t, 4>(src, dst);
    case 8:
        return TransposeLanes<std::uint64_t, 2>(src, dst);
    default:
        return;
    }
#else
    if (bytes != 1 && bytes != 2 && bytes != 3 && bytes != 4 && bytes != 8)
        return;
    const std::size_t k = static_cast<std::size_t>(TransposeBlockSide(bytes));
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
