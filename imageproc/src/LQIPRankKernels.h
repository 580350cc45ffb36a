#pragma once
// Row kernels of the square minimum and maximum filters: the n rows of the window are reduced element by
// element, then n shifted reads of that row. SSE2 on x86-64 (unsigned 16 and 32-bit compares by the sign
// flip), plain loops elsewhere; the same results either way.

#include "LQHwyRows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define LQIP_RANK_SSE2 1
#endif

namespace lqip {

template <class T, bool Max> struct RankOp
{
    static T Apply(T a, T b) { return Max ? std::max(a, b) : std::min(a, b); }
#if LQIP_RANK_SSE2
    static __m128i Apply(__m128i a, __m128i b)
    {
        if constexpr (sizeof(T) == 1) {
            return Max ? _mm_max_epu8(a, b) : _mm_min_epu8(a, b);
        } else if constexpr (sizeof(T) == 2) {
            const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
            const __m128i x = _mm_xor_si128(a, flip), y = _mm_xor_si128(b, flip);
            return _mm_xor_si128(Max ? _mm_max_epi16(x, y) : _mm_min_epi16(x, y), flip);
        } else {
            const __m128i flip = _mm_set1_epi32(static_cast<int>(0x80000000u));
            const __m128i gt = _mm_cmpgt_epi32(_mm_xor_si128(a, flip), _mm_xor_si128(b, flip));
            // Max: a where a > b; Min: b where a > b.
            const __m128i hi = Max ? a : b, lo = Max ? b : a;
            return _mm_or_si128(_mm_and_si128(gt, hi), _mm_andnot_si128(gt, lo));
        }
    }
#endif
};

#if LQIP_RANK_SSE2
inline __m128i LoadU(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void StoreU(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
#endif

// acc[i] = op over k < n of rows[k][i], for i < count.
template <class T, bool Max, int N = 0>
void RankColumns(const T* const* rows, int nRuntime, int count, T* acc)
{
    using Op = RankOp<T, Max>;
    const int n = N > 0 ? N : nRuntime;
    int i = 0;
#if LQIP_RANK_SSE2
    constexpr int L = 16 / sizeof(T);
    if constexpr (N == 3) {
        const T *r0 = rows[0], *r1 = rows[1], *r2 = rows[2];
        for (; i + L <= count; i += L)
            StoreU(acc + i, Op::Apply(Op::Apply(LoadU(r0 + i), LoadU(r1 + i)), LoadU(r2 + i)));
    }
    for (; i + L <= count; i += L) {
        __m128i v = LoadU(rows[0] + i);
        for (int k = 1; k < n; ++k)
            v = Op::Apply(v, LoadU(rows[k] + i));
        StoreU(acc + i, v);
    }
#endif
    for (; i < count; ++i) {
        T v = rows[0][i];
        for (int k = 1; k < n; ++k)
            v = Op::Apply(v, rows[k][i]);
        acc[i] = v;
    }
}

// out[i] = op over j < n of acc[i + j * step], for i < count.
template <class T, bool Max, int N = 0>
void RankShifts(const T* acc, int nRuntime, int step, int count, T* out)
{
    using Op = RankOp<T, Max>;
    const int n = N > 0 ? N : nRuntime;
    int i = 0;
#if LQIP_RANK_SSE2
    constexpr int L = 16 / sizeof(T);
    if constexpr (N == 3) {
        const T *a1 = acc + step, *a2 = acc + 2 * step;
        for (; i + L <= count; i += L)
            StoreU(out + i, Op::Apply(Op::Apply(LoadU(acc + i), LoadU(a1 + i)), LoadU(a2 + i)));
    }
    for (; i + L <= count; i += L) {
        __m128i v = LoadU(acc + i);
        for (int j = 1; j < n; ++j)
            v = Op::Apply(v, LoadU(acc + i + j * step));
        StoreU(out + i, v);
    }
#endif
    for (; i < count; ++i) {
        T v = acc[i];
        for (int j = 1; j < n; ++j)
            v = Op::Apply(v, acc[i + j * step]);
        out[i] = v;
    }
}

// Whether every mask byte of [0, count) is nonzero.
inline bool AllSet(const std::uint8_t* m, int count)
{
    return count <= 0 || AllBytesSet(m, static_cast<std::size_t>(count));
}

// d[pixel] = out[pixel] where the mask byte of the pixel is nonzero; a pixel is `channels` elements.
template <class T> void MaskedCopy(const T* out, const std::uint8_t* m, int pixels, int channels, T* d)
{
    if (channels == 1) {
        for (int x = 0; x < pixels; ++x)
            if (m[x])
                d[x] = out[x];
        return;
    }
    const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(channels);
    for (int x = 0; x < pixels; ++x)
        if (m[x])
            std::memcpy(d + static_cast<std::size_t>(x) * channels,
                        out + static_cast<std::size_t>(x) * channels, bytes);
}

} // namespace lqip
