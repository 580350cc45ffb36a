#pragma once
// "Setup Construct Rectangle": the rectangle from a line and many points, one row per side.

#include <gaugeengine/CGEOptionMultiListDialog.h>

class GAUGEENGINE_EXPORT CGEOptionRectangleLineMultiPointsDlg : public CGEOptionMultiListDialog
{
public:
    static constexpr UINT kTemplate = 19015;

    CGEOptionRectangleLineMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionRectangleLineMultiPointsDlg() override;

    int QueryCanConstruct() override;
    // Option 0x1000, step 0 single and steps 1 to 3 in multi mode, the sides {0} then the rows.
    void GetOptionData(CGEOptionDataRectangle& record);
};
