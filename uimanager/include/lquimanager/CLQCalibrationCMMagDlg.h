#pragma once
// The Lens page of the calibration manager window (dialog 14660): the active lens's label, its units per
// pixel and unit, its offset shown in that unit (held in millimetres), "Setup" for a new calibration of
// the lens or its offset, and "Initialize" (offset (0, 0)).

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQResizeDialog.h>

class CLQCalibrationManagerDlg;

constexpr UINT IDD_LQCAL_CM_MAG = 14660;
constexpr UINT IDC_LQCAL_CM_MAG_NAME = 14663;
constexpr UINT IDC_LQCAL_CM_MAG_OFFSET_X = 14667;
constexpr UINT IDC_LQCAL_CM_MAG_OFFSET_Y = 14669;
constexpr UINT IDC_LQCAL_CM_MAG_OFFSET_SETUP = 14670;
constexpr UINT IDC_LQCAL_CM_MAG_UPP_X = 14674;
constexpr UINT IDC_LQCAL_CM_MAG_UPP_Y = 14676;
constexpr UINT IDC_LQCAL_CM_MAG_UNIT = 14678;
constexpr UINT IDC_LQCAL_CM_MAG_UPP_SETUP = 14679;
constexpr UINT IDC_LQCAL_CM_MAG_OFFSET_INITIALIZE = 14680;

class LQUIMANAGER_EXPORT CLQCalibrationCMMagDlg : public CLQResizeDialog
{
public:
    explicit CLQCalibrationCMMagDlg(CLQCalibrationManagerDlg* window);

    BOOL OnInitDialog() override;
    void Refresh();
    void OnInitialize();
    void OnUnitChanged();

private:
    void EnableItem(UINT id, BOOL enable);

    CLQCalibrationManagerDlg* m_pWindow;
};
