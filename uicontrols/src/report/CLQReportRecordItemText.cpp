/*
 * Routes a text cell's drawing and edit start through CLQReportRecordItem, passing the item itself
 * along with the arguments.
 */
#include <lquiex/CLQReportRecordItemText.h>

#include <lquiex/CLQReportRecordItem.h>

IMPLEMENT_DYNAMIC(CLQReportRecordItemText, LQUiReportRecordItemText)

int CLQReportRecordItemText::Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args)
{
    return CLQReportRecordItem::DrawItem(args, this);
}

void CLQReportRecordItemText::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    CLQReportRecordItem::BeginEdit(args, this);
}
