#pragma once
// "Setup Construct Rectangle": the rectangle through five points, its points arranged in one row.

#include <gaugeengine/CGEOptionSingleListDialog.h>

class CGEOptionDataRectangle;

class GAUGEENGINE_EXPORT CGEOptionRectangle5PointsDlg : public CGEOptionSingleListDialog
{
public:
    static constexpr UINT kTemplate = 18980;

    CGEOptionRectangle5PointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionRectangle5PointsDlg() override;

    int QueryCanConstruct() override;
    // Option 1 and the sides: entries 0 and 1 on side 1, then one entry per side.
    void GetOptionData(CGEOptionDataRectangle& record);
};
