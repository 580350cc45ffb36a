#pragma once
// The snap-to-edge search shared by the click edge and cross-hair edge points, and the drawing of their
// search zone and result marks.

#include <gaugeengine/CGEInputObjectRangeEdgeProperty.h>

#include <lqip/CLQEdgeManager.h>
#include <lqip/CLQImageTracker.h>

#include <lqdata/LQPoint.h>
#include <lqdata/LQRectF.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <mfc/CRect.h>

#include <QPainter>

// The zone the tracker refreshes before a search of the range around p: 5 pixels wider on every side.
inline CRect GETrackerZone(const LQPoint& p, int range)
{
    const int grow = range + 5;
    return CRect(p.X - grow, p.Y - grow, p.X + grow, p.Y + grow);
}

// The strongest edge within the record's range around p, on a freshly refreshed tracker.
inline LQPoint GEFindMaxEdgePoint(const LQPoint& p, CGEInputObjectRangeEdgeProperty& style)
{
    CLQImageTracker& tracker = LQF_GetImageTracker();
    CRect zone = GETrackerZone(p, style.GetEdgeSize());
    tracker.UpdateTracker(&zone, LQITAT_DEFAULT);
    return tracker.GetEdgeManager().GetMaxEdgePoint(p, style.GetEdgeRangeManager());
}

// The zone as an ellipse (edge shape 1) or a rectangle: inverted pixels in XOR mode, else the style's
// pen.
inline void GEDrawEdgeZone(Gdiplus::Graphics& g, CGEInputObjectRangeEdgeProperty& style, const LQRectF& zone)
{
    if (zone.Width <= 0.0f || zone.Height <= 0.0f)
        return;
    const bool ellipse = style.GetEdgeShape() == LQERT_ELLIPSE;
    if (style.IsLineXOR()) {
        QPainter* painter = g.Painter();
        if (!painter)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
        painter->setPen(QPen(Qt::black, 0));
        painter->setBrush(Qt::NoBrush);
        const QRectF r(zone.X, zone.Y, zone.Width, zone.Height);
        if (ellipse)
            painter->drawEllipse(r);
        else
            painter->drawRect(r);
        painter->restore();
        return;
    }
    Gdiplus::Pen* pen = style.GetPen();
    const Gdiplus::RectF r(zone.X, zone.Y, zone.Width, zone.Height);
    if (pen) {
        if (ellipse)
            g.DrawEllipse(pen, r);
        else
            g.DrawRectangle(pen, r);
    }
    style.DeletePen(pen);
}

inline void GEDrawResultMarks(Gdiplus::Graphics& g, CGEInputObjectBaseProperty& style,
                              const Gdiplus::GraphicsPath* marks)
{
    if (!marks || marks->GetPointCount() < 1)
        return;
    Gdiplus::Pen* pen = style.GetResultPen();
    g.DrawPath(pen, marks);
    style.DeletePen(pen);
}
