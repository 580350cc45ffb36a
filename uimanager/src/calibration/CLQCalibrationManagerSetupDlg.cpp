/*
 * Lets the user pick the calibration method, the circle sub-method and the defined-profile option
 * held by the shared calibration store. Clicks change the controls alone; OnInitDialog copies the
 * store into the members, DoDataExchange moves them to and from the controls, and OnOK writes them
 * back. Leaving the dialog without OK therefore changes nothing in the store.
 */
#include <lquimanager/CLQCalibrationManagerSetupDlg.h>

#include "common/CLQUIManageState.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/WindowFunctions.h>

CLQCalibrationManagerSetupDlg::CLQCalibrationManagerSetupDlg(CWnd* parent) : CDialog(IDD_LQCAL_SETUP, parent)
{
    // CheckRadio walks the numeric range from first to last, so the resource ids of a group must
    // be consecutive and in this order.
    for (UINT id : {IDC_LQCAL_SETUP_LINE, IDC_LQCAL_SETUP_CIRCLE, IDC_LQCAL_SETUP_4CIRCLES})
        OnCommand(id, BN_CLICKED, [this, id] {
            CheckRadio(IDC_LQCAL_SETUP_LINE, IDC_LQCAL_SETUP_4CIRCLES, id);
            EnableCircleControls(id != IDC_LQCAL_SETUP_LINE);
        });
    for (UINT id : {IDC_LQCAL_SETUP_3POINTS, IDC_LQCAL_SETUP_PROFILE})
        OnCommand(id, BN_CLICKED, [this, id] {
            CheckRadio(IDC_LQCAL_SETUP_3POINTS, IDC_LQCAL_SETUP_PROFILE, id);
            EnableItem(IDC_LQCAL_SETUP_SCAN_LENGTH, id == IDC_LQCAL_SETUP_PROFILE);
        });
}

INT_PTR CLQCalibrationManagerSetupDlg::DoModal()
{
    // Lives for the whole modal loop, not just for the creation of the window.
    CLQUIManageState state;
    return CDialog::DoModal();
}

void CLQCalibrationManagerSetupDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The member holds the zero-based position of the checked button, or -1 for none, so the
    // button order has to match the enum order.
    DDX_Radio(dx, static_cast<int>(IDC_LQCAL_SETUP_LINE), m_nMethod);
    DDX_Radio(dx, static_cast<int>(IDC_LQCAL_SETUP_3POINTS), m_nCircleMethod);
    DDX_Check(dx, static_cast<int>(IDC_LQCAL_SETUP_SCAN_LENGTH), m_nUseDefined);
}

BOOL CLQCalibrationManagerSetupDlg::OnInitDialog()
{
    const CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // The members must be filled before the base OnInitDialog, which transfers them to the
    // controls.
    m_nMethod = store.GetCalibrationMethod();
    m_nCircleMethod = store.GetCircleMethod();
    m_nUseDefined = store.GetUseProfileDefined() ? 1 : 0;
    const LQCalibrationSync sync = store.GetCalibrationSync();
    const BOOL device = sync == LQCS_STAGE || sync == LQCS_HARDNESS;
    // Shown as Line only: the store keeps its method until OK.
    if (!device && m_nMethod == LQCM_FOUR_CIRCLES)
        m_nMethod = LQCM_LINE;
    CDialog::OnInitDialog();
    // Four circles can be chosen just when positions come from a stage or a hardness tester.
    EnableItem(IDC_LQCAL_SETUP_4CIRCLES, device);
    EnableCircleControls(m_nMethod != LQCM_LINE);
    return TRUE;
}

void CLQCalibrationManagerSetupDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // With no button checked the index is -1; the range test then leaves the stored method as it
    // was.
    if (m_nMethod >= LQCM_LINE && m_nMethod <= LQCM_FOUR_CIRCLES)
        store.SetCalibrationMethod(static_cast<LQCalibrationMethod>(m_nMethod));
    if (m_nCircleMethod >= LQCCM_THREE_POINTS && m_nCircleMethod <= LQCCM_PROFILE)
        store.SetCircleMethod(static_cast<LQCalibrationCircleMethod>(m_nCircleMethod));
    store.SetUseProfileDefined(m_nUseDefined ? 1 : 0);
    EndDialog(IDOK);
}

void CLQCalibrationManagerSetupDlg::EnableCircleControls(BOOL enable)
{
    for (UINT id : {IDC_LQCAL_SETUP_CIRCLE_GROUP, IDC_LQCAL_SETUP_3POINTS, IDC_LQCAL_SETUP_PROFILE,
                    IDC_LQCAL_SETUP_SCAN_LENGTH})
        EnableItem(id, enable);
}

void CLQCalibrationManagerSetupDlg::CheckRadio(UINT first, UINT last, UINT checked)
{
    // The window layer's radio buttons do not clear their group themselves.
    for (UINT id = first; id <= last; ++id)
        if (auto* button = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id))))
            button->SetCheck(id == checked ? BST_CHECKED : BST_UNCHECKED);
}

void CLQCalibrationManagerSetupDlg::EnableItem(UINT id, BOOL enable)
{
    if (CWnd* item = GetDlgItem(static_cast<int>(id)))
        EnableWindow(*item, enable);
}
