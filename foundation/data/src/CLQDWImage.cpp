/*
 * Reads and writes 32-bit pixels and reduces regions of them to a minimum, maximum or mean. The
 * statistics all run through one masked walk: rectangle versions pass their bounds, row and column
 * versions narrow them to a single line, and versions without a mask build a full one first. A
 * region in which no pixel is selected gives minimum 0xFFFFFFFF, maximum 0 and mean NaN.
 */
#include <lqdata/CLQDWImage.h>

#include <lqdata/CLQGImage.h>
#include "LQTypedImage.h"

#include <mfc/CRect.h>

#include <cstdint>
#include <limits>

namespace {

// The starting minimum and maximum give way to the first pixel seen. The 64-bit sum has room for
// 2^32 pixels of the largest value.
struct Acc
{
    DWORD min = 0xFFFFFFFFu;
    DWORD max = 0;
    std::uint64_t sum = 0;
    std::uint64_t count = 0;
};

// Walks columns left..right-1 of rows top..bottom-1 where the mask is nonzero.
Acc walk(const CLQDWImage& img, const CLQGImage& mask, int left, int top, int right, int bottom,
         int includeZero)
{
    // The bounds are not clipped: the rectangle has to lie inside both the image and the mask, as
    // rows are indexed directly.
    Acc a;
    for (int y = top; y < bottom; ++y) {
        const DWORD* row = reinterpret_cast<const DWORD*>(img.GetLine(y));
        const BYTE* m = mask.GetLine(y);
        for (int x = left; x < right; ++x) {
            if (!m[x])
                continue;
            const DWORD v = row[x];
            if (v < a.min)
                a.min = v;
            if (v > a.max)
                a.max = v;
            // Zeros are left out of the mean only; minimum and maximum still see them. Pixels 0, 4
            // and 8 average 6 without zeros and 4 with them.
            if (v || includeZero) {
                a.sum += v;
                ++a.count;
            }
        }
    }
    return a;
}

double mean(const Acc& a)
{
    if (!a.count)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(a.sum) / static_cast<double>(a.count);
}

CRect whole(const CLQImageBase& img) { return CRect(0, 0, img.Width(), img.Height()); }

// Built anew on each call, so a loop over GetRowMin(row) fills a whole mask per row. Passing one
// mask to the overload that takes it avoids that.
CLQGImage fullMask(const CLQImageBase& img)
{
    CLQGImage mask;
    mask.Create(img.Width(), img.Height(), 0);
    mask.SetAll(static_cast<BYTE>(255));
    return mask;
}

} // namespace

DWORD CLQDWImage::GetAt(int x, int y) const { return lqdata::typedGet<DWORD>(*this, x, y); }
void CLQDWImage::SetAt(int x, int y, DWORD value) { lqdata::typedSet<DWORD>(*this, x, y, value); }
void CLQDWImage::SetAll(DWORD value) { lqdata::typedFill<DWORD>(*this, value); }
void CLQDWImage::ChangeValue(DWORD oldValue, DWORD newValue)
{
    lqdata::typedChange<DWORD>(*this, oldValue, newValue);
}

DWORD CLQDWImage::GetMin(const CRect& r, const CLQGImage& mask) const
{
    return walk(*this, mask, r.left, r.top, r.right, r.bottom, 1).min;
}
DWORD CLQDWImage::GetMax(const CRect& r, const CLQGImage& mask) const
{
    return walk(*this, mask, r.left, r.top, r.right, r.bottom, 1).max;
}
double CLQDWImage::GetMean(const CRect& r, const CLQGImage& mask, int includeZero) const
{
    return mean(walk(*this, mask, r.left, r.top, r.right, r.bottom, includeZero));
}
// The row is an image coordinate, not an offset into r. Only the left and right edges of r are
// used.
DWORD CLQDWImage::GetRowMin(const CRect& r, const CLQGImage& mask, int row) const
{
    return walk(*this, mask, r.left, row, r.right, row + 1, 1).min;
}
DWORD CLQDWImage::GetRowMax(const CRect& r, const CLQGImage& mask, int row) const
{
    return walk(*this, mask, r.left, row, r.right, row + 1, 1).max;
}
double CLQDWImage::GetRowMean(const CRect& r, const CLQGImage& mask, int row, int includeZero) const
{
    return mean(walk(*this, mask, r.left, row, r.right, row + 1, includeZero));
}
// The column is an image coordinate too, and only the top and bottom edges of r apply.
DWORD CLQDWImage::GetColMin(const CRect& r, const CLQGImage& mask, int col) const
{
    return walk(*this, mask, col, r.top, col + 1, r.bottom, 1).min;
}
DWORD CLQDWImage::GetColMax(const CRect& r, const CLQGImage& mask, int col) const
{
    return walk(*this, mask, col, r.top, col + 1, r.bottom, 1).max;
}
double CLQDWImage::GetColMean(const CRect& r, const CLQGImage& mask, int col, int includeZero) const
{
    return mean(walk(*this, mask, col, r.top, col + 1, r.bottom, includeZero));
}

DWORD CLQDWImage::GetMin() const { return GetMin(whole(*this), fullMask(*this)); }
DWORD CLQDWImage::GetMax() const { return GetMax(whole(*this), fullMask(*this)); }
double CLQDWImage::GetMean(int includeZero) const
{
    return GetMean(whole(*this), fullMask(*this), includeZero);
}
DWORD CLQDWImage::GetRowMin(int row) const { return GetRowMin(whole(*this), fullMask(*this), row); }
DWORD CLQDWImage::GetRowMax(int row) const { return GetRowMax(whole(*this), fullMask(*this), row); }
double CLQDWImage::GetRowMean(int row, int includeZero) const
{
    return GetRowMean(whole(*this), fullMask(*this), row, includeZero);
}
DWORD CLQDWImage::GetColMin(int col) const { return GetColMin(whole(*this), fullMask(*this), col); }
DWORD CLQDWImage::GetColMax(int col) const { return GetColMax(whole(*this), fullMask(*this), col); }
double CLQDWImage::GetColMean(int col, int includeZero) const
{
    return GetColMean(whole(*this), fullMask(*this), col, includeZero);
}
