/*
 * Shows the active lens of the active calibration group: its name, units per pixel, unit and
 * offset. Refresh reads these from the calibration manager and decides which controls are usable.
 * The setup buttons open the owning window's wizard with different actions, while offset reset and
 * unit choice change the lens here and then call RefreshChain. Each path first makes sure that a
 * group and a lens exist.
 */
#include <lquimanager/CLQCalibrationCMMagDlg.h>

#include <lquimanager/CLQCalibrationManagerDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/WindowFunctions.h>

CLQCalibrationCMMagDlg::CLQCalibrationCMMagDlg(CLQCalibrationManagerDlg* window)
    : CLQResizeDialog(IDD_LQCAL_CM_MAG, window), m_pWindow(window)
{
    OnCommand(IDC_LQCAL_CM_MAG_UPP_SETUP, BN_CLICKED,
              [this] { m_pWindow->OpenWizard(CLQCalibrationManagerDlg::LQCAL_ACTION_RECALIBRATE); });
    OnCommand(IDC_LQCAL_CM_MAG_OFFSET_SETUP, BN_CLICKED,
              [this] { m_pWindow->OpenWizard(CLQCalibrationManagerDlg::LQCAL_ACTION_OFFSET); });
    OnCommand(IDC_LQCAL_CM_MAG_OFFSET_INITIALIZE, BN_CLICKED, [this] { OnInitialize(); });
    OnCommand(IDC_LQCAL_CM_MAG_UNIT, CBN_SELCHANGE, [this] { OnUnitChanged(); });
}

BOOL CLQCalibrationCMMagDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    // Names are added in code order, and Refresh and OnUnitChanged use the list position as the
    // unit code. That holds only while LQCU_PIXEL is 0, the codes have no gaps and the box is not
    // sorted.
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQCAL_CM_MAG_UNIT))))
        for (int code = LQCU_PIXEL; code <= LQCU_MILE; ++code)
            combo->AddString(CLQCalibrationManagerUI::GetUnitName(static_cast<LQCalibrationUnit>(code)));
    for (UINT id : {14663u, 14671u, 14674u, 14676u, IDC_LQCAL_CM_MAG_UNIT})
        SetResize(id, 0, 0, 1, 0);
    SetResize(IDC_LQCAL_CM_MAG_UPP_SETUP, 1, 0, 1, 0);
    for (UINT id : {14665u, 14667u, 14669u})
        SetResize(id, 0, 1, 1, 1);
    for (UINT id : {IDC_LQCAL_CM_MAG_OFFSET_SETUP, IDC_LQCAL_CM_MAG_OFFSET_INITIALIZE})
        SetResize(id, 1, 1, 1, 1);
    Refresh();
    return TRUE;
}

void CLQCalibrationCMMagDlg::EnableItem(UINT id, BOOL enable)
{
    if (CWnd* item = GetDlgItem(static_cast<int>(id)))
        EnableWindow(*item, enable);
}

