/*
 * Starts editing of a preview item through the shared CLQReportRecordItem helper.
 */
#include <lquiex/CLQReportRecordItemPreview.h>

#include <lquiex/CLQReportRecordItem.h>

IMPLEMENT_DYNAMIC(CLQReportRecordItemPreview, LQUiReportRecordItemPreview)

void CLQReportRecordItemPreview::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    CLQReportRecordItem::BeginEdit(args, this);
}
