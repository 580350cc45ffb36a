#include "CKpGraphicWnd.h"

#include <QPainter>

#include <algorithm>

CKpGraphicWnd::CKpGraphicWnd(QWidget* parent) : CPrintWnd(parent) { m_objects.m_window = this; }

CRect CKpGraphicWnd::CellUnderPoint(CPoint clientPoint) const
{
    const int p = ObjectUnitsPerInch();
    const int x = clientPoint.x - (m_originX + p * m_marginLeft / 1440);
    const int y = clientPoint.y - (m_originY + p * m_marginTop / 1440);
    const int cellWidth = std::max(1, ((m_pageWidth - m_marginRight - m_marginLeft) * p / 1440) / m_columns);
    const int cellHeight = std::max(1, ((m_pageHeight - m_marginBottom - m_marginTop) * p / 1440) / m_rows);
    const int left = cellWidth * (x / cellWidth);
    const int top = cellHeight * (y / cellHeight);
    return CRect(left, top, left + cellWidth, top + cellHeight);
}

void CKpGraphicWnd::AddObject(CPageImageObject* object, CPoint clientPoint)
{
    if (!object)
        return;
    m_objects.Add(std::unique_ptr<CPageObject>(object));
    m_objects.ClearSelection();
    m_objects.Select(object);
    CRect cell = CellUnderPoint(clientPoint);
    cell.DeflateRect(5, 5);
    const double objectWidth = object->m_rect.Width();
    const double objectHeight = object->m_rect.Height();
    const double cellWidth = std::max(1, cell.Width());
    const double cellHeight = std::max(1, cell.Height());
    const double rw = objectWidth / cellWidth;
    const double rh = objectHeight / cellHeight;
    CRect& r = object->m_rect;
    if (rw > rh) {
        const double height = objectHeight / rw;
        r.left = cell.left;
        r.right = cell.right;
        r.top = cell.top + static_cast<int>((cellHeight - height + 1) * 0.5);
        r.bottom = static_cast<int>(height + r.top + 0.5);
    } else {
        const double width = rh > 0 ? objectWidth / rh : 0;
        r.top = cell.top;
        r.bottom = cell.bottom;
        r.left = cell.left + static_cast<int>((cellWidth - width + 1) * 0.5);
        r.right = static_cast<int>(width + r.left + 0.5);
    }
    object->m_captionBelow =
        !((objectHeight + CPageImageObject::kCaptionHeight) / cellHeight > objectWidth / cellWidth);
    update();
}

void CKpGraphicWnd::SetTable(int columns, int rows)
{
    m_columns = std::max(1, columns);
    m_rows = std::max(1, rows);
    update();
}

void CKpGraphicWnd::ShowNames(int flag)
{
    for (int i = 0; i < m_objects.GetCount(); ++i)
        if (auto* image = dynamic_cast<CPageImageObject*>(m_objects.GetAt(i)))
            image->SetShowName(flag);
    update();
}

void CKpGraphicWnd::ShowSizes(int flag)
{
    for (int i = 0; i < m_objects.GetCount(); ++i)
        if (auto* image = dynamic_cast<CPageImageObject*>(m_objects.GetAt(i)))
            image->SetShowSize(flag);
    update();
}

void CKpGraphicWnd::UseOverlay(int flag)
{
    for (CPageObject* o : m_objects.Selected())
        if (auto* image = dynamic_cast<CPageImageObject*>(o))
            image->m_useOverlay = flag;
    update();
}

int CKpGraphicWnd::AnySelectedUsesOverlay() const
{
    for (CPageObject* o : m_objects.Selected())
        if (auto* image = dynamic_cast<CPageImageObject*>(o); image && image->m_useOverlay)
            return 1;
    return 0;
}

int CKpGraphicWnd::AnySelectedHasOverlay() const
{
    for (CPageObject* o : m_objects.Selected())
        if (auto* image = dynamic_cast<CPageImageObject*>(o); image && image->m_overlayBits)
            return 1;
    return 0;
}

void CKpGraphicWnd::DrawPageContent(QPainter& dc, int printableWidth, int printableHeight, int, bool printing)
{
    const float s = static_cast<float>(1440 / ObjectUnitsPerInch());
    m_objects.m_scale = s;
    for (int i = 0; i < m_objects.GetCount(); ++i)
        m_objects.GetAt(i)->Draw(dc, s);
    if (printing)
        return;
    for (CPageObject* o : m_objects.Selected())
        o->DrawHandles(dc, s);
    dc.save();
    dc.setPen(QPen(QColor(200, 200, 200), 2));
    for (int k = 1; k < m_columns; ++k) {
        const int x = k * (printableWidth / m_columns);
        dc.drawLine(x, 0, x, printableHeight);
    }
    for (int k = 1; k < m_rows; ++k) {
        const int y = k * (printableHeight / m_rows);
        dc.drawLine(0, y, printableWidth, y);
    }
    dc.restore();
}
