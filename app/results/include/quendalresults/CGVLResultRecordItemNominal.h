#pragma once
// The nominal of a result element: shown while its decision is on and a nominal is set; a typed value
// becomes the nominal (degrees, minutes and seconds for a DMS angle) and checks the row's use cell. A text
// that is no number changes nothing, and the user is told.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

#include <lqdata/CLQDMS.h>

class CGVLResultRecordItemNominal : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemNominal)

public:
    explicit CGVLResultRecordItemNominal(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn* column) override;
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;
    bool IsElementCell() const override { return true; }

    // Store the value in the engine and check the row's use cell; nothing without element or nominal.
    virtual void SetDMSValue(CLQDMS value);
    virtual void SetFloatValue(float value);
};
