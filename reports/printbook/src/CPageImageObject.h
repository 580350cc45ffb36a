#pragma once
// An image placed on the page: the caller's bitmap (and its copy with the overlay drawn in), drawn smooth
// into its rectangle, with an optional caption of its name and size.

#include "CPageObject.h"

#include <gdi/Bitmap.h>
#include <win32/Types.h>

#include <QImage>

class CPageImageObject : public CPageObject
{
public:
    // Caption height in object units.
    static constexpr int kCaptionHeight = 15;

    void Draw(QPainter& dc, float scale) override;
    void ResizeByHandle(int index, int dx, int dy) override;
    CRect GetOuterRect() const override;

    // Takes the pixels of `image` (and of `overlay` when it is given and has the same size and depth).
    // The rectangle becomes the bitmap's size at its current corner. False, and nothing taken, when
    // `image` is not a 24- or 32-bit DIB section with consistent sizes.
    bool SetBitmaps(HBITMAP image, HBITMAP overlay);
    // The same from a header and pixel memory (rows bottom-up, ((w x bits + 31) / 32) x 4 bytes each).
    bool SetPixels(const BITMAPINFOHEADER& header, const void* image, const void* overlay);

    // Turning the first caption on (or the last off) makes room below an image whose caption is inside.
    void SetShowName(int flag) { SetCaptions(flag, m_showSize); }
    void SetShowSize(int flag) { SetCaptions(m_showName, flag); }
    void SetCaptions(int showName, int showSize);
    // A top-down copy of the plain image (or of the overlay copy when there is one); null without pixels.
    QImage ToImage(bool overlay) const;
    CString CaptionText() const;

    BITMAPINFOHEADER m_header{};
    const void* m_imageBits = nullptr;
    const void* m_overlayBits = nullptr;
    int m_showName = 0;
    int m_showSize = 0;
    int m_captionBelow = 0;
    int m_useOverlay = 0;

private:
    int CaptionShrink() const;
};

// Row bytes of a bitmap row, padded to four bytes.
constexpr long long DibRowBytes(long long width, int bits) { return (width * bits + 31) / 32 * 4; }
