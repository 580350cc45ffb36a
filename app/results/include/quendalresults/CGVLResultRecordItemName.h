/*
 * Supplies its text through GetCaption and answers true to IsElementCell, so the row can bind it
 * again after the engine recomputes the element.
 */
#pragma once
// The name of a result element.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

class CGVLResultRecordItemName : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemName)

public:
    explicit CGVLResultRecordItemName(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn* column) override;
    bool IsElementCell() const override { return true; }
};
