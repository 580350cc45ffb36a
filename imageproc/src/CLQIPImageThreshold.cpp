#include "CLQIPImageThreshold.h"

#include "LQIPBorder.h"
#include "LQIPRowBands.h"

#include <CLQGImage.h>
#include <CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <atomic>
#include <cstring>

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
                // Branch-free form of the loop below, so that it vectorises.
                const BYTE lo = static_cast<BYTE>(std::clamp(low, 0, 255));
                const bool none = low > 255 || high < 0 || low > high;
                const BYTE hi = static_cast<BYTE>(std::clamp(high, 0, 255));
                const BYTE keep = clearOthers ? 0 : 255;
                unsigned rowCount = 0;
                for (int x = r.left; x < r.right; ++x) {
                    const BYTE in = (!none && s[x] >= lo && s[x] <= hi && m[x]) ? 255 : 0;
                    const BYTE outside = m[x] ? keep : 255; // 255: keep the old value
                    d[x] = static_cast<BYTE>(in | (d[x] & outside & ~in));
                    rowCount += in & 1;
                }
                count += rowCount;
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
