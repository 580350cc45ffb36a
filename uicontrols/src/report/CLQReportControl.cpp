#include <lquiex/CLQReportControl.h>

#include <lquiex/CLQReportColumns.h>
#include <lquiex/CLQReportInplaceEdit.h>

#include <lqui/LQUiReportHeader.h>

#include <mfcwnd/Cursor.h>

#include <QTreeView>

IMPLEMENT_DYNCREATE(CLQReportControl, LQUiReportControl)

CLQReportControl::CLQReportControl()
{
    SetColumns(new CLQReportColumns(this));
    SetPaintManager(new CLQReportPaintManager);
    SetInplaceEdit(new CLQReportInplaceEdit);
}

CLQReportControl::~CLQReportControl() { m_columnTip.DestroyWindow(); }

CLQReportPaintManager* CLQReportControl::GetPaintManager() const
{
    return static_cast<CLQReportPaintManager*>(GetKitPaintManager());
}

LRESULT CLQReportControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_relaying) {
        m_relaying = true;
        RelayToolTipEvent(message);
        m_relaying = false;
    }
    return LQUiReportControl::WindowProc(message, wParam, lParam);
}

void CLQReportControl::RelayToolTipEvent(UINT message)
{
    if (!m_columnTip.IsCreated() || !m_columnTip.IsWindowVisible())
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    if (!m_columnTip.GetHoverRect().PtInRect(cursor)) {
        m_columnTip.SetTooltipText(CString());
        m_columnTip.Activate(FALSE);
        m_columnTip.SetTooltipOwner(nullptr);
        return;
    }
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_MOUSELEAVE:
        m_columnTip.Activate(FALSE);
        m_columnTip.SetTooltipOwner(nullptr);
        break;
    default:
        break;
    }
}

void CLQReportControl::Populate()
{
    SetFocusedRowIndex(-1);
    LQUiReportControl::Populate();
}

void CLQReportControl::SelectRow(LQUiReportRow* row)
{
    if (!row || row->IsSelected())
        return;
    row->SetSelected(TRUE);
    RedrawControl();
    SendMessageToParent(nullptr, nullptr, nullptr, LQUI_NM_REPORT_SELCHANGED, nullptr);
}

void CLQReportControl::UnSelectRow(LQUiReportRow* row)
{
    if (!row || !row->IsSelected())
        return;
    row->SetSelected(FALSE);
    RedrawControl();
    SendMessageToParent(nullptr, nullptr, nullptr, LQUI_NM_REPORT_SELCHANGED, nullptr);
}

void CLQReportControl::SelectRows(LQUiReportRows* rows)
{
    if (!rows)
        return;
    bool changed = false;
    for (int i = 0; i < rows->GetCount(); ++i) {
        changed = changed || !rows->GetAt(i)->IsSelected();
        rows->GetAt(i)->SetSelected(TRUE);
    }
    RedrawControl();
    if (changed)
        SendMessageToParent(nullptr, nullptr, nullptr, LQUI_NM_REPORT_SELCHANGED, nullptr);
}

void CLQReportControl::UnSelectRows(LQUiReportRows* rows)
{
    LQUiReportRows* all = rows ? rows : GetRows();
    bool changed = false;
    for (int i = 0; i < all->GetCount(); ++i) {
        changed = changed || all->GetAt(i)->IsSelected();
        all->GetAt(i)->SetSelected(FALSE);
    }
    RedrawControl();
    if (changed)
        SendMessageToParent(nullptr, nullptr, nullptr, LQUI_NM_REPORT_SELCHANGED, nullptr);
}

LQUiReportRow* CLQReportControl::GetTopRow() { return GetRows()->GetAt(GetTopRowIndex()); }

void CLQReportControl::OnLButtonDown(UINT flags, CPoint point)
{
    LQUiReportHeader* header = GetReportHeader();
    if (HitTest(point) || (header && header->GetHeaderRect().PtInRect(point))) {
        LQUiReportControl::OnLButtonDown(flags, point);
        return;
    }
    Default();
    GetView()->setFocus(Qt::MouseFocusReason);
    EditItem(nullptr);
    UnSelectRows(nullptr);
    SendNotifyMessage(LQUXM_REPORT_EMPTYCLICK, nullptr);
}
