#pragma once
// The measured value of a result element, as the engine formats it now.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

class CGVLResultRecordItemMeasure : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemMeasure)

public:
    // A null element gives an empty cell.
    explicit CGVLResultRecordItemMeasure(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn* column) override;
    bool IsElementCell() const override { return true; }
};
