#pragma once
// The name of a program; editing it renames the program. Read-only without program.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

class CGVLResultRecordItemTool : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemTool)

public:
    explicit CGVLResultRecordItemTool(CGEProgramBase* program);

    bool IsProgramCell() const override { return true; }

    // Does nothing.
    void OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) override;
    CString GetCaption(LQUiReportColumn* column) override;
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;
};
