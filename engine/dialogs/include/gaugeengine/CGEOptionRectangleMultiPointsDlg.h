#pragma once
// "Setup Construct Rectangle": the rectangle from many points, one row per side.

#include <gaugeengine/CGEOptionMultiListDialog.h>

class GAUGEENGINE_EXPORT CGEOptionRectangleMultiPointsDlg : public CGEOptionMultiListDialog
{
public:
    static constexpr UINT kTemplate = 19000;

    CGEOptionRectangleMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionRectangleMultiPointsDlg() override;

    int QueryCanConstruct() override;
    // Option 0x10, every step in multi mode, one side per row.
    void GetOptionData(CGEOptionDataRectangle& record);
};
