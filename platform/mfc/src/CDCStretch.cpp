/*
 * Scales images and paints gradients with QPainter on the QImage that GdiDCImage gives for a DC.
 * Both methods return FALSE when there is no such image, and both add the viewport origin
 * themselves, because the painter works in raw image coordinates.
 */
#include <mfc/CDC.h>

#include <gdi/Painting.h>

#include <QLinearGradient>
#include <QPainter>

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    if (!src || rop != SRCCOPY)
        return FALSE;
    QImage target = GdiDCImage(m_hDC);
    const QImage source = GdiDCImage(src->m_hDC);
    if (target.isNull() || source.isNull())
        return FALSE;
    // A copy, so a DC stretched onto itself reads what was there before.
    const QImage part = source.copy(xSrc, ySrc, srcWidth, srcHeight);
    QPainter painter(&target);
    // Smooth scaling is used for HALFTONE alone; the other modes keep hard pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, GetStretchBltMode() == HALFTONE);
    const CPoint origin = GetViewportOrg();
    painter.drawImage(QRect(x + origin.x, y + origin.y, width, height), part);
    return TRUE;
}

BOOL CDC::GradientFill(const TRIVERTEX* vertices, ULONG vertexCount, const GRADIENT_RECT* rects,
                       ULONG rectCount, ULONG mode)
{
    if (!vertices || !rects || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V))
        return FALSE;
    QImage target = GdiDCImage(m_hDC);
    if (target.isNull())
        return FALSE;
    // Channels are 16 bits wide and Qt wants 8, so the high byte is taken: 0xFF00 becomes 255.
    // Alpha is ignored.
    auto colour = [](const TRIVERTEX& v) { return QColor(v.Red >> 8, v.Green >> 8, v.Blue >> 8); };
    const CPoint origin = GetViewportOrg();
    QPainter painter(&target);
    for (ULONG i = 0; i < rectCount; ++i) {
        if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount)
            return FALSE;
        const TRIVERTEX& a = vertices[rects[i].UpperLeft];
        const TRIVERTEX& b = vertices[rects[i].LowerRight];
        // The lower right vertex is exclusive while QRect's corner is inclusive, hence the -1.
        // Vertices (0, 0) and (10, 4) give columns 0 to 9 and rows 0 to 3, and a horizontal
        // gradient then runs from x 0.5 to 9.5, the pixel centres.
        const QRect area = QRect(QPoint(int(a.x), int(a.y)), QPoint(int(b.x) - 1, int(b.y) - 1))
                               .normalized()
                               .translated(origin.x, origin.y);
        // The end colour belongs to the last pixel column (row) inside the rectangle.
        const QPointF first(area.left() + 0.5, area.top() + 0.5),
            last(area.right() + 0.5, area.bottom() + 0.5);
        QLinearGradient gradient(first, mode == GRADIENT_FILL_RECT_H ? QPointF(last.x(), first.y())
                                                                     : QPointF(first.x(), last.y()));
        gradient.setColorAt(0, colour(a));
        gradient.setColorAt(1, colour(b));
        painter.fillRect(area, gradient);
    }
    return TRUE;
}
