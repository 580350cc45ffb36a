#pragma once
// PASS/FAIL: the out-of-tolerance text of a decided element, light blue within and light red out of
// tolerance; empty without a decision.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

class CGVLResultRecordItemOTOL : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemOTOL)

public:
    explicit CGVLResultRecordItemOTOL(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn* column) override;
    bool IsElementCell() const override { return true; }
};
