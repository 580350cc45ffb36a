/*
 * Shows a date cell as year.month.day and sends edits to the shared BeginEdit helper; a press on
 * its in-place button is forwarded to the control as a notification.
 */
#include <lquiex/CLQReportRecordItemDateTime.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportRecordItem.h>

#include <lqui/LQUiReportInplaceButton.h>

IMPLEMENT_DYNAMIC(CLQReportRecordItemDateTime, LQUiReportRecordItemDateTime)

CLQReportRecordItemDateTime::CLQReportRecordItemDateTime(const COleDateTime& value)
    : LQUiReportRecordItemDateTime(value)
{
    SetFormatString("%Y.%m.%d");
}

void CLQReportRecordItemDateTime::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    CLQReportRecordItem::BeginEdit(args, this);
}

void CLQReportRecordItemDateTime::OnInplaceButtonDown(LQUiReportInplaceButton* button)
{
    LQUiReportControl* control = button ? button->GetItemArgs().pControl : nullptr;
    if (!control)
        return;
    // The structure lives on this stack frame, so a receiver may use its address just until the
    // call returns.
    LQUI_REPORTINPLACEBUTTON_NOTIFY notify{};
    notify.pButton = button;
    notify.pItem = this;
    control->SendNotifyMessage(LQUXM_REPORT_INPLACEBUTTON, &notify.hdr);
}
