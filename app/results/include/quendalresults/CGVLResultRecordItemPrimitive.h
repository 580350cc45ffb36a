/*
 * Supplies its text through GetCaption; IsElementCell stays false because the cell stands for a
 * measure and has no result kind to bind by.
 */
#pragma once
// The name of a measure. Read-only without measure.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

class CGVLResultRecordItemPrimitive : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemPrimitive)

public:
    explicit CGVLResultRecordItemPrimitive(CGEMeasureBase* measure);

    CString GetCaption(LQUiReportColumn* column) override;
};
