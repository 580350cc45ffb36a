#pragma once
// "Calibration Warning" (dialog 14930): no calibration could be read. Every click on "Don't show me
// again" writes its state as the registry switch "Warning" at once; OK closes.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDD_LQCAL_WARNING = 14930;
constexpr UINT IDC_LQCAL_WARNING_TEXT = 14931;
constexpr UINT IDC_LQCAL_WARNING_DONTSHOW = 14932;

class LQUIMANAGER_EXPORT CLQCalibrationWarningDlg : public CDialog
{
public:
    explicit CLQCalibrationWarningDlg(CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

private:
    void OnDontShow();
};
