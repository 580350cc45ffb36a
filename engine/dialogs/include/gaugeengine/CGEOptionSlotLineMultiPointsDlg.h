#pragma once
// "Setup Construct Slot": the slot from a line and many points, one row per side.

#include <gaugeengine/CGEOptionMultiListDialog.h>

class GAUGEENGINE_EXPORT CGEOptionSlotLineMultiPointsDlg : public CGEOptionMultiListDialog
{
public:
    static constexpr UINT kTemplate = 19070;

    CGEOptionSlotLineMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionSlotLineMultiPointsDlg() override;

    int QueryCanConstruct() override;
    // Option 0x1000, step 0 single and steps 1 to 3 in multi mode, the sides {0} then the rows.
    void GetOptionData(CGEOptionDataRectangle& record);
};
