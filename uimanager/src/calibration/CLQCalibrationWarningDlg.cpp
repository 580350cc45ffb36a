/*
 * Shows the calibration warning and passes its check box on to the calibration UI's warning
 * switch.
 */
#include <lquimanager/CLQCalibrationWarningDlg.h>

#include <lquimanager/CLQCalibrationManagerUI.h>

#include "common/CLQUIManageState.h"

#include <mfcwnd/CButton.h>

CLQCalibrationWarningDlg::CLQCalibrationWarningDlg(CWnd* parent) : CDialog(IDD_LQCAL_WARNING, parent)
{
    OnCommand(IDC_LQCAL_WARNING_DONTSHOW, BN_CLICKED, [this] { OnDontShow(); });
}

INT_PTR CLQCalibrationWarningDlg::DoModal()
{
    // A named local, so it lives until the modal loop has returned.
    CLQUIManageState state;
    return CDialog::DoModal();
}

BOOL CLQCalibrationWarningDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CLQCalibrationWarningDlg::OnDontShow()
{
    // A missing control, or one that is not a CButton, leaves the switch unchanged.
    if (auto* box = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_LQCAL_WARNING_DONTSHOW))))
        CLQCalibrationManagerUI::SetWarningSwitch(box->GetCheck() == BST_CHECKED ? 1 : 0);
}
