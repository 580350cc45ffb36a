/*
 * Keeps the raster mode of memory DCs and draws arcs into their bitmaps through QPainter. The mode
 * stored by SetROP2 stays in the DcObject until Arc reads it, where R2_NOT inverts the pixels
 * under the pen instead of colouring them. A screen DC is treated like an unknown handle, so these
 * calls fail on it.
 */
#include <gdi/Painting.h>

#include "GdiInternal.h"

#include <gdi/GdiObjects.h>

#include <QPainter>

#include <cmath>

namespace {

DcObject* memoryDcOf(HDC dc)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    return d && !d->m_screen ? d : nullptr;
}

// Degrees counter-clockwise on the screen (y down) of the radial from the centre through the point.
double screenAngle(double cx, double cy, int x, int y) { return std::atan2(cy - y, x - cx) * 180.0 / M_PI; }

} // namespace

int SetROP2(HDC dc, int mode)
{
    DcObject* d = memoryDcOf(dc);
    // Other modes are refused with 0 and leave the stored mode as it was.
    if (!d || (mode != R2_NOT && mode != R2_COPYPEN))
        return 0;
    const int previous = d->m_rop2;
    d->m_rop2 = mode;
    return previous;
}

int GetROP2(HDC dc)
{
    DcObject* d = memoryDcOf(dc);
    return d ? d->m_rop2 : 0;
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    DcObject* d = memoryDcOf(dc);
    QImage target = GdiDCImage(dc);
    if (!d || target.isNull())
        return FALSE;
    // Black, one pixel wide, used when no pen is selected.
    LOGPEN pen{PS_SOLID, {1, 0}, 0};
    if (HGDIOBJ p = d->m_selected[OBJ_PEN])
        GetObjectA(p, sizeof(pen), &pen);
    if (pen.lopnStyle == PS_NULL)
        return TRUE;
    // The ellipse lies inside the rectangle, right and bottom edges excluded, as GDI draws it.
    const QRectF box(left, top, right - left - 1, bottom - top - 1);
    if (box.width() < 0 || box.height() < 0)
        return FALSE;
    const double cx = box.center().x(), cy = box.center().y();
    const double start = screenAngle(cx, cy, xStart, yStart);
    double span = screenAngle(cx, cy, xEnd, yEnd) - start;
    // Equal angles give 360, the whole ellipse. Otherwise the arc runs counter-clockwise: start 90
    // and end 0 give -90, which becomes 270.
    while (span <= 0.0)
        span += 360.0;
    QPainter painter(&target);
    painter.translate(d->m_viewportOrg.x, d->m_viewportOrg.y);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (d->m_rop2 == R2_NOT)
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    // Qt draws a width of 0 as a one-pixel line.
    const int width = pen.lopnWidth.x > 1 ? static_cast<int>(pen.lopnWidth.x) : 0;
    painter.setPen(QPen(QColor(GetRValue(pen.lopnColor), GetGValue(pen.lopnColor), GetBValue(pen.lopnColor)),
                        width, Qt::SolidLine, Qt::FlatCap));
    // drawArc takes sixteenths of a degree, so a span of 90 is passed as 1440.
    painter.setBrush(Qt::NoBrush);
    if (span >= 360.0)
        painter.drawEllipse(box);
    else
        painter.drawArc(box, static_cast<int>(std::lround(start * 16.0)),
                        static_cast<int>(std::lround(span * 16.0)));
    return TRUE;
}
