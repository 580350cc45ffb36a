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
    for (int i = 1; i <= count; ++i)
        LineTo(dc, points[i % count].x, points[i % count].y);
    MoveToEx(dc, kept.x, kept.y, nullptr);
    return TRUE;
}
