/*
 * Draws, finds and drags the handles of an object's rectangle. Drawing and hit testing both ask
 * the virtual GetHandle and GetHandleCount, so a class overriding those keeps the two in step.
 */
#include "CPageObject.h"

#include "RectHandles.h"

#include <QPainter>

#include <cstdlib>

void CPageObject::DrawHandles(QPainter& dc, float scale)
{
    dc.save();
    // White combined by XOR inverts what lies beneath, so handles show on light and dark alike.
    dc.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const int side = static_cast<int>(scale * 7);
    for (int i = 0; i < GetHandleCount(); ++i) {
        const CPoint p = GetHandle(i);
        const int x = static_cast<int>(scale * p.x - 3.5f * scale);
        const int y = static_cast<int>(scale * p.y - 3.5f * scale);
        dc.fillRect(QRect(x, y, side, side), Qt::white);
    }
    dc.restore();
}

CPoint CPageObject::GetHandle(int index) const { return RectHandle(m_rect, index); }

int CPageObject::SetCursorAt(CPoint point) const
{
    // Where handles of a tiny object overlap, the lowest index wins.
    for (int i = 0; i < GetHandleCount(); ++i) {
        const CPoint h = GetHandle(i);
        if (std::abs(h.x - point.x) <= 3 && std::abs(h.y - point.y) <= 3)
            return i;
    }
    return -1;
}

void CPageObject::Move(int dx, int dy) { m_rect.OffsetRect(dx, dy); }

void CPageObject::ResizeByHandle(int index, int dx, int dy) { DragRectHandle(m_rect, index, dx, dy); }
