#include <lquiex/CLQReportHeader.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <mfcwnd/Cursor.h>

namespace {

// Neither reordering nor removal: the column takes no caption clicks.
bool IsFixed(LQUiReportColumn* column)
{
    auto* own = dynamic_cast<CLQReportColumn*>(column);
    return own && !own->IsAllowColumnReorder() && !own->IsAllowColumnRemove();
}

BOOL AllowsReorder(LQUiReportColumn* column)
{
    auto* own = dynamic_cast<CLQReportColumn*>(column);
    return !own || own->IsAllowColumnReorder();
}

BOOL AllowsRemove(LQUiReportColumn* column)
{
    auto* own = dynamic_cast<CLQReportColumn*>(column);
    return !own || own->IsAllowColumnRemove();
}

} // namespace

CLQReportHeader::CLQReportHeader(LQUiReportControl* control, LQUiReportColumns* columns)
    : LQUiReportHeader(control, columns)
{
}

void CLQReportHeader::SetCursor(HCURSOR cursor)
{
    ::SetCursor(cursor);
    setCursor(CursorFromHandle(cursor));
}

void CLQReportHeader::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_pControl->GetMouseMode() == LQUI_REPORTMOUSE_NOTHING && !IsOnResizeEdge(point) &&
        IsFixed(HitTest(point)))
        return;
    LQUiReportHeader::OnLButtonDown(flags, point);
}

void CLQReportHeader::OnLButtonUp(UINT flags, CPoint point)
{
    const int mode = m_pControl->GetMouseMode();
    if (mode == LQUI_REPORTMOUSE_NOTHING) {
        if (!HitTest(point) || IsFixed(HitTest(point)))
            return;
    } else if (mode == LQUI_REPORTMOUSE_DRAGCOLUMN && m_pDragColumn) {
        // A drop the column has no right to: the drag ends and the column stays where it was.
        const bool over = IsOverHeader(point);
        if ((!over && !AllowsRemove(m_pDragColumn)) || (over && !AllowsReorder(m_pDragColumn))) {
            CancelDrag();
            return;
        }
    }
    LQUiReportHeader::OnLButtonUp(flags, point);
}

void CLQReportHeader::OnMouseMove(UINT flags, CPoint point)
{
    const int mode = m_pControl->GetMouseMode();
    if (mode == LQUI_REPORTMOUSE_DRAGCOLUMN && m_pDragColumn) {
        MoveDragImage(point);
        const bool over = IsOverHeader(point);
        UpdateDivider(point, over && m_pControl->IsAllowColumnReorder() && AllowsReorder(m_pDragColumn));
        const bool removal = !over && m_pControl->IsAllowColumnRemove() && AllowsRemove(m_pDragColumn);
        setCursor(removal ? Qt::ForbiddenCursor : Qt::ArrowCursor);
        return;
    }
    auto* control = dynamic_cast<CLQReportControl*>(m_pControl);
    if (mode == LQUI_REPORTMOUSE_NOTHING && !(flags & MK_LBUTTON) && control && control->IsEnableToolTips() &&
        !IsOnResizeEdge(point)) {
        auto* column = dynamic_cast<CLQReportColumn*>(HitTest(point));
        if (column && !column->GetCaption().IsEmpty())
            column->ShowToolTip(point, control->GetReportColumnTip());
    }
    LQUiReportHeader::OnMouseMove(flags, point);
}
