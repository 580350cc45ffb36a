#include <lqip/CLQIPImageThreshold.h>

#include "LQHwyPixels.h"
#include "LQHwyRows.h"
#include "LQIPBorder.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace {

// One row of an 8-bit source (a null mask is set everywhere): d = 255 where the mask is set and lo <= s <=
// hi; elsewhere under the mask 0 when clearing, else unchanged; returns the white count. `stream` writes
// whole blocks past the caches.
long long binaryRow(const BYTE* s, const BYTE* m, BYTE* d, int count, int low, int high, bool clear,
                    bool stream)
{
    if (low > 255 || high < 0 || low > high) {
        // Nothing is white.
        if (clear)
            for (int x = 0; x < count; ++x)
                d[x] = !m || m[x] ? 0 : d[x];
        return 0;
    }
    const BYTE lo = static_cast<BYTE>(std::clamp(low, 0, 255));
    const BYTE hi = static_cast<BYTE>(std::clamp(high, 0, 255));
    return lqip::BinaryRow8(s, m, d, static_cast<std::size_t>(count), lo, hi, clear, stream);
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
    const bool full = IsAOIFull();
    const int bpp = src->GetByteCount();
    // A result too large to stay in the shared cache is streamed to memory: the stores then cost no reads
    // of the old destination, and the source and mask keep the cache.
    const bool stream =
        static_cast<std::size_t>(std::max(0, r.Width())) * std::max(0, r.Height()) >= lqip::kStreamStoreBytes;
    std::atomic<long long> total{0};
    lqip::ForEachRowBand(r.top, r.bottom, r.Width(), [&](int ya, int yb) {
        long long count = 0;
        lqip::ForEachRowInMemoryOrder(ya, yb, [&](int y) {
            const BYTE* s = src->GetLine(y);
            const BYTE* m = mask.GetLine(y);
            BYTE* d = out.GetLine(y);
            if (bpp == 1) {
                count += binaryRow(s + r.left, full ? nullptr : m + r.left, d + r.left, r.Width(), low, high,
                                   clearOthers != 0, stream);
                return;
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
        });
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
