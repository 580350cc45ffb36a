#pragma once
// "Calibration Manager Information" (dialog 14740): one step of the four-circle calibration, a message
// beside a picture of the step. "Next" closes with IDOK, "Back" (hidden at step 0) with IDCANCEL.

#include <lquimanager/lquimanager_export.h>

#include <lquimanager/CLQCalibrationImageStatic.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDD_LQCAL_MUL4C_INFO = 14740;
constexpr UINT IDC_LQCAL_MUL4C_TEXT = 14741;
constexpr UINT IDC_LQCAL_MUL4C_PICTURE = 14742;

class LQUIMANAGER_EXPORT CLQCalibrationMUL4CInfoDlg : public CDialog
{
public:
    explicit CLQCalibrationMUL4CInfoDlg(int step, CWnd* parent = nullptr);

    int GetStep() const { return m_nStep; }

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    CString m_strMessage;
    // The kind of picture the picture control shows.
    int m_nPictureKind = 0;

    CLQCalibrationImageStatic& GetPicture() { return m_picture; }

private:
    int m_nStep = 0;
    CLQCalibrationImageStatic m_picture;
};
