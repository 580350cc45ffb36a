#pragma once
// "Setup Construct Circle" of three lines: circumcircle 0x10, incircle 0x100 and the three excircles
// 0x10000, 0x100000, 0x1000000. One base record per ticked variant; the ticks persist as "Circle Option".

#include <gaugeengine/CGEOptionDisplayDialog.h>

class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionCircle3LinesDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 18955;

    CGEOptionCircle3LinesDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionCircle3LinesDlg() override;

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    // Appends one new record per ticked variant.
    void GetOptionDatas(CGEOptionDataPtrArray& records);

protected:
    int CreatePreview();
};
