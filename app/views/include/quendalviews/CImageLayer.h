#pragma once
// One picture of an image layer control: a bitmap placed at a position of the control, with an id, a z
// order, a visible flag and an optional key colour in which it is transparent. Copies are deep.

#include <mfc/CBitmap.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>

#include <win32/Types.h>

#include <QImage>

class CImageLayer
{
public:
    CImageLayer() = default;
    CImageLayer(const CImageLayer& other);
    CImageLayer& operator=(const CImageLayer& other);
    virtual ~CImageLayer();

    // The layer's own bitmap made from the image, its dimension set to the image's size; FALSE for a
    // null image (the previous bitmap stays).
    BOOL SetImage(const QImage& image);
    // The size the layer is drawn at (the bitmap's dimension); 0 x 0 without a bitmap.
    void SetBitmapDimension(CSize size) { m_sizeBitmap = size; }
    CSize GetBitmapDimension() const { return m_sizeBitmap; }
    CBitmap& GetBitmap() { return m_bitmap; }
    const CBitmap& GetBitmap() const { return m_bitmap; }

    // A copy of the source's pixels through a 24-bit DIB into a new screen-compatible bitmap of the
    // same size, which replaces the destination's; its size goes to `dimension` when given. false, and
    // the destination as it was, when the source has no size.
    static bool CopyLayerBitmap(const CBitmap& source, CBitmap& destination, CSize* dimension = nullptr);

    int m_nID = 0;
    int m_nZOrder = 0;
    CString m_strName;
    BYTE m_bVisible = 0;
    BYTE m_bTransparent = 0;
    // Pixels of this colour are left out of a transparent layer.
    COLORREF m_crKey = 0;
    // When x is not -1 the key colour is read from this pixel of the bitmap at every drawing.
    POINT m_ptKeyPixel{-1, -1};
    // Top left of the layer in client pixels of the control.
    POINT m_ptPosition{0, 0};

private:
    void CopyFrom(const CImageLayer& other);

    CBitmap m_bitmap;
    CSize m_sizeBitmap{0, 0};
};
