#include "CPageObject.h"

#include <QPainter>

#include <cstdlib>

void CPageObject::DrawHandles(QPainter& dc, float scale)
{
    dc.save();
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

CPoint CPageObject::GetHandle(int index) const
{
    const CRect& r = m_rect;
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    switch (index) {
    case 0:
        return CPoint(r.left, r.top);
    case 1:
        return CPoint(cx, r.top);
    case 2:
        return CPoint(r.right, r.top);
    case 3:
        return CPoint(r.right, cy);
    case 4:
        return CPoint(r.right, r.bottom);
    case 5:
        return CPoint(cx, r.bottom);
    case 6:
        return CPoint(r.left, r.bottom);
    case 7:
        return CPoint(r.left, cy);
    default:
        return CPoint(r.left, r.top);
    }
}

int CPageObject::SetCursorAt(CPoint point) const
{
    for (int i = 0; i < GetHandleCount(); ++i) {
        const CPoint h = GetHandle(i);
        if (std::abs(h.x - point.x) <= 3 && std::abs(h.y - point.y) <= 3)
            return i;
    }
    return -1;
}

void CPageObject::Move(int dx, int dy) { m_rect.OffsetRect(dx, dy); }

void CPageObject::ResizeByHandle(int index, int dx, int dy)
{
    switch (index) {
    case 0:
        m_rect.left += dx;
        m_rect.top += dy;
        break;
    case 1:
        m_rect.top += dy;
        break;
    case 2:
        m_rect.right += dx;
        m_rect.top += dy;
        break;
    case 3:
        m_rect.right += dx;
        break;
    case 4:
        m_rect.right += dx;
        m_rect.bottom += dy;
        break;
    case 5:
        m_rect.bottom += dy;
        break;
    case 6:
        m_rect.left += dx;
        m_rect.bottom += dy;
        break;
    case 7:
        m_rect.left += dx;
        break;
    default:
        break;
    }
}
