/*
 * Shows the active calibration group's name, skew angle and base lens, and lets the user reset the
 * angle or choose another base. Refresh reads everything from the calibration manager, so the
 * dialog keeps no copy of the values. The handlers change the active group and then call
 * RefreshChain on the owning window. An empty manager is checked for before the active group is
 * requested.
 */
#include <lquimanager/CLQCalibrationCMDeviceDlg.h>

#include <lquimanager/CLQCalibrationManagerDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <numbers>

CLQCalibrationCMDeviceDlg::CLQCalibrationCMDeviceDlg(CLQCalibrationManagerDlg* window)
    : CLQResizeDialog(IDD_LQCAL_CM_DEVICE, window), m_pWindow(window)
{
    OnCommand(IDC_LQCAL_CM_DEVICE_SETUP, BN_CLICKED,
              [this] { m_pWindow->OpenWizard(CLQCalibrationManagerDlg::LQCAL_ACTION_SKEW); });
    OnCommand(IDC_LQCAL_CM_DEVICE_INITIALIZE, BN_CLICKED, [this] { OnInitialize(); });
    OnCommand(IDC_LQCAL_CM_DEVICE_BASE_LENS, CBN_SELCHANGE, [this] { OnBaseLensChanged(); });
}

BOOL CLQCalibrationCMDeviceDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    for (UINT id : {14642u, 14643u, 14645u, 14651u, IDC_LQCAL_CM_DEVICE_BASE_LENS})
        SetResize(id, 0, 0, 1, 0);
    for (UINT id : {IDC_LQCAL_CM_DEVICE_SETUP, IDC_LQCAL_CM_DEVICE_INITIALIZE})
        SetResize(id, 1, 0, 1, 0);
    Refresh();
    return TRUE;
}

void CLQCalibrationCMDeviceDlg::EnableItem(UINT id, BOOL enable)
{
    if (CWnd* item = GetDlgItem(static_cast<int>(id)))
        EnableWindow(*item, enable);
}

void CLQCalibrationCMDeviceDlg::Refresh()
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQCAL_CM_DEVICE_BASE_LENS)));
    CWnd* name = GetDlgItem(static_cast<int>(IDC_LQCAL_CM_DEVICE_NAME));
    CWnd* angle = GetDlgItem(static_cast<int>(IDC_LQCAL_CM_DEVICE_ANGLE));
    if (combo)
        combo->ResetContent();
    // There is no active group to ask for here, so the fields are cleared, the controls disabled,
    // and the method ends before the group is fetched.
    if (store.GetCount() == 0) {
        if (name)
            SetWindowTextA(*name, "");
        if (angle)
            SetWindowTextA(*angle, "");
        for (UINT id :
             {IDC_LQCAL_CM_DEVICE_SETUP, IDC_LQCAL_CM_DEVICE_INITIALIZE, IDC_LQCAL_CM_DEVICE_BASE_LENS})
            EnableItem(id, FALSE);
        return;
    }
    CLQCalibrationGroup& group = store.GetActiveCalibrationGroup();
    if (name)
        SetWindowTextA(*name, group.GetName());
    CString degrees;
    // The group stores radians and the page shows degrees: pi / 2 reads as 90.000000.
    degrees.Format("%f", group.GetOrientationRAD() * 180.0 / std::numbers::pi);
    if (angle)
        SetWindowTextA(*angle, degrees);
    if (combo) {
        for (int i = 0; i < group.GetCount(); ++i)
            combo->AddString(group.GetCalibration(i).GetMagnification());
        if (group.GetCount() > 0) {
            const CString base = group.GetBaseCalibration().GetMagnification();
            // The base lens is found by its text instead of its index, so the match holds even if
            // the box orders its entries differently. The first equal entry wins.
            for (int i = 0; i < combo->GetCount(); ++i) {
                CString text;
                combo->GetLBText(i, text);
                if (text == base) {
                    combo->SetCurSel(i);
                    break;
                }
            }
        }
    }
    // Without a device the skew buttons keep the state they had.
    if (LQF_GetCalibrationManagerUI().CheckSyncPosition()) {
        EnableItem(IDC_LQCAL_CM_DEVICE_SETUP, TRUE);
        EnableItem(IDC_LQCAL_CM_DEVICE_INITIALIZE, TRUE);
    }
    // A group without lenses has no base to choose.
    EnableItem(IDC_LQCAL_CM_DEVICE_BASE_LENS, group.GetCount() > 0);
}

void CLQCalibrationCMDeviceDlg::OnInitialize()
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    if (store.GetCount() == 0)
        return;
    // Clears only the group's angle; the lenses and their offsets are left alone.
    store.GetActiveCalibrationGroup().SetOrientationRAD(0.0);
    // Like every other change, the host hears of it.
    m_pWindow->RefreshChain(TRUE);
}

void CLQCalibrationCMDeviceDlg::OnBaseLensChanged()
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQCAL_CM_DEVICE_BASE_LENS)));
    // The selection is checked as well, since a negative index must not be passed to GetLBText.
    if (store.GetCount() == 0 || !combo || combo->GetCurSel() < 0)
        return;
    CString label;
    combo->GetLBText(combo->GetCurSel(), label);
    CLQCalibrationGroup& group = store.GetActiveCalibrationGroup();
    // The label is looked up in the group instead of trusting the list position, and a label the
    // group does not know changes nothing.
    const int index = group.FindCalibrationIndex(label);
    if (index < 0)
        return;
    group.SetBaseCalibration(index);
    // Offsets are measured from the base lens, so a new base means shifting them all. This is a
    // copy on purpose: the loop also sets the base lens's own offset to zero, and through a
    // reference the lenses after it would be shifted by nothing.
    const LQPointD base = group.GetBaseCalibration().GetOffset();
    for (int i = 0; i < group.GetCount(); ++i) {
        CLQCalibration& lens = group.GetCalibration(i);
        const LQPointD offset = lens.GetOffset();
        // With the new base at (2, 1), a lens at (5, 3) moves to (3, 2) and the base itself to (0,
        // 0). Distances between lenses stay the same.
        lens.SetOffset(LQPointD(offset.X - base.X, offset.Y - base.Y));
    }
    m_pWindow->RefreshChain(TRUE);
}
