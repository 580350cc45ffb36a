#pragma once
// Bitmap files and packed DIBs as bytes (files on disk, RT_BITMAP resources), and bitmaps as images.
// Headers, sizes and lengths are checked before anything is allocated.

#include <gdi/gdilayer_export.h>

#include <gdi/Bitmap.h>

#include <QImage>

#include <cstddef>

// True when the bytes are a whole bitmap file ("BM" file header) or a packed DIB: a known header
// (12 or at least 40 bytes), planes 1, width > 0, height != 0, 1/4/8/16/24/32 bits, BI_RGB or (16/32
// bits) BI_BITFIELDS, pixels within GDI_MAX_BITMAP_BYTES, and the colour table and every pixel row
// inside the bytes. The info header goes to `header` when given.
GDILAYER_EXPORT bool CheckBitmapBytes(const void* data, std::size_t size, BITMAPINFOHEADER* header = nullptr);
// The picture of checked bytes; a null image when they fail the check.
GDILAYER_EXPORT QImage DecodeBitmapBytes(const void* data, std::size_t size);
// The image (ARGB32) with its pixels of the mask colour transparent and all others opaque: how pictures
// drawn on a mask colour become icons. A null image for a null one.
GDILAYER_EXPORT QImage MaskedImage(const QImage& image, COLORREF mask);
// The picture of checked bytes as icons: a 32-bit BI_RGB bitmap whose fourth bytes are not all 0 keeps
// them as its (straight) alpha; any other bitmap is masked by the colour. Null when the check fails.
GDILAYER_EXPORT QImage DecodeIconBitmapBytes(const void* data, std::size_t size, COLORREF mask);
// A 32-bit top-down DIB section with the image's pixels; null for a null image.
GDILAYER_EXPORT HBITMAP CreateBitmapFromImage(const QImage& image);
// A copy of any bitmap's pixels (Format_RGB32); a null image for a handle that is no bitmap.
GDILAYER_EXPORT QImage ImageFromBitmap(HBITMAP bitmap);
