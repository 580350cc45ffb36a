#pragma once
// "Optimum Line Property": least-square (index 0) or major-component (1) line.

#include <gaugeengine/CGEOptimumPropertyDialog.h>

class GAUGEENGINE_EXPORT CGEOptimumLinePropertyDlg : public CGEOptimumPropertyDialog
{
public:
    static constexpr UINT kTemplate = 19410;

    explicit CGEOptimumLinePropertyDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);

protected:
    int CreatePreview() override;
};
