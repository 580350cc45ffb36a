#pragma once
// "Setup Construct Arc": the arc through three points, its points arranged in one row.

#include <gaugeengine/CGEOptionSingleListDialog.h>

class CGEOptionDataArc;

class GAUGEENGINE_EXPORT CGEOptionArc3PointsDlg : public CGEOptionSingleListDialog
{
public:
    static constexpr UINT kTemplate = 19085;

    CGEOptionArc3PointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionArc3PointsDlg() override;

    int QueryCanConstruct() override;
    // Option 1 and the point order: the data of the first three entries in list order.
    void GetOptionData(CGEOptionDataArc& record);
};
