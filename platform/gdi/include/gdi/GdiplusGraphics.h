#pragma once
// Gdiplus::Graphics on a memory DC: a QPainter on the DC's bitmap, in the DC's logical coordinates
// (the viewport origin applied). Overlay code draws through Painter() with anti-aliasing as it likes.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObject.h>
#include <gdi/GdiplusStartup.h>
#include <gdi/GdiplusTypes.h>

#include <win32/Types.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace Gdiplus {

class Brush;
class GraphicsPath;
class Image;
class Pen;

enum SmoothingMode
{
    SmoothingModeInvalid = -1,
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
};

enum InterpolationMode
{
    InterpolationModeInvalid = -1,
    InterpolationModeDefault = 0,
    InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7,
};

class GDILAYER_EXPORT Graphics
{
public:
    // A DC without a 32-bit top-down bitmap gives a Graphics whose GetLastStatus is InvalidParameter
    // and whose drawing goes nowhere.
    explicit Graphics(HDC dc);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static Graphics* FromHDC(HDC dc) { return new Graphics(dc); }

    Status GetLastStatus() const { return m_status; }
    // HighQuality (2) and AntiAlias (4) turn anti-aliasing on, the others (None is 3) off.
    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return m_smoothing; }
    // LowQuality (1) and NearestNeighbor (5) draw images pixel by pixel, the others smooth them.
    Status SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const { return m_interpolation; }
    // The image stretched onto the parallelogram of three points: upper left, upper right, lower left
    // (count 3; 4 points are not supported, as in GDI+). InvalidParameter otherwise.
    Status DrawImage(const Image* image, const PointF* points, INT count);

    // Strokes each figure with the pen; custom caps are drawn at the ends of open figures, along the
    // figure's end segment, scaled by the pen width and filled or stroked in the pen's colour.
    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status FillPath(const Brush* brush, const GraphicsPath* path);
    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLine(const Pen* pen, const PointF& a, const PointF& b)
    {
        return DrawLine(pen, a.X, a.Y, b.X, b.Y);
    }
    Status DrawLines(const Pen* pen, const PointF* points, INT count);
    Status DrawRectangle(const Pen* pen, const RectF& rect);
    Status FillRectangle(const Brush* brush, const RectF& rect);
    Status DrawEllipse(const Pen* pen, const RectF& rect);
    Status FillEllipse(const Brush* brush, const RectF& rect);

    // Null when the Graphics has no target.
    QPainter* Painter() { return m_painter.get(); }
    HDC GetHDC() const { return m_dc; }

private:
    HDC m_dc = nullptr;
    QImage m_target;
    std::unique_ptr<QPainter> m_painter;
    Status m_status = Ok;
    SmoothingMode m_smoothing = SmoothingModeDefault;
    InterpolationMode m_interpolation = InterpolationModeDefault;
};

} // namespace Gdiplus
