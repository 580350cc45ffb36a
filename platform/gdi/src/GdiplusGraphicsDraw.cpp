// Stroking and filling of Graphics. Qt has no custom line caps, so they are drawn here: each open
// figure's end gets its cap placed on the end point and turned along the end segment.

#include <gdi/GdiplusGraphics.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>

#include <cmath>

namespace Gdiplus {

namespace {

// End point and outward unit direction of a figure's start (atEnd false) or end.
bool figureEnd(const QPainterPath& p, bool atEnd, QPointF& tip, QPointF& dir)
{
    const int n = p.elementCount();
    if (n < 2)
        return false;
    const QPointF end = atEnd ? QPointF(p.elementAt(n - 1)) : QPointF(p.elementAt(0));
    // Walks inward from the tip past points that coincide with it, so a repeated end point still
    // yields a direction. Beside a curve the neighbour is a control point, which lies on the
    // tangent.
    for (int k = 1; k < n; ++k) {
        const QPointF prev = atEnd ? QPointF(p.elementAt(n - 1 - k)) : QPointF(p.elementAt(k));
        const QPointF d = end - prev;
        const double len = std::hypot(d.x(), d.y());
        if (len > 0) {
            tip = end;
            dir = d / len;
            return true;
        }
    }
    // All points sit on the tip, so there is no direction and the caller draws no cap.
    return false;
}

void drawCap(QPainter& painter, const CustomLineCap& cap, const QPen& linePen, double width, QPointF tip,
             QPointF dir)
{
    // Cap units: -y runs back along the line, one unit is one pen width.
    const double w = width > 0 ? width : 1.0;
    // Cap y maps to dir, cap x to across, and the cap origin to the tip. With dir (1, 0), width 2
    // and tip (10, 5), the cap point (0, -3) lands on (4, 5), three widths back along the line.
    const QPointF across(-dir.y(), dir.x());
    const QTransform t(across.x() * w, across.y() * w, dir.x() * w, dir.y() * w, tip.x(), tip.y());
    if (cap.FillPath().FigureCount() > 0) {
        QPainterPath fill = t.map(cap.FillPath().ToQPainterPath());
        fill.setFillRule(Qt::WindingFill);
        painter.fillPath(fill, linePen.color());
    }
    if (cap.StrokePath().FigureCount() > 0) {
        // Only the cap's path is scaled by the transform; the pen keeps the line's own width.
        // Dashes are switched off so that they don't break up the small outline.
        QPen pen = linePen;
        pen.setStyle(Qt::SolidLine);
        painter.strokePath(t.map(cap.StrokePath().ToQPainterPath()), pen);
    }
}

} // namespace

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path)
{
    if (!pen || !path)
        return InvalidParameter;
    // Without a painter nothing can be drawn, so the stored status is handed back.
    if (!m_painter)
        return m_status;
    const QPen qpen = pen->ToQPen();
    m_painter->strokePath(path->ToQPainterPath(), qpen);
    // Caps come after the stroke, so they paint over the line's ends. Each open figure gets its
    // own pair; a closed one has no ends.
    for (int i = 0; i < path->FigureCount(); ++i) {
        if (path->IsFigureClosed(i))
            continue;
        QPointF tip, dir;
        if (pen->CustomStartCap() && figureEnd(path->FigurePath(i), false, tip, dir))
            drawCap(*m_painter, *pen->CustomStartCap(), qpen, pen->GetWidth(), tip, dir);
        if (pen->CustomEndCap() && figureEnd(path->FigurePath(i), true, tip, dir))
            drawCap(*m_painter, *pen->CustomEndCap(), qpen, pen->GetWidth(), tip, dir);
    }
    return Ok;
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path)
{
    if (!brush || !path)
        return InvalidParameter;
    if (m_painter)
        m_painter->fillPath(path->ToQPainterPath(), brush->ToQBrush());
    return m_status;
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    GraphicsPath path;
    path.AddLine(x1, y1, x2, y2);
    return DrawPath(pen, &path);
}

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count)
{
    GraphicsPath path;
    // AddLines refuses null, empty and non-finite input. A single point passes, but figureEnd then
    // finds no direction, so it gets no cap.
    if (path.AddLines(points, count) != Ok)
        return InvalidParameter;
    return DrawPath(pen, &path);
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect)
{
    // A rectangle is added as a closed figure, so DrawPath puts no caps on it; the same holds for
    // ellipses.
    GraphicsPath path;
    path.AddRectangle(rect);
    return DrawPath(pen, &path);
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect)
{
    GraphicsPath path;
    path.AddRectangle(rect);
    return FillPath(brush, &path);
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& rect)
{
    GraphicsPath path;
    path.AddEllipse(rect);
    return DrawPath(pen, &path);
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& rect)
{
    GraphicsPath path;
    path.AddEllipse(rect);
    return FillPath(brush, &path);
}

} // namespace Gdiplus
