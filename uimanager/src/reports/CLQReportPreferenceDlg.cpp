/*
 * The dialog sorts report settings into a hidden and a showing list box, where each entry carries
 * a pointer to its setting as item data. Moving and renaming change only the list entries;
 * UpdateDataFromControl later copies names and list membership into the settings. Deleting goes to
 * the property manager at once. OK updates the settings in memory, while Save also has the manager
 * rewrite the files. At most one list is meant to have a selection, and the button handlers work
 * on that list.
 */
#include <lquimanager/CLQReportPreferenceDlg.h>

#include <lquimanager/CLQUIManagerUI.h>

#include "common/CLQUIManageState.h"
#include "ReportNameRule.h"

#include <lqreportmanager/CLQReportPropertyManager.h>
#include <lquiex/CLQDrawButton.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/OwnerDraw.h>

namespace {

// The pointer was stored by OnInitDialog and is carried along by Move and by renaming. The list
// does not own the setting, and callers check for null before using it.
CLQReportSettingProperty* SettingOf(const CListBox* list, int index)
{
    return reinterpret_cast<CLQReportSettingProperty*>(list->GetItemDataPtr(index));
}

// GetCurSel gives a negative index when nothing is selected, so index 0 counts as a selection. A
// missing list box counts as having none.
bool HasSelection(const CListBox* list) { return list && list->GetCurSel() >= 0; }

} // namespace

CLQReportPreferenceDlg::CLQReportPreferenceDlg(CWnd* parent) : CLQDialog(IDD_LQREPORT_PREFERENCE, parent)
{
    // The arrows follow the layout: left moves from hidden to showing, right moves from showing to
    // hidden.
    OnCommand(IDC_LQREPORT_PREF_TO_SHOWING, BN_CLICKED, [this] { OnBnClickedLeft(); });
    OnCommand(IDC_LQREPORT_PREF_TO_HIDDEN, BN_CLICKED, [this] { OnBnClickedRight(); });
    OnCommand(IDC_LQREPORT_PREF_RENAME, BN_CLICKED, [this] { OnBnClickedButtonRename(); });
    OnCommand(IDC_LQREPORT_PREF_DELETE, BN_CLICKED, [this] { OnBnClickedButtonDelete(); });
    OnCommand(IDC_LQREPORT_PREF_SAVE, BN_CLICKED, [this] { OnBnClickedButtonSave(); });
    OnCommand(IDC_LQREPORT_PREF_HIDDEN, LBN_SELCHANGE, [this] { OnLBRegistSelChanged(); });
    OnCommand(IDC_LQREPORT_PREF_SHOWING, LBN_SELCHANGE, [this] { OnLBDisplaySelChanged(); });
    OnUpdateCommandUI(IDC_LQREPORT_PREF_TO_SHOWING, [this](CCmdUI* ui) { OnUpdateLeftButton(ui); });
    OnUpdateCommandUI(IDC_LQREPORT_PREF_TO_HIDDEN, [this](CCmdUI* ui) { OnUpdateRightButton(ui); });
    OnUpdateCommandUI(IDC_LQREPORT_PREF_RENAME, [this](CCmdUI* ui) { OnUpdateRenameButton(ui); });
    OnUpdateCommandUI(IDC_LQREPORT_PREF_DELETE, [this](CCmdUI* ui) { OnUpdateDeleteButton(ui); });
    OnUpdateCommandUI(IDC_LQREPORT_PREF_SAVE, [this](CCmdUI* ui) { OnUpdateSaveButton(ui); });
}

INT_PTR CLQReportPreferenceDlg::DoModal()
{
    CLQUIManageState state;
    return CLQDialog::DoModal();
}

CListBox* CLQReportPreferenceDlg::Hidden() const
{
    return dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(IDC_LQREPORT_PREF_HIDDEN)));
}

CListBox* CLQReportPreferenceDlg::Showing() const
{
    return dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(IDC_LQREPORT_PREF_SHOWING)));
}

