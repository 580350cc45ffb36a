#pragma once
// 32-bit gray image with masked statistics. Rectangles are left, top, right, bottom (right and bottom
// exclusive) and must lie inside the image and the mask; a pixel counts where its mask byte is nonzero.

#include <lqdata/lqdata_export.h>
#include <lqdata/CLQImage.h>

#include <win32/Types.h>

class CLQGImage;
class CRect;

class LQDATA_EXPORT CLQDWImage : public CLQImage
{
public:
    CLQDWImage() = default;
    CLQDWImage(const CLQDWImage& other) = default;
    CLQDWImage& operator=(const CLQDWImage& other) = default;
    ~CLQDWImage() override = default;

    int Create(int width, int height, int zeroFill)
    {
        return CLQImage::Create(LQCM_GRAY32, width, height, zeroFill);
    }
    DWORD GetAt(int x, int y) const;
    void SetAt(int x, int y, DWORD value);
    void SetAll(DWORD value); // every pixel; padding untouched
    void ChangeValue(DWORD oldValue, DWORD newValue);

    // 4294967295 when no pixel counts.
    DWORD GetMin(const CRect& rect, const CLQGImage& mask) const;
    // 0 when no pixel counts.
    DWORD GetMax(const CRect& rect, const CLQGImage& mask) const;
    // Not-a-number when no pixel counts; zero values count only with includeZero.
    double GetMean(const CRect& rect, const CLQGImage& mask, int includeZero) const;
    DWORD GetRowMin(const CRect& rect, const CLQGImage& mask, int row) const;
    DWORD GetRowMax(const CRect& rect, const CLQGImage& mask, int row) const;
    double GetRowMean(const CRect& rect, const CLQGImage& mask, int row, int includeZero) const;
    DWORD GetColMin(const CRect& rect, const CLQGImage& mask, int col) const;
    DWORD GetColMax(const CRect& rect, const CLQGImage& mask, int col) const;
    double GetColMean(const CRect& rect, const CLQGImage& mask, int col, int includeZero) const;

    DWORD GetMin() const;
    DWORD GetMax() const;
    double GetMean(int includeZero) const;
    DWORD GetRowMin(int row) const;
    DWORD GetRowMax(int row) const;
    double GetRowMean(int row, int includeZero) const;
    DWORD GetColMin(int col) const;
    DWORD GetColMax(int col) const;
    double GetColMean(int col, int includeZero) const;
};
