#include "CLQIPImageThreshold.h"

#include "LQIPBorder.h"
#include "LQIPRowBands.h"

#include <CLQGImage.h>
#include <CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// One row of an 8-bit source: d = 255 where the mask is set and lo <= s <= hi; elsewhere under the mask
// 0 when clearing, else unchanged; returns the white count.
long long binaryRow(const BYTE* s, const BYTE* m, BYTE* d, int count, int low, int high, bool clear)
{
    if (low > 255 || high < 0 || low > high) {
        // Nothing is white.
        if (clear)
            for (int x = 0; x < count; ++x)
                d[x] = m[x] ? 0 : d[x];
        return 0;
    }
    const BYTE lo = static_cast<BYTE>(std::clamp(low, 0, 255));
    const BYTE hi = static_cast<BYTE>(std::clamp(high, 0, 255));
    long long white = 0;
    int x = 0;
#if defined(__SSE2__)
    const __m128i vlo = _mm_set1_epi8(static_cast<char>(lo)), vhi = _mm_set1_epi8(static_cast<char>(hi));
    const __m128i zero = _mm_setzero_si128();
    // White lanes count down from 0 in bytes (in is -1 there), summed before a byte can wrap.
    __m128i lanes = zero;
    int blocks = 0;
    auto flush = [&] {
        const __m128i sums = _mm_sad_epu8(_mm_sub_epi8(zero, lanes), zero);
        white += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
        lanes = zero;
        blocks = 0;
    };
    for (; x + 16 <= count; x += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i off = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x)), zero);
        // Unsigned range test: v >= lo exactly when max(v, lo) == v.
        const __m128i inRange = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, vlo), v),
                                              _mm_cmpeq_epi8(_mm_min_epu8(v, vhi), v));
        const __m128i in = _mm_andnot_si128(off, inRange);
        lanes = _mm_add_epi8(lanes, in);
        if (++blocks == 255)
            flush();
        __m128i* out = reinterpret_cast<__m128i*>(d + x);
        if (clear && !_mm_movemask_epi8(off)) {
            _mm_storeu_si128(out, in); // the whole block is under the mask: the old values do not matter
            continue;
        }
        // Keep the old value where the mask is off, and also where it is on but nothing is cleared.
        const __m128i keep = clear ? off : _mm_set1_epi8(static_cast<char>(-1));
        _mm_storeu_si128(out, _mm_or_si128(in, _mm_and_si128(_mm_loadu_si128(out), keep)));
    }
    flush();
#endif
    for (; x < count; ++x) {
        if (!m[x])
            continue;
        if (lo <= s[x] && s[x] <= hi) {
            d[x] = 255;
            ++white;
        } else if (clear) {
            d[x] = 0;
        }
    }
    return white;
}

} // namespace

int CLQIPImageThreshold::GetBinaryImage(CLQGImage& out, int low, int high, int clearOthers)
{
    if (!CheckImage())
        return 0;
    const CLQImage* src = GetSrcImage();
    // The walk writes `out` at source coordinates: anything of another size is made anew.
    if (!out.IsCreated() || out.Width() != src->Width() || out.Height() != src->Height() ||
        out.GetDataFormat() != LQIDF_GRAY8)
        out.Create(src->Width(), src->Height(), 1);
    m_whiteCount = 0;
    const CRect r = *GetAOIRect();
    const CLQGImage& mask = *GetAOIImage();
    const int bpp = src->GetByteCount();
    std::atomic<long long> total{0};
    lqip::ForEachRowBand(r.top, r.bottom, r.Width(), [&](int ya, int yb) {
        long long count = 0;
        for (int y = ya; y < yb; ++y) {
            const BYTE* s = src->GetLine(y);
            const BYTE* m = mask.GetLine(y);
            BYTE* d = out.GetLine(y);
            if (bpp == 1) {
                count += binaryRow(s + r.left, m + r.left, d + r.left, r.Width(), low, high, clearOthers != 0);
                continue;
            }
            for (int x = r.left; x < r.right; ++x) {
                if (!m[x])
                    continue;
                const int v = s[static_cast<std::size_t>(x) * bpp];
                if (low <= v && v <= high) {
                    d[x] = 255;
                    ++count;
                } else if (clearOthers) {
                    d[x] = 0;
                }
            }
        }
        total += count;
    });
    m_whiteCount = static_cast<int>(total.load());
    return 1;
}

int CLQIPImageThreshold::GetThresholdImage(CLQImage& out, int low, int high)
{
    if (!CheckImage())
        return 0;
    const CLQImage* src = GetSrcImage();
    if (&out != src)
        out = *src;
    const CRect r = *GetAOIRect();
    const CLQGImage& mask = *GetAOIImage();
    const int bpp = src->GetByteCount();
    for (int y = r.top; y < r.bottom; ++y) {
        const BYTE* m = mask.GetLine(y);
        BYTE* d = out.GetLine(y);
        for (int x = r.left; x < r.right; ++x) {
            BYTE* p = d + static_cast<std::size_t>(x) * bpp;
            if (!m[x] || p[0] < low || p[0] > high)
                std::memset(p, 0, bpp);
        }
    }
    return 1;
}

float CLQIPImageThreshold::GetWhiteRatio() const
{
    const CLQImage* src = GetSrcImage();
    if (!src || src->Height() == 0 || src->Width() == 0)
        return 0.0f;
    return static_cast<float>(m_whiteCount) /
           static_cast<float>(static_cast<long long>(src->Height()) * src->Width());
}

int CLQIPImageThreshold::InvertImage()
{
    CLQImage* src = GetSrcImage();
    if (!src || !src->IsCreated() || src->GetDataFormat() != LQIDF_GRAY8)
        return 0;
    const int w = src->Width();
    for (int y = 0; y < src->Height(); ++y) {
        BYTE* d = src->GetLine(y);
        for (int x = 0; x < w; ++x)
            d[x] = static_cast<BYTE>(255 - d[x]);
    }
    return 1;
}

int CLQIPImageThreshold::EraseBorder(int n)
{
    CLQImage* src = GetSrcImage();
    if (!src || !src->IsCreated())
        return 0;
    lqip::ClearBorder(*src, n);
    return 1;
}
