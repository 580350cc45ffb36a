#include <lqip/CLQIPImageThreshold.h>

#include "LQIPBorder.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr long long kStreamBytes = 1LL << 22;

// One row of an 8-bit source: d = 255 where the mask is set and lo <= s <= hi; elsewhere under the mask
// 0 when clearing, else unchanged; returns the white count. `stream` writes whole blocks past the caches.
long long binaryRow(const BYTE* s, const BYTE* m, BYTE* d, int count, int low, int high, bool clear,
                    bool stream)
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
    // Unsigned range test in three steps: lo <= v <= hi exactly when v - lo (wrapping) <= hi - lo.
    const __m128i vlo = _mm_set1_epi8(static_cast<char>(lo));
    const __m128i vspan = _mm_set1_epi8(static_cast<char>(hi - lo));
    const __m128i zero = _mm_setzero_si128();
    // The blocks of a row share their alignment: streaming stores want 16 bytes.
    const bool streamed = stream && (reinterpret_cast<std::uintptr_t>(d) & 15) == 0;
    while (x + 16 <= count) {
        // White lanes count down from 0 in bytes (in is -1 there), summed before a byte can wrap.
        const int end = x + 16 * std::min(255, (count - x) / 16);
        __m128i lanes = zero;
        for (; x < end; x += 16) {
            const __m128i v = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x)), vlo);
            const __m128i off =
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x)), zero);
            const __m128i in = _mm_andnot_si128(off, _mm_cmpeq_epi8(_mm_min_epu8(v, vspan), v));
            lanes = _mm_add_epi8(lanes, in);
            __m128i* out = reinterpret_cast<__m128i*>(d + x);
            const int offBits = _mm_movemask_epi8(off);
            if (clear) {
                if (offBits == 0) {
                    // The whole block is under the mask: the old values do not matter, and need not be read
                    // into the cache before they are overwritten.
                    if (streamed)
                        _mm_stream_si128(out, in);
                    else
                        _mm_storeu_si128(out, in);
                } else if (offBits != 0xFFFF) {
                    _mm_storeu_si128(out, _mm_or_si128(in, _mm_and_si128(_mm_loadu_si128(out), off)));
                }
            } else if (_mm_movemask_epi8(in)) {
                // Only white pixels change; a block without any is left alone.
                _mm_storeu_si128(out, _mm_or_si128(in, _mm_loadu_si128(out)));
            }
        }
        const __m128i sums = _mm_sad_epu8(_mm_sub_epi8(zero, lanes), zero);
        white += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
    }
    if (streamed)
        _mm_sfence();
#else
    (void)stream;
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
    // A result too large to stay in the shared cache is streamed to memory: the stores then cost no reads
    // of the old destination, and the source and mask keep the cache.
    const bool stream = static_cast<long long>(r.Width()) * r.Height() >= kStreamBytes;
    std::atomic<long long> total{0};
    lqip::ForEachRowBand(r.top, r.bottom, r.Width(), [&](int ya, int yb) {
        long long count = 0;
        for (int y = ya; y < yb; ++y) {
            const BYTE* s = src->GetLine(y);
            const BYTE* m = mask.GetLine(y);
            BYTE* d = out.GetLine(y);
            if (bpp == 1) {
                count += binaryRow(s + r.left, m + r.left, d + r.left, r.Width(), low, high, clearOthers != 0,
                                   stream);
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
