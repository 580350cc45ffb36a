#pragma once
// A list of images of one size, drawn into memory DCs. Images keep their alpha channel; a mask colour
// given when adding a bitmap becomes transparent.

#include <mfc/CObject.h>
#include <mfc/CPoint.h>
#include <mfc/mfclayer_export.h>

#include <gdi/Bitmap.h>

#include <win32/Types.h>

#include <QImage>

#include <vector>

class CBitmap;
class CDC;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR32 = 0x0020;
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;

struct IMAGEINFO
{
    HBITMAP hbmImage;
    HBITMAP hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage; // the image's place in the list's strip, right and bottom exclusive
};

class MFCLAYER_EXPORT CImageList : public CObject
{
public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Images of cx by cy; flags, initial and grow are kept for callers, the list grows as needed.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    // A strip of images side by side, cx wide each (a narrower rest is left out); the index of the first
    // one, -1 when nothing was added.
    int Add(const QImage& strip);
    // As Add(QImage) from a bitmap; pixels of the mask colour become transparent.
    int Add(CBitmap* bitmap, COLORREF mask);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // FALSE for an index outside the list.
    BOOL GetImageInfo(int image, IMAGEINFO* info) const;
    // Draws the image with its top left at the point; FALSE for an index outside the list or a DC that
    // has no 32-bit bitmap.
    BOOL Draw(CDC* dc, int image, POINT point, UINT style);
    const QImage* Image(int image) const;

    // The size every image has; FALSE (0 x 0) before Create.
    BOOL GetIconSize(int* cx, int* cy) const;
    // Replaces this list's size and images by copies of the other's.
    BOOL CopyFrom(const CImageList& other);
    // Draws the image embossed, as a disabled control shows it: its shape in the 3D highlight colour one
    // pixel down and right, and in the shadow colour at the point. FALSE as for Draw.
    BOOL DrawEmbossed(CDC* dc, int image, POINT point);

private:
    int m_cx = 0;
    int m_cy = 0;
    std::vector<QImage> m_images;
};
