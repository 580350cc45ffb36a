#pragma once
// A sample's measured value, as it was when the cell was made.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

class CGVLResultRecordItemRescanMeasure : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemRescanMeasure)

public:
    explicit CGVLResultRecordItemRescanMeasure(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn*) override { return m_strText; }
    bool IsElementCell() const override { return true; }

private:
    CString m_strText;
};
