#pragma once
// The decision flag of a result element's nominal: a check box captioned "Use" (light blue) or "Not Use"
// (light red). Turning it on for a nominal not yet set seeds the nominal with the measured value.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemCheck.h>

class CGVLResultRecordItemUse : public CLQReportRecordItemCheck, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemUse)

public:
    explicit CGVLResultRecordItemUse(CGEResultElement* element);

    // A click in the box changes the engine's flag, then the kit toggles the box and tells the owner.
    void OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) override;
    void OnDblClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) override;
    // The check state, then ApplyUse.
    virtual void SetChecked(BOOL checked);
    bool IsElementCell() const override { return true; }

    // Sets the decision flag, caption and colour; nothing without element or nominal.
    virtual void ApplyUse(int use);
    // Check state, caption and colour only.
    virtual void ShowUse(int use);
};
