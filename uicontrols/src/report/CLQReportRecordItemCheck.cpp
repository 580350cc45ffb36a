/*
 * Adds a clickable check box to a text report cell. GetCheckRect gives the hit area and
 * DrawCheckBox places the drawn box from the same left edge, so the two must change together. A
 * click inside the area flips the state, refreshes the column header, redraws the control and then
 * notifies the parent.
 */
#include <lquiex/CLQReportRecordItemCheck.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportRecordItem.h>

IMPLEMENT_DYNAMIC(CLQReportRecordItemCheck, LQUiReportRecordItemText)

namespace {

int Middle(const CRect& rc) { return rc.left + (rc.right - rc.left) / 2; }

} // namespace

CLQReportRecordItemCheck::CLQReportRecordItemCheck(const CString& caption, BOOL checked, BOOL checkOnly)
    : LQUiReportRecordItemText(caption), m_bCheckOnly(checkOnly ? TRUE : FALSE)
{
    HasCheckbox(TRUE);
    SetChecked(checked);
}

int CLQReportRecordItemCheck::Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args)
{
    return CLQReportRecordItem::DrawItem(args, this);
}

void CLQReportRecordItemCheck::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    CLQReportRecordItem::BeginEdit(args, this);
}

CRect CLQReportRecordItemCheck::GetCheckRect(const CRect& rcItem) const
{
    // Check-only cells centre the box: a cell from x 10 to 50 has its middle at 30, so the hit
    // area starts at 20 and ends before 34.
    const int left = m_bCheckOnly ? Middle(rcItem) - 10 : rcItem.left;
    return CRect(left, rcItem.top, left + 14, rcItem.bottom);
}

void CLQReportRecordItemCheck::OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args)
{
    if (!args || !args->pControl || !GetCheckRect(args->rcItem).PtInRect(args->ptClient))
        return;
    SetChecked(!IsChecked());
    // The cast gives null for a column of another type, and the header step is then skipped.
    if (auto* column = dynamic_cast<CLQReportColumn*>(args->pColumn))
        column->SetHeaderChecked();
    args->pControl->RedrawControl();
    // Told last, with nothing used afterwards: the owner may rebuild the records in its handler.
    const POINT point = args->ptClient;
    args->pControl->SendMessageToParent(args->pRow, this, args->pColumn, LQUXM_REPORT_ITEMCHECKED, &point);
}

void CLQReportRecordItemCheck::OnDblClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) { OnClick(args); }

void CLQReportRecordItemCheck::DrawCheckBox(LQUI_REPORTRECORDITEM_DRAWARGS* args, CRect& rcItem)
{
    if (!m_bCheckOnly) {
        LQUiReportRecordItemText::DrawCheckBox(args, rcItem);
        return;
    }
    // The base class gets a copy, and just its left edge goes back to the caller.
    CRect box = rcItem;
    box.left = Middle(rcItem) - 10;
    LQUiReportRecordItemText::DrawCheckBox(args, box);
    rcItem.left = box.left;
}