void CLQCalibrationCMMagDlg::Refresh()
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQCAL_CM_MAG_UNIT)));
    auto text = [this](UINT id, const CString& value) {
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
            SetWindowTextA(*item, value);
    };
    auto number = [](double value) {
        CString s;
        s.Format("%f", value);
        return s;
    };
    // The order matters: the active group is asked for only once the manager is known to have one.
    const bool lenses = store.GetCount() > 0 && store.GetActiveCalibrationGroup().GetCount() > 0;
    // A group without lenses is treated like an empty manager, because there is no active lens to
    // read in either case.
    if (!lenses) {
        for (UINT id : {IDC_LQCAL_CM_MAG_NAME, IDC_LQCAL_CM_MAG_UPP_X, IDC_LQCAL_CM_MAG_UPP_Y,
                        IDC_LQCAL_CM_MAG_OFFSET_X, IDC_LQCAL_CM_MAG_OFFSET_Y})
            text(id, "");
        if (combo)
            combo->SetCurSel(-1);
        for (UINT id : {IDC_LQCAL_CM_MAG_UNIT, IDC_LQCAL_CM_MAG_UPP_SETUP, IDC_LQCAL_CM_MAG_OFFSET_SETUP,
                        IDC_LQCAL_CM_MAG_OFFSET_INITIALIZE})
            EnableItem(id, FALSE);
        return;
    }
    CLQCalibrationGroup& group = store.GetActiveCalibrationGroup();
    CLQCalibration& lens = group.GetActiveCalibration();
    text(IDC_LQCAL_CM_MAG_NAME, lens.GetMagnification());
    text(IDC_LQCAL_CM_MAG_UPP_X, number(lens.GetUPP().X));
    text(IDC_LQCAL_CM_MAG_UPP_Y, number(lens.GetUPP().Y));
    // A unit code outside the known range shows as no selection instead of picking a wrong entry.
    if (combo)
        combo->SetCurSel(LQF_IsCalibrationUnit(lens.GetCalUnit()) ? static_cast<int>(lens.GetCalUnit()) : -1);
    // An offset is shown when CheckOffset accepts it, or when this lens is the base, compared by
    // id. For other lenses the fields are blank, so that a missing offset is not mistaken for a
    // measured zero.
    if (lens.CheckOffset() || lens.GetID() == group.GetBaseCalibration().GetID()) {
        // Offsets are stored in millimetres but shown in the lens's own unit. ChangeUnit converts
        // the variable passed to it, so these local copies keep the stored offset unchanged.
        double x = lens.GetOffset().X;
        double y = lens.GetOffset().Y;
        CLQCalibrationManager::ChangeUnit(x, LQCU_MM, lens.GetCalUnit());
        CLQCalibrationManager::ChangeUnit(y, LQCU_MM, lens.GetCalUnit());
        text(IDC_LQCAL_CM_MAG_OFFSET_X, number(x));
        text(IDC_LQCAL_CM_MAG_OFFSET_Y, number(y));
    } else {
        text(IDC_LQCAL_CM_MAG_OFFSET_X, "");
        text(IDC_LQCAL_CM_MAG_OFFSET_Y, "");
    }
    EnableItem(IDC_LQCAL_CM_MAG_UNIT, TRUE);
    EnableItem(IDC_LQCAL_CM_MAG_UPP_SETUP, TRUE);
    // An offset relates one lens to another, so a group with a single lens has nothing to set up.
    EnableItem(IDC_LQCAL_CM_MAG_OFFSET_SETUP, group.GetCount() != 1);
    EnableItem(IDC_LQCAL_CM_MAG_OFFSET_INITIALIZE, TRUE);
}

void CLQCalibrationCMMagDlg::OnInitialize()
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // Both counts are checked, as the next call needs an active group and an active lens in it.
    if (store.GetCount() == 0 || store.GetActiveCalibrationGroup().GetCount() == 0)
        return;
    // Affects only the active lens; its unit and units per pixel stay as they are.
    store.GetActiveCalibrationGroup().GetActiveCalibration().SetOffset(LQPointD(0.0, 0.0));
    m_pWindow->RefreshChain(TRUE);
}

void CLQCalibrationCMMagDlg::OnUnitChanged()
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQCAL_CM_MAG_UNIT)));
    if (!combo || store.GetCount() == 0 || store.GetActiveCalibrationGroup().GetCount() == 0)
        return;
    const int code = combo->GetCurSel();
    // Only a known unit code reaches the lens, so the cast cannot produce an undefined unit. The
    // lens's own ChangeUnit is called here, unlike the manager's function in Refresh, which
    // converts a single number.
    if (LQF_IsCalibrationUnit(code))
        store.GetActiveCalibrationGroup().GetActiveCalibration().ChangeUnit(
            static_cast<LQCalibrationUnit>(code));
    // Runs even when the code was rejected and the lens kept its unit.
    m_pWindow->RefreshChain(TRUE);
}
