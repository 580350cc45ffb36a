#pragma once
// What the worker scales a thumbnail from: an owned copy of the caller's picture, taken on the UI thread.

#include <lquiex/LQThumbnailScale.h>

#include <lqdata/CLQImage.h>

#include <gdi/Bitmap.h>

#include <QImage>

#include <memory>
#include <vector>

struct ThumbnailSource
{
    enum Kind
    {
        None,
        PackedDib,
        Image,
        Pixels,
    };
    Kind kind = None;
    // Width and height of the picture; 0 x 0 when there is none.
    int width = 0;
    int height = 0;
    // Average areas (else the nearest pixel).
    bool area = false;
    std::vector<BYTE> dib;
    std::shared_ptr<const CLQImage> image;
    QImage pixels;

    // Copies a packed DIB that CLQDIBHelper accepts; None otherwise.
    static ThumbnailSource FromDib(const BITMAPINFOHEADER* dib, bool area);
    static ThumbnailSource FromImage(const CLQImage& image, bool area);
    // Shares an image that nobody changes any more.
    static ThumbnailSource FromImage(std::shared_ptr<const CLQImage> image, bool area);
    // A Format_RGB32 copy of the picture.
    static ThumbnailSource FromPixels(const QImage& picture, bool area);
    static ThumbnailSource FromBitmap(HBITMAP bitmap, bool area);

    // A top-down view of the pixels; `hold` keeps a converted copy alive while the view is used. Empty
    // when the source has no usable pixels. Safe on any thread.
    LQThumbPixels View(QImage& hold) const;
};
