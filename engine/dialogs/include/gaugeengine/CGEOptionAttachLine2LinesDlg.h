#pragma once
// "Setup Construct Attached line": which of the two attached lines of two lines to make (0x100 the first,
// 0x1000 the second). One base record per ticked variant; the ticks persist as "AttachLine Option".

#include <gaugeengine/CGEOptionDisplayDialog.h>

class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionAttachLine2LinesDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19471;

    CGEOptionAttachLine2LinesDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionAttachLine2LinesDlg() override;

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    // Appends one new record per ticked variant.
    void GetOptionDatas(CGEOptionDataPtrArray& records);

protected:
    int CreatePreview();
};
