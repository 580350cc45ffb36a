#pragma once
// "Detail Result": the tool property rows with the measured value, the deviation and PASS (light blue,
// the element judged within) or FAIL (light red, judged out); result names read-only. Switching the
// judgment on without a nominal takes the measured value as nominal. Reset binds every row to a fresh
// copy of the source.

#include <gaugeengine/CGEMeasureToolPropertyDlg.h>

class GAUGEENGINE_EXPORT CGEDetailResultDlg : public CGEMeasureToolPropertyDlg
{
public:
    CGEDetailResultDlg(CGEProgramBase* program, CWnd* parent = nullptr);
    CGEDetailResultDlg(CGEMeasureBase* measure, CWnd* parent = nullptr);
    ~CGEDetailResultDlg() override;

    BOOL OnInitDialog() override;
    void InitializeColumns() override;
    void AddMeasureRecords(CGEMeasureBase* measure) override;

    // Every row back to the source's values.
    void OnReset();
};
