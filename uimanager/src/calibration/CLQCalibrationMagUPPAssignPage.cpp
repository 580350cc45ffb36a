/*
 * Lets the user choose which camera and lens a measured calibration is assigned to: an existing
 * lens from a list or a new one by name. Choosing a camera refills the lens list and normally
 * returns to the new-lens choice. The SELECT button's check state is what the handlers consult to
 * tell the two modes apart, and it also decides whether the name edit controls Finish.
 * OnWizardFinish validates the choice and hands both names to the wizard.
 */
#include <lquimanager/CLQCalibrationMagUPPAssignPage.h>

#include <lquimanager/CLQCalibrationMagUPPDlg.h>

#include "CalibrationWizardSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/OwnerDraw.h>

namespace {

CListBox* List(CDialog* page, UINT id)
{
    // Gives null both for a missing control and for one of another type, so callers test the
    // result.
    return dynamic_cast<CListBox*>(page->GetDlgItem(static_cast<int>(id)));
}

void Check(CDialog* page, UINT id, int check)
{
    if (auto* button = dynamic_cast<CButton*>(page->GetDlgItem(static_cast<int>(id))))
        button->SetCheck(check);
}

void Enable(CDialog* page, UINT id, BOOL enable)
{
    if (CWnd* item = page->GetDlgItem(static_cast<int>(id)))
        item->setEnabled(enable);
}

// Selects the entry of that text; -1 when there is none.
int Select(CListBox* list, const CString& text)
{
    if (!list)
        return -1;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString entry;
        list->GetText(i, entry);
        if (entry == text) {
            list->SetCurSel(i);
            return i;
        }
    }
    return -1;
}

} // namespace

CLQCalibrationMagUPPAssignPage::CLQCalibrationMagUPPAssignPage(CLQCalibrationMagUPPDlg* wizard)
    : CLQCalibrationWizardPage(IDD_LQCAL_UPP_ASSIGN, 0, 0), m_pWizard(wizard)
{
    OnCommand(IDC_LQCAL_ASSIGN_CAMERAS, LBN_SELCHANGE, [this] { OnCameraChanged(); });
    OnCommand(IDC_LQCAL_ASSIGN_SELECT, BN_CLICKED, [this] { OnSelect(); });
    OnCommand(IDC_LQCAL_ASSIGN_NEW, BN_CLICKED, [this] { OnNew(); });
    OnCommand(IDC_LQCAL_ASSIGN_NAME, EN_CHANGE, [this] { OnNameChanged(); });
}

// Returns an empty text when nothing is selected.
CString CLQCalibrationMagUPPAssignPage::SelectedText(UINT listId)
{
    CString text;
    CListBox* list = List(this, listId);
    if (list && list->GetCurSel() >= 0)
        list->GetText(list->GetCurSel(), text);
    return text;
}

BOOL CLQCalibrationMagUPPAssignPage::OnSetActive()
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    if (CListBox* cameras = List(this, IDC_LQCAL_ASSIGN_CAMERAS)) {
        cameras->ResetContent();
        for (int i = 0; i < store.GetCount(); ++i)
            cameras->AddString(store.GetCalibrationGroup(i).GetName());
        if (store.GetCount() > 0)
            Select(cameras, store.GetActiveCalibrationGroup().GetName());
    }
    // Order matters here: the camera list must be filled and selected first, as the lens list is
    // built from the selected camera's name. Finish is then switched off, and OnNameChanged
    // switches it on again if a name is already present.
    OnCameraChanged();
    EnableFinish(FALSE);
    // The edit may already hold a name.
    OnNameChanged();
    return TRUE;
}

