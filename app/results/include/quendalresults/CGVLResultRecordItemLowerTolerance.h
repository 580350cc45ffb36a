#pragma once
// The lower tolerance of a size nominal; grey and read-only for a geometric nominal.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

#include <lqdata/CLQDMS.h>

class CGVLResultRecordItemLowerTolerance : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemLowerTolerance)

public:
    explicit CGVLResultRecordItemLowerTolerance(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn* column) override;
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;
    bool IsElementCell() const override { return true; }

    // Size nominals only.
    virtual void SetDMSValue(CLQDMS value);
    virtual void SetFloatValue(float value);
};
