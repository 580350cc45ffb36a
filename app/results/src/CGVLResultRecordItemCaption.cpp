/*
 * A text cell whose click handler does nothing, so the base class's click handling does not run.
 */
#include <quendalresults/CGVLResultRecordItemCaption.h>

#include <utility>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemCaption, CLQReportRecordItemText)

CGVLResultRecordItemCaption::CGVLResultRecordItemCaption(CString text)
    : CLQReportRecordItemText(std::move(text))
{
}

void CGVLResultRecordItemCaption::OnClick(LQUI_REPORTRECORDITEM_CLICKARGS*) {}
