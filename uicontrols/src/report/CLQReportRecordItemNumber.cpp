/*
 * Sends drawing and the start of editing for a number cell to the shared CLQReportRecordItem
 * helpers.
 */
#include <lquiex/CLQReportRecordItemNumber.h>

#include <lquiex/CLQReportRecordItem.h>

IMPLEMENT_DYNAMIC(CLQReportRecordItemNumber, LQUiReportRecordItemNumber)

int CLQReportRecordItemNumber::Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args)
{
    return CLQReportRecordItem::DrawItem(args, this);
}

void CLQReportRecordItemNumber::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    CLQReportRecordItem::BeginEdit(args, this);
}
