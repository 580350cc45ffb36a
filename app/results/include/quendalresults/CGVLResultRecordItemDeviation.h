#pragma once
// The deviation of a size nominal; grey and empty for a geometric nominal.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

class CGVLResultRecordItemDeviation : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemDeviation)

public:
    explicit CGVLResultRecordItemDeviation(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn* column) override;
    bool IsElementCell() const override { return true; }
};
