#pragma once
// The two scalings of thumbnails: an area average (every source pixel weighted by the part of it a target
// pixel covers) and the nearest source pixel. Both write Format_RGB32 pixels into a rectangle of the
// target image and run on any thread.

#include <lquiex/lquiex_export.h>

#include <win32/Types.h>

#include <QImage>
#include <QRect>

// A top-down view of source pixels: 1 channel gray, 3 channels B,G,R or 4 channels B,G,R,x per pixel.
// stride is the byte distance from one row to the next one down and may be negative.
struct LQThumbPixels
{
    const BYTE* data = nullptr;
    int width = 0;
    int height = 0;
    qsizetype stride = 0;
    int channels = 0;
};

// Fills target from the whole source; nothing for an empty source, or a target not inside the image.
LQUIEX_EXPORT void LQF_ThumbScaleArea(const LQThumbPixels& source, QImage& image, const QRect& target);
LQUIEX_EXPORT void LQF_ThumbScaleNearest(const LQThumbPixels& source, QImage& image, const QRect& target);
