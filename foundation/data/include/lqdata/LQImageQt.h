#pragma once
// Images to and from QImage. Where the layouts agree (8-bit gray, indexed 8-bit, 16-bit gray, BGR 24-bit,
// BGRA 32-bit) the view shares the pixel block and a conversion is one row copy per row; 16-bit colour
// is reordered per pixel. Float, 24-, 32- and 64-bit gray and CMYK have no QImage form.

#include <lqdata/lqdata_export.h>

#include <QImage>
#include <QRectF>

class CLQImage;
class QPainter;

// QImage format whose pixel layout equals the image's; QImage::Format_Invalid when none does.
LQDATA_EXPORT QImage::Format LQF_GetQImageFormat(const CLQImage& image);
// A QImage over the image's own block, copying nothing: rows in block order, so row 0 of the view is the
// picture's last row (the bottom-up bitmap order). Valid while the image's buffer lives. Null when the
// layouts differ.
LQDATA_EXPORT QImage LQF_GetQImageView(const CLQImage& image);
// Draws the image into the target rectangle from the shared block (flipped back), without a copy.
LQDATA_EXPORT int LQF_DrawImage(QPainter& painter, const QRectF& target, const CLQImage& image);
// Top-down deep copy; null for a model without a QImage form.
LQDATA_EXPORT QImage LQF_ImageToQImage(const CLQImage& image);
// Fills the image from a QImage: 8-bit gray (model 8), indexed 8-bit (57, palette), 16-bit gray (12),
// ARGB (155) and RGB (106); other formats are converted to one of these first. 0 for a null QImage.
LQDATA_EXPORT int LQF_QImageToImage(const QImage& source, CLQImage& image);
