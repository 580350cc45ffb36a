#pragma once
// Row kernels of the colour conversions. A kernel converts one row of `width` pixels from a source row to a
// destination row; it knows both pixel layouts at compile time, so a conversion is one indirect call per
// row and plain inline arithmetic per pixel. Kernels are chosen by (source model, target model).

#include <win32/Types.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace lqcc {

struct RowJob
{
    // Red, green and blue factors of the gray-to-colour conversions; null when all are exactly 1.
    const float* factors = nullptr;
    // Per-call table of the indexed conversions: the output of every possible index.
    const void* lut = nullptr;
    // The destination is much larger than the caches: kernels may write it with streaming stores, left in
    // flight (the caller fences each band of rows).
    bool stream = false;
};

using RowFn = void (*)(const BYTE* src, BYTE* dst, int width, const RowJob& job);

// The kernel converting `sourceModel` pixels into `targetModel` pixels; null when the pair has none.
RowFn FindRowKernel(int sourceModel, int targetModel);
// Kernels of the colour spaces (both directions, and XYZ, LOGL and LOGLUV to gray); null when none.
RowFn FindSpaceKernel(int sourceModel, int targetModel);

// Unaligned little-endian loads and stores (rows are only 4-byte aligned).
template <class T> inline T Load(const BYTE* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class T> inline void Store(BYTE* p, T v) { std::memcpy(p, &v, sizeof v); }

// One channel of depth D (8 or 16) at channel index i of a row.
template <int D> inline void PutChannel(BYTE* d, int i, uint32_t v)
{
    if constexpr (D == 8)
        d[i] = static_cast<BYTE>(v);
    else
        Store<uint16_t>(d + 2 * i, static_cast<uint16_t>(v));
}

template <int D> constexpr uint32_t FullScale() { return D == 8 ? 255u : 65535u; }

inline uint32_t Luma(uint32_t r, uint32_t g, uint32_t b) { return (307 * r + 604 * g + 113 * b) >> 10; }

// Float channel to an integer of full scale F: 0 at or below 0 (NaN included), F at or above 1, else the
// integer part of v * F + 0.5.
template <uint32_t F> inline uint32_t RoundUnit(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return F;
    return static_cast<uint32_t>(v * static_cast<float>(F) + 0.5f);
}

// A computed value brought into 0..max by truncation toward zero; NaN gives 0.
template <class Real> inline uint32_t TruncClamp(Real v, uint32_t max)
{
    if (!(v > Real(0)))
        return 0;
    if (v >= static_cast<Real>(max))
        return max;
    return static_cast<uint32_t>(v);
}

} // namespace lqcc
