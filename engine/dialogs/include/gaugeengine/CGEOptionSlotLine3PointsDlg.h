#pragma once
// "Setup Construct Slot": the slot from a line and three points, its points arranged in one row.

#include <gaugeengine/CGEOptionSingleListDialog.h>

class CGEOptionDataRectangle;

class GAUGEENGINE_EXPORT CGEOptionSlotLine3PointsDlg : public CGEOptionSingleListDialog
{
public:
    static constexpr UINT kTemplate = 19040;

    CGEOptionSlotLine3PointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionSlotLine3PointsDlg() override;

    int QueryCanConstruct() override;
    // Option 0x100 and the sides: {0} (the line), then each listed point's measure index.
    void GetOptionData(CGEOptionDataRectangle& record);
};