void CLQCalibrationMagUPPAssignPage::OnCameraChanged()
{
    CListBox* cameras = List(this, IDC_LQCAL_ASSIGN_CAMERAS);
    CListBox* lenses = List(this, IDC_LQCAL_ASSIGN_LENSES);
    if (cameras && cameras->GetCount() > 0 && lenses) {
        Enable(this, IDC_LQCAL_ASSIGN_SELECT, TRUE);
        Enable(this, IDC_LQCAL_ASSIGN_LENSES, TRUE);
        lenses->ResetContent();
        CLQCalibrationManager& store = LQF_GetCalibrationManager();
        const int index = store.FindCalibrationGroupIndex(SelectedText(IDC_LQCAL_ASSIGN_CAMERAS));
        if (index < 0)
            return;
        CLQCalibrationGroup& group = store.GetCalibrationGroup(index);
        // An empty group has no active calibration to ask for and no lens to offer, so the
        // existing-lens choice is disabled.
        if (group.GetCount() > 0) {
            for (int i = 0; i < group.GetCount(); ++i)
                lenses->AddString(group.GetCalibration(i).GetMagnification());
            // Preselecting the active lens gives OnSelect a valid entry to work with, which is why
            // it can enable Finish without looking at the list.
            Select(lenses, group.GetActiveCalibration().GetMagnification());
        } else {
            Enable(this, IDC_LQCAL_ASSIGN_SELECT, FALSE);
            Enable(this, IDC_LQCAL_ASSIGN_LENSES, FALSE);
        }
    }
    ChooseNew();
}

// The two buttons are checked and cleared by hand here and in OnSelect, so both places must keep
// them opposite.
void CLQCalibrationMagUPPAssignPage::ChooseNew()
{
    Check(this, IDC_LQCAL_ASSIGN_SELECT, 0);
    Check(this, IDC_LQCAL_ASSIGN_NEW, 1);
    Enable(this, IDC_LQCAL_ASSIGN_LENSES, FALSE);
    Enable(this, IDC_LQCAL_ASSIGN_NAME, TRUE);
    EnableFinish(!ItemText(IDC_LQCAL_ASSIGN_NAME).IsEmpty());
    if (CWnd* edit = GetDlgItem(static_cast<int>(IDC_LQCAL_ASSIGN_NAME)))
        edit->setFocus();
}

void CLQCalibrationMagUPPAssignPage::OnSelect()
{
    Check(this, IDC_LQCAL_ASSIGN_SELECT, 1);
    Check(this, IDC_LQCAL_ASSIGN_NEW, 0);
    Enable(this, IDC_LQCAL_ASSIGN_LENSES, TRUE);
    Enable(this, IDC_LQCAL_ASSIGN_NAME, FALSE);
    EnableFinish(TRUE);
}

void CLQCalibrationMagUPPAssignPage::OnNew() { ChooseNew(); }

void CLQCalibrationMagUPPAssignPage::OnNameChanged()
{
    auto* selected = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_LQCAL_ASSIGN_SELECT)));
    // While an existing lens is chosen the name does not matter, so a change of its text must not
    // touch Finish.
    if (selected && selected->GetCheck())
        return;
    EnableFinish(!ItemText(IDC_LQCAL_ASSIGN_NAME).IsEmpty());
}

BOOL CLQCalibrationMagUPPAssignPage::OnWizardFinish()
{
    const CString camera = SelectedText(IDC_LQCAL_ASSIGN_CAMERAS);
    // Set before any validation, so the wizard holds this camera name even if finishing is
    // refused; the next attempt overwrites it.
    m_pWizard->SetCameraName(camera);
    auto* selected = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_LQCAL_ASSIGN_SELECT)));
    if (selected && selected->GetCheck()) {
        m_pWizard->SetLensName(SelectedText(IDC_LQCAL_ASSIGN_LENSES));
        return TRUE;
    }
    const CString lens = ItemText(IDC_LQCAL_ASSIGN_NAME);
    if (lens.IsEmpty()) {
        lqcalwiz::Message(IDS_LQCAL_LENS_EMPTY);
        return FALSE;
    }
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // A name has to be unique only within its camera. If camera A already has a 10x, entering 10x
    // is refused for A but accepted for a camera B without one. A camera name that is not in the
    // store skips this test.
    const int index = store.FindCalibrationGroupIndex(camera);
    if (index >= 0 && store.GetCalibrationGroup(index).FindCalibrationIndex(lens) >= 0) {
        lqcalwiz::Message(IDS_LQCAL_LENS_DUPLICATED);
        return FALSE;
    }
    m_pWizard->SetLensName(lens);
    return TRUE;
}
