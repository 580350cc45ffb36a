#pragma once
// A sample's nominal as it was when the cell was made (shown while its decision was on and a nominal
// set); a typed value becomes the element's nominal as in the nominal cell.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

#include <lqdata/CLQDMS.h>

class CGVLResultRecordItemRescanNominal : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemRescanNominal)

public:
    explicit CGVLResultRecordItemRescanNominal(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn*) override { return m_strText; }
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;
    bool IsElementCell() const override { return true; }

    virtual void SetDMSValue(CLQDMS value);
    virtual void SetFloatValue(float value);

private:
    CString m_strText;
};
