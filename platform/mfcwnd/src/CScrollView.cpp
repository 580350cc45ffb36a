/*
 * Stores the mapping mode and total size, and answers each paint event by calling OnDraw with a
 * painter opened on this widget.
 */
#include <mfcwnd/CScrollView.h>

#include <QPainter>

IMPLEMENT_DYNAMIC(CScrollView, CWnd)

void CScrollView::SetScrollSizes(int mapMode, SIZE total)
{
    m_mapMode = mapMode;
    m_total = CSize(total.cx, total.cy);
}

void CScrollView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}