BOOL CLQReportPreferenceDlg::OnInitDialog()
{
    CLQDialog::OnInitDialog();
    if (auto* b = dynamic_cast<CLQDrawButton*>(GetDlgItem(static_cast<int>(IDC_LQREPORT_PREF_TO_SHOWING))))
        b->SetDrawType(CLQDrawButton::LQDT_LEFT_SMALL);
    if (auto* b = dynamic_cast<CLQDrawButton*>(GetDlgItem(static_cast<int>(IDC_LQREPORT_PREF_TO_HIDDEN))))
        b->SetDrawType(CLQDrawButton::LQDT_RIGHT_SMALL);
    CListBox* hidden = Hidden();
    CListBox* showing = Showing();
    if (!hidden || !showing)
        return TRUE;
    CLQReportPropertyManager& manager = LQF_GetReportPropertyManager();
    for (int i = 0; i < manager.GetPropertyCount(); ++i) {
        CLQReportSettingProperty* setting = manager.GetReportProperty(i);
        if (!setting)
            continue;
        // The use flag alone decides the list, and UpdateDataFromControl writes it back from the
        // same placement.
        CListBox* list = setting->IsUse() ? showing : hidden;
        const int at = list->AddString(setting->GetName());
        // The index comes from AddString, not from i, because the settings are spread over two
        // lists. A negative result means that no entry was added, so there is nothing to attach
        // the pointer to.
        if (at >= 0)
            list->SetItemDataPtr(at, setting);
    }
    return TRUE;
}

// Selecting in one list clears the other. GetSelectedListBox relies on this, since it looks at the
// hidden list first and would otherwise miss a newer choice in the showing list.
void CLQReportPreferenceDlg::OnLBRegistSelChanged()
{
    if (CListBox* showing = Showing())
        showing->SetCurSel(-1);
}

void CLQReportPreferenceDlg::OnLBDisplaySelChanged()
{
    if (CListBox* hidden = Hidden())
        hidden->SetCurSel(-1);
}

CListBox* CLQReportPreferenceDlg::GetSelectedListBox() const
{
    if (HasSelection(Hidden()))
        return Hidden();
    if (HasSelection(Showing()))
        return Showing();
    return nullptr;
}

// With no selection anywhere this returns the hidden list, so a result does not prove that the
// other list has a selection.
CListBox* CLQReportPreferenceDlg::GetUnSelectedListBox() const
{
    if (Hidden() && !HasSelection(Hidden()))
        return Hidden();
    if (Showing() && !HasSelection(Showing()))
        return Showing();
    return nullptr;
}

// Moves the selected entry with its setting pointer. The setting's own use flag stays as it was
// until UpdateDataFromControl runs.
void CLQReportPreferenceDlg::Move(CListBox* from, CListBox* to)
{
    if (!HasSelection(from) || !to)
        return;
    const int index = from->GetCurSel();
    CString text;
    from->GetText(index, text);
    // Text and pointer are read before DeleteString, which removes both from the source list.
    void* data = from->GetItemDataPtr(index);
    const int at = to->AddString(text);
    if (at >= 0)
        to->SetItemDataPtr(at, data);
    from->DeleteString(static_cast<UINT>(index));
    m_bModified = 1;
}

void CLQReportPreferenceDlg::OnBnClickedLeft() { Move(Hidden(), Showing()); }

void CLQReportPreferenceDlg::OnBnClickedRight()
{
    // The showing list keeps one entry: the setting dialogs need a setting to offer.
    if (Showing() && Showing()->GetCount() < 2)
        return;
    Move(Showing(), Hidden());
}

