#pragma once
// The Camera page of the calibration manager window (dialog 14640): the active camera's name and skew,
// "Setup" (the skew wizard) and "Initialize" (no skew), and the base offset lens, which makes that lens's
// offset (0, 0) and shifts every other lens of the camera by the same vector.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQResizeDialog.h>

class CLQCalibrationManagerDlg;

constexpr UINT IDD_LQCAL_CM_DEVICE = 14640;
constexpr UINT IDC_LQCAL_CM_DEVICE_NAME = 14642;
constexpr UINT IDC_LQCAL_CM_DEVICE_ANGLE = 14645;
constexpr UINT IDC_LQCAL_CM_DEVICE_SETUP = 14646;
constexpr UINT IDC_LQCAL_CM_DEVICE_INITIALIZE = 14647;
constexpr UINT IDC_LQCAL_CM_DEVICE_BASE_LENS = 14653;

class LQUIMANAGER_EXPORT CLQCalibrationCMDeviceDlg : public CLQResizeDialog
{
public:
    explicit CLQCalibrationCMDeviceDlg(CLQCalibrationManagerDlg* window);

    BOOL OnInitDialog() override;
    void Refresh();
    void OnInitialize();
    void OnBaseLensChanged();

private:
    void EnableItem(UINT id, BOOL enable);

    CLQCalibrationManagerDlg* m_pWindow;
};
