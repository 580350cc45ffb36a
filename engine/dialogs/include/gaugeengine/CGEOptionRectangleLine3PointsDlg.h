#pragma once
// "Setup Construct Rectangle": the rectangle from a line and three points, its points arranged in one row.

#include <gaugeengine/CGEOptionSingleListDialog.h>

class CGEOptionDataRectangle;

class GAUGEENGINE_EXPORT CGEOptionRectangleLine3PointsDlg : public CGEOptionSingleListDialog
{
public:
    static constexpr UINT kTemplate = 18990;

    CGEOptionRectangleLine3PointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionRectangleLine3PointsDlg() override;

    int QueryCanConstruct() override;
    // Option 0x100 and the sides: {0} (the line), then each listed point's measure index.
    void GetOptionData(CGEOptionDataRectangle& record);
};
