#pragma once
// "Setup Construct Bisector Line": which of the two bisectors of two lines to make (0x10, 0x100). One base
// record per ticked variant; the ticks persist as "BisectorLine Option".

#include <gaugeengine/CGEOptionDisplayDialog.h>

class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionBisectorLine2LinesDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19095;

    CGEOptionBisectorLine2LinesDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionBisectorLine2LinesDlg() override;

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    // Appends one new record per ticked variant.
    void GetOptionDatas(CGEOptionDataPtrArray& records);

protected:
    int CreatePreview();
};