// Asks for a new name for the selected entry and replaces the entry's text. The setting itself
// gets the name only in UpdateDataFromControl.
void CLQReportPreferenceDlg::OnBnClickedButtonRename()
{
    CListBox* list = GetSelectedListBox();
    if (!list)
        return;
    const int index = list->GetCurSel();
    CString name;
    list->GetText(index, name);
    // The other entries' names, as they stand in the lists, since those become the settings' names.
    std::vector<CString> others;
    // Just the entry being renamed is left out, by list and index rather than by text. If hidden
    // entry 1 is renamed, showing entry 1 still counts as a possible clash.
    for (CListBox* each : {Hidden(), Showing()})
        for (int i = 0; each && i < each->GetCount(); ++i)
            if (each != list || i != index) {
                CString text;
                each->GetText(i, text);
                others.push_back(text);
            }
    CString entered = name;
    if (GetLQUIManagerUI().ShowRenameDialog(entered, "") != IDOK)
        return;
    // A nonzero result is the reason for refusing, which is shown to the user, and the entry keeps
    // its old name.
    if (const UINT refusal = ReportNameRefusal(entered, others)) {
        ShowReportNameRefusal(refusal);
        return;
    }
    void* data = list->GetItemDataPtr(index);
    // The entry is replaced by deleting it and inserting the new text at the same index, which
    // keeps its place in the list. That drops the item data and the selection, so both are set
    // again below.
    list->DeleteString(static_cast<UINT>(index));
    const int at = list->InsertString(index, entered);
    if (at >= 0) {
        list->SetItemDataPtr(at, data);
        list->SetCurSel(at);
    }
}

void CLQReportPreferenceDlg::OnBnClickedButtonDelete()
{
    CListBox* list = GetSelectedListBox();
    // The last showing entry cannot be deleted, but the hidden list may be emptied.
    if (!list || (list == Showing() && list->GetCount() < 2))
        return;
    const int index = list->GetCurSel();
    // The manager is told at once, without waiting for Save. The list entry goes in the same call,
    // so UpdateDataFromControl does not later write through a pointer to a deleted setting.
    if (CLQReportSettingProperty* setting = SettingOf(list, index))
        LQF_GetReportPropertyManager().DeleteProperty(setting);
    list->DeleteString(static_cast<UINT>(index));
}

// Makes the lists the source of truth: an entry "A" in the showing list gives its setting use 1
// and the name "A", and one in the hidden list gets use 0. Entries without a setting are skipped.
void CLQReportPreferenceDlg::UpdateDataFromControl()
{
    const struct
    {
        CListBox* list;
        int use;
    } lists[] = {{Hidden(), 0}, {Showing(), 1}};
    for (const auto& l : lists)
        for (int i = 0; l.list && i < l.list->GetCount(); ++i) {
            CLQReportSettingProperty* setting = SettingOf(l.list, i);
            if (!setting)
                continue;
            CString text;
            l.list->GetText(i, text);
            setting->SetUse(l.use);
            setting->SetName(text);
        }
}

void CLQReportPreferenceDlg::OnBnClickedButtonSave()
{
    // The order matters: the settings must hold the new names and flags before Write, and the old
    // files must go before it too, or the newly written ones would be deleted.
    UpdateDataFromControl();
    CLQReportPropertyManager& manager = LQF_GetReportPropertyManager();
    manager.DeleteAllPropertyFiles();
    manager.Write();
    m_bModified = 0;
}

void CLQReportPreferenceDlg::OnOK()
{
    // This changes the settings in memory only; the handler does not write the files.
    UpdateDataFromControl();
    EndDialog(IDOK);
}

void CLQReportPreferenceDlg::OnUpdateLeftButton(CCmdUI* ui) { ui->Enable(HasSelection(Hidden())); }

void CLQReportPreferenceDlg::OnUpdateRightButton(CCmdUI* ui)
{
    // Matches the check in OnBnClickedRight: with one showing entry the button is off, with two it
    // is on and one remains after the move.
    ui->Enable(HasSelection(Showing()) && Showing()->GetCount() >= 2);
}

void CLQReportPreferenceDlg::OnUpdateRenameButton(CCmdUI* ui) { ui->Enable(GetSelectedListBox() != nullptr); }

void CLQReportPreferenceDlg::OnUpdateDeleteButton(CCmdUI* ui)
{
    // Any hidden entry may be deleted, but a showing entry only while another one remains, as in
    // OnBnClickedButtonDelete.
    ui->Enable(HasSelection(Hidden()) || (HasSelection(Showing()) && Showing()->GetCount() > 1));
}

void CLQReportPreferenceDlg::OnUpdateSaveButton(CCmdUI* ui) { ui->Enable(m_bModified != 0); }
