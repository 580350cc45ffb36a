#pragma once
// Whether a result element's dimension annotation is shown: switching it draws or removes the annotation
// on the measure's image and, while "ObjectSyncLive" is on, on its live copies.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemCheck.h>

class CGVLResultRecordItemDiagram : public CLQReportRecordItemCheck, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemDiagram)

public:
    explicit CGVLResultRecordItemDiagram(CGEResultElement* element);

    // A click in the box changes the engine's flag, then the kit toggles the box and tells the owner.
    void OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) override;
    void OnDblClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) override;
    virtual void SetChecked(BOOL checked);
    bool IsElementCell() const override { return true; }

    // Nothing without element or when the flag already has that value.
    virtual void ApplyShow(int show);
};
