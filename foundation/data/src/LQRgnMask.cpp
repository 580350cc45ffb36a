/*
 * Renders regions into 8-bit masks by filling the rectangles that make them up, and reports an
 * image's area of interest as a bounding box plus such a mask. Both region overloads share
 * prepare, which readies the mask, and fillRect, which clips and writes.
 */
#include <lqdata/LQRgnMask.h>

#include <lqdata/CLQGImage.h>

#include <gdi/CRgn.h>
#include <gdi/GdiplusRegion.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>

#include <algorithm>
#include <cstring>

namespace {

// Without create the mask keeps its size and contents, so several regions can be added to one mask
// and outside is not used.
bool prepare(CLQGImage& mask, int width, int height, int create, BYTE outside)
{
    if (create) {
        if (!mask.Create(width, height, 0))
            return false;
        mask.SetAll(outside);
    }
    return mask.IsCreated() != 0;
}

// Clamped to the given size and to the mask, so a region or a size larger than the mask never writes
// outside it.
void fillRect(CLQGImage& mask, int width, int height, int left, int top, int right, int bottom, BYTE inside)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min({right, width, mask.Width()});
    bottom = std::min({bottom, height, mask.Height()});
    // A negative width cast to size_t would become a huge memset length. An empty height needs no
    // test, as the loop then does not run.
    if (left >= right)
        return;
    for (int y = top; y < bottom; ++y)
        std::memset(mask.GetLine(y) + left, inside, static_cast<std::size_t>(right - left));
}

} // namespace

int LQF_Rgn2MaskImage(CLQGImage& mask, const CSize& size, const CRgn& region, int create, BYTE inside,
                      BYTE outside)
{
    if (!prepare(mask, size.cx, size.cy, create, outside))
        return 0;
    for (const RECT& r : region.GetRects())
        fillRect(mask, size.cx, size.cy, r.left, r.top, r.right, r.bottom, inside);
    return 1;
}

int LQF_Rgn2MaskImage(CLQGImage& mask, const LQSize& size, const Gdiplus::Region& region, int create,
                      BYTE inside, BYTE outside)
{
    if (!prepare(mask, size.Width, size.Height, create, outside))
        return 0;
    // The right edge is built as left plus width because QRect::right() is one less than that,
    // while fillRect takes exclusive edges.
    for (const QRect& r : region.GetRegionScans())
        fillRect(mask, size.Width, size.Height, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(),
                 inside);
    return 1;
}

// The area-of-interest info of CLQImageBase lives here, beside the mask it renders.
int CLQImageBase::GetAOIInfo(CRect& rect, CLQGImage& mask) const
{
    // With no area set, the whole image counts: the box covers it and the mask is all 255. The 0
    // result tells callers so, not that the call failed.
    if (!m_aoi) {
        rect = CRect(0, 0, m_width, m_height);
        if (mask.Create(m_width, m_height, 0))
            mask.SetAll(static_cast<BYTE>(255));
        else
            mask.Remove();
        return 0;
    }
    LQF_Rgn2MaskImage(mask, LQSize(m_width, m_height), *m_aoi, 1, 255, 0);
    // The bounding box is clipped to the image: callers walk it over the image and the mask.
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const QRect& r : m_aoi->GetRegionScans()) {
        const int l = std::max(r.left(), 0);
        const int t = std::max(r.top(), 0);
        const int rr = std::min(r.left() + r.width(), m_width);
        const int b = std::min(r.top() + r.height(), m_height);
        // Parts wholly off the image must not stretch the box.
        if (l >= rr || t >= b)
            continue;
        // The first visible part sets the box outright; taking the minimum with the initial 0
        // would pull a region starting at 10 back to 0. If nothing is visible the box stays empty,
        // yet the result is 1.
        if (!any) {
            left = l, top = t, right = rr, bottom = b;
            any = true;
        } else {
            left = std::min(left, l), top = std::min(top, t);
            right = std::max(right, rr), bottom = std::max(bottom, b);
        }
    }
    rect = CRect(left, top, right, bottom);
    return 1;
}

// With no area set this leaves rect unchanged, unlike the CRect overload, though the mask is still
// filled.
int CLQImageBase::GetAOIInfo(LQRect& rect, CLQGImage& mask) const
{
    CRect r;
    if (!GetAOIInfo(r, mask))
        return 0;
    rect = LQRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 1;
}
