#pragma once
// The upper tolerance of a size nominal, or for a geometric nominal its material condition ("RFS",
// "MMC <tolerance>", "LMC <tolerance>"), which the user picks from in-place buttons instead of typing.
// A geometric nominal without material condition leaves the cell grey, read-only and empty.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

#include <lqdata/CLQDMS.h>

class CGVLResultRecordItemUpperTolerance : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemUpperTolerance)

public:
    explicit CGVLResultRecordItemUpperTolerance(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn* column) override;
    // A geometric nominal with a material condition opens the constraint buttons (kGVLResultConstraints)
    // instead of the text edit.
    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;
    // A constraint button picks its condition.
    void OnInplaceButtonDown(LQUiReportInplaceButton* button) override;
    bool IsElementCell() const override { return true; }

    // Checks the row's use cell, then sets the element's material condition (0 RFS, 1 MMC, 2 LMC).
    virtual void OnConstraintChanged(LQUI_REPORTRECORDITEM_ARGS* args, int condition);
    // Size nominals only.
    virtual void SetDMSValue(CLQDMS value);
    virtual void SetFloatValue(float value);
};
