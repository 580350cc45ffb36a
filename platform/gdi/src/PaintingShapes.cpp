/*
 * Draws filled and outlined polygons and ellipses on the DC's image, the fill first so that the
 * outline lies on top. Both start from a white brush that the selected one replaces, and a null
 * brush skips the fill. Polygon fills with QPainter but outlines with LineTo; Ellipse uses one
 * painter for both.
 */
#include <gdi/PaintingShapes.h>

#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>

#include <QPainter>
#include <QPolygon>

BOOL Polygon(HDC dc, const POINT* points, int count)
{
    QImage target = GdiDCImage(dc);
    if (!points || count < 2 || target.isNull())
        return FALSE;
    POINT origin{0, 0};
    GetViewportOrgEx(dc, &origin);
    LOGBRUSH brush{BS_SOLID, RGB(255, 255, 255), 0};
    if (HGDIOBJ b = GetCurrentObject(dc, OBJ_BRUSH))
        GetObjectA(b, sizeof(brush), &brush);
    if (brush.lbStyle != BS_NULL) {
        QPolygon poly;
        // This painter has no translation, so the viewport origin is added to each point by hand;
        // the LineTo calls below get the points without it.
        for (int i = 0; i < count; ++i)
            poly << QPoint(points[i].x + origin.x, points[i].y + origin.y);
        QPainter painter(&target);
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            QColor(GetRValue(brush.lbColor), GetGValue(brush.lbColor), GetBValue(brush.lbColor)));
        painter.drawPolygon(poly);
    }
    POINT kept{0, 0};
    MoveToEx(dc, points[0].x, points[0].y, &kept);
    // The modulo closes the shape: with three points the lines go to points 1, 2 and 0.
    for (int i = 1; i <= count; ++i)
        LineTo(dc, points[i % count].x, points[i % count].y);
    MoveToEx(dc, kept.x, kept.y, nullptr);
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    QImage target = GdiDCImage(dc);
    if (target.isNull() || right < left || bottom < top)
        return FALSE;
    if (right - left < 2 || bottom - top < 2)
        return TRUE; // GDI draws nothing this small
    POINT origin{0, 0};
    GetViewportOrgEx(dc, &origin);
    LOGBRUSH brush{BS_SOLID, RGB(255, 255, 255), 0};
    if (HGDIOBJ b = GetCurrentObject(dc, OBJ_BRUSH))
        GetObjectA(b, sizeof(brush), &brush);
    LOGPEN pen{PS_SOLID, {1, 0}, 0};
    if (HGDIOBJ p = GetCurrentObject(dc, OBJ_PEN))
        GetObjectA(p, sizeof(pen), &pen);
    QPainter painter(&target);
    painter.translate(origin.x, origin.y);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // One less each way keeps the outline off the excluded right and bottom edges: 0 to 10 gives a
    // box 9 wide.
    const QRectF box(left, top, right - left - 1, bottom - top - 1);
    if (brush.lbStyle != BS_NULL) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            QColor(GetRValue(brush.lbColor), GetGValue(brush.lbColor), GetBValue(brush.lbColor)));
        painter.drawEllipse(box);
    }
    if (pen.lopnStyle != PS_NULL) {
        const int width = pen.lopnWidth.x > 1 ? static_cast<int>(pen.lopnWidth.x) : 0;
        painter.setPen(
            QPen(QColor(GetRValue(pen.lopnColor), GetGValue(pen.lopnColor), GetBValue(pen.lopnColor)), width,
                 Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box);
    }
    return TRUE;
}
