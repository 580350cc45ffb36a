#pragma once
// "Setup" (dialog 14910): the calibration method, the circle creation method and the use of the defined
// scan length. Without a synchronised device "4 Circles" is disabled and a stored four-circles method is
// shown as "Line"; the store changes only on OK (in memory; the file is written by its owner).

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDD_LQCAL_SETUP = 14910;
constexpr UINT IDC_LQCAL_SETUP_METHOD_GROUP = 14911;
constexpr UINT IDC_LQCAL_SETUP_LINE = 14914;
constexpr UINT IDC_LQCAL_SETUP_CIRCLE = 14915;
constexpr UINT IDC_LQCAL_SETUP_4CIRCLES = 14916;
constexpr UINT IDC_LQCAL_SETUP_CIRCLE_GROUP = 14920;
constexpr UINT IDC_LQCAL_SETUP_3POINTS = 14921;
constexpr UINT IDC_LQCAL_SETUP_PROFILE = 14922;
constexpr UINT IDC_LQCAL_SETUP_SCAN_LENGTH = 14923;

class LQUIMANAGER_EXPORT CLQCalibrationManagerSetupDlg : public CDialog
{
public:
    explicit CLQCalibrationManagerSetupDlg(CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    int m_nMethod = 0;
    int m_nCircleMethod = 0;
    int m_nUseDefined = 0;

private:
    void CheckRadio(UINT first, UINT last, UINT checked);
    void EnableCircleControls(BOOL enable);
    void EnableItem(UINT id, BOOL enable);
};
