#pragma once
// "Setup Construct Slot": the slot from many points, one row per side.

#include <gaugeengine/CGEOptionMultiListDialog.h>

class GAUGEENGINE_EXPORT CGEOptionSlotMultiPointsDlg : public CGEOptionMultiListDialog
{
public:
    static constexpr UINT kTemplate = 19050;

    CGEOptionSlotMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionSlotMultiPointsDlg() override;

    int QueryCanConstruct() override;
    // Option 0x10, every step in multi mode, one side per row.
    void GetOptionData(CGEOptionDataRectangle& record);
};
