#pragma once
// The pixels of an image's area of interest as runs of rows, without a mask: the whole image when it has
// no AOI region, else the region's scan rectangles (disjoint) clipped to the image - the same pixels the
// mask of GetAOIInfo marks.

#include <lqdata/CLQImageBase.h>

#include <gdi/GdiplusRegion.h>

#include <algorithm>

namespace lqip {

// fn(top, bottom, left, right) for each rectangle of the AOI, none empty.
template <class Fn> void ForEachAoiRect(const CLQImageBase& img, Fn&& fn)
{
    const int w = img.Width(), h = img.Height();
    const Gdiplus::Region* region = img.GetAOIRegion();
    if (!region) {
        if (w > 0 && h > 0)
            fn(0, h, 0, w);
        return;
    }
    for (const QRect& r : region->GetRegionScans()) {
        const int left = std::max(r.left(), 0), top = std::max(r.top(), 0);
        const int right = std::min(r.left() + r.width(), w), bottom = std::min(r.top() + r.height(), h);
        if (left < right && top < bottom)
            fn(top, bottom, left, right);
    }
}

} // namespace lqip
