#pragma once
// Row kernels of the square minimum and maximum filters: the n rows of the window are reduced element by
// element, then n shifted reads of that row (LQHwyMorph, dispatched at run time); and the mask helpers.

#include "LQHwyMorph.h"
#include "LQHwyRows.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lqip {

// acc[i] = op over k < n of rows[k][i], for i < count.
template <class T, bool Max, int N = 0>
void RankColumns(const T* const* rows, int nRuntime, int count, T* acc)
{
    RankColumnsRow(rows, N > 0 ? N : nRuntime, Max, acc, static_cast<std::size_t>(count));
}

// out[i] = op over j < n of acc[i + j * step], for i < count.
template <class T, bool Max, int N = 0>
void RankShifts(const T* acc, int nRuntime, int step, int count, T* out)
{
    RankShiftsRow(acc, N > 0 ? N : nRuntime, static_cast<std::size_t>(step), Max, out,
                  static_cast<std::size_t>(count));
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
