#include <gdi/GdiplusGraphics.h>

#include <gdi/GdiplusImage.h>

#include <QTransform>

namespace Gdiplus {

Status Graphics::SetInterpolationMode(InterpolationMode mode)
{
    if (mode == InterpolationModeInvalid)
        return m_status = InvalidParameter;
    m_interpolation = mode;
    return Ok;
}

Status Graphics::DrawImage(const Image* image, const PointF* points, INT count)
{
    if (!image || image->ToQImage().isNull() || !points || count != 3)
        return InvalidParameter;
    if (!m_painter)
        return m_status;
    const QImage& picture = image->ToQImage();
    const qreal w = picture.width(), h = picture.height();
    // Image pixels (0, 0)-(w, h) onto p0 + u x / w + v y / h, u = p1 - p0, v = p2 - p0.
    const QTransform map((points[1].X - points[0].X) / w, (points[1].Y - points[0].Y) / w,
                         (points[2].X - points[0].X) / h, (points[2].Y - points[0].Y) / h, points[0].X,
                         points[0].Y);
    if (!map.isInvertible())
        return Ok; // a flat parallelogram covers no pixel
    const bool smooth =
        m_interpolation != InterpolationModeLowQuality && m_interpolation != InterpolationModeNearestNeighbor;
    m_painter->save();
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    m_painter->setTransform(map, true);
    m_painter->drawImage(QPointF(0, 0), picture);
    m_painter->restore();
    return Ok;
}

} // namespace Gdiplus
