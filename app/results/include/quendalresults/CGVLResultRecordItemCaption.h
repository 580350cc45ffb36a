/*
 * Shows text handed over at construction and keeps the link's false answers for IsElementCell and
 * IsProgramCell, so no engine element is bound to it.
 */
#pragma once
// A fixed text.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

class CGVLResultRecordItemCaption : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemCaption)

public:
    explicit CGVLResultRecordItemCaption(CString text);

    // Does nothing.
    void OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) override;
};
