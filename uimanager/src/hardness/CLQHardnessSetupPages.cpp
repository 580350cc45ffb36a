/*
 * Implements the dialog that picks a hardness tester and the setup pages that edit the active one.
 * A page takes the active device when it is constructed, fills its controls from that device's
 * configuration in Load, and writes them back in OnPreferenceApply. Most edits wait in the
 * controls until then, but the general page writes the test force and its unit at once and keeps a
 * snapshot to undo them. Configuration is shared with other code through the device's ConfigLock,
 * which Load and Apply take around their turret, stage and connection access. Lists store row
 * numbers, so row order and stored codes have to stay in step.
 */
#include <lquimanager/CLQHardnessSetupPages.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQHardnessConfigPreferenceDlg.h>
#include <lquimanager/CLQHardnessManagerUI.h>

#include "common/CLQUIManageState.h"
#include "HardnessUISupport.h"

#include <lqhardnessmanager/CLQHardnessBase.h>
#include <lqhardnessmanager/CLQHardnessManager.h>
#include <lqhardnessmanager/LQTestForceFunctions.h>

#include <lqbase/CLQSerial.h>

#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <mutex>

namespace {

// Indexed by lens slot. A larger LQLENS_COUNT without more names would leave null pointers at the
// end.
constexpr const char* kLensNames[LQLENS_COUNT] = {"LensA", "LensB", "LensC", "LensD"};
// Indent kinds of a Vickers/Knoop tester's lists, list index = kind.
constexpr UINT kIndentNames[] = {13222, 13223, 13224};
// Test force unit of each radio.
constexpr UINT kUnitRadios[] = {IDC_LQHARDNESS_KGF, IDC_LQHARDNESS_N, IDC_LQHARDNESS_GF, IDC_LQHARDNESS_MN};

// A non-null result also proves that the device is non-null, so callers check the turret once and
// then lock through m_pDevice.
CLQTurretConfig* Turret(CLQHardnessBase* device) { return device ? device->GetTurretConfig() : nullptr; }

void FillUnits(CComboBox* combo)
{
    if (!combo)
        return;
    combo->ResetContent();
    // Row 0 is LQCU_NM and the rows follow the enum without gaps. Callers convert with unit - 1
    // and row + 1, which relies on LQCU_NM being 1.
    for (int unit = LQCU_NM; unit <= LQCU_MILE; ++unit)
        combo->AddString(CLQCalibrationManagerUI::GetUnitName(static_cast<LQCalibrationUnit>(unit)));
}

// "%.1f" without trailing zeros and point, then " mm".
CString DiameterText(double value)
{
    CString text;
    text.Format("%.1f", value);
    // Zeros go first and the point second. 10.0 becomes "10.0", then "10.", then "10"; the point
    // stops the first trim, so the zero of the ten survives. 2.5 stays "2.5".
    text.TrimRight('0');
    text.TrimRight('.');
    return text + " mm";
}

void SetCheck(CDialog* dialog, UINT id, bool checked)
{
    if (auto* button = dynamic_cast<CButton*>(dialog->GetDlgItem(static_cast<int>(id))))
        button->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

// A missing control, or one that is not a button, counts as unchecked.
bool IsChecked(CDialog* dialog, UINT id)
{
    auto* button = dynamic_cast<CButton*>(dialog->GetDlgItem(static_cast<int>(id)));
    return button && button->GetCheck() == BST_CHECKED;
}

void SetInt(CDialog* dialog, UINT id, int value)
{
    CString text;
    text.Format("%d", value);
    LQF_HardnessSetText(dialog, id, text);
}

} // namespace

// ---- Selection ------------------------------------------------------------------------------------

CLQHardnessSelectionDlg::CLQHardnessSelectionDlg(const CString& text, CWnd* parent)
    : CLQDialog(IDD_LQHARDNESS_SELECT, parent), m_strText(text)
{
}

// The state object lives until the modal loop has ended, so the dialog's own handlers run under it
// too.
INT_PTR CLQHardnessSelectionDlg::DoModal()
{
    CLQUIManageState state;
    return CLQDialog::DoModal();
}

BOOL CLQHardnessSelectionDlg::OnInitDialog()
{
    CLQDialog::OnInitDialog();
    LQF_HardnessSetText(this, IDC_LQHARDNESS_SELECT_TEXT, UILoadString(IDS_LQHARDNESS_SELECT_INSTALLED));
    CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_SELECT_LIST);
    if (!combo)
        return TRUE;
    CLQHardnessManager& manager = LQF_GetHardnessManager();
    const CLQHardnessBase* active = manager.GetActiveDevice();
    // Row 0 is the fallback when there is no active device or its name is not in the list.
    int selected = 0;
    for (int i = 0; i < manager.GetDeviceCount(); ++i) {
        const CLQHardnessBase* device = manager.GetDevice(i);
        if (!device)
            continue;
        // The row comes from AddString and not from i, because null devices are skipped: with
        // device 1 null, device 2 lands in row 1 of an unsorted list.
        const int index = combo->AddString(device->GetName());
        if (active && device->GetName() == active->GetName() && selected == 0 && index >= 0)
            selected = index;
    }
    LQF_HardnessSelect(combo, selected);
    return TRUE;
}

void CLQHardnessSelectionDlg::OnOK()
{
    CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_SELECT_LIST);
    const int selected = LQF_HardnessSelection(combo);
    // The name stays empty when nothing is selected, and the caller then runs without a device. It
    // is copied into the member here because the list is gone once the dialog has closed.
    m_strName.Empty();
    if (selected >= 0)
        combo->GetLBText(selected, m_strName);
    EndDialog(IDOK);
}

// ---- What the pages share -----------------------------------------------------------------------

CLQHardnessPropertyPage::CLQHardnessPropertyPage(UINT templateId, CWnd* parent)
    : CLQPreferencePage(templateId, parent), m_pDevice(LQF_GetHardnessManager().GetActiveDevice())
{
}

BOOL CLQHardnessPropertyPage::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

// Load needs the controls, so it follows the base initialization. A derived page whose lists must
// be filled before Load has to do that before it calls this method.
BOOL CLQHardnessPropertyPage::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    Load();
    // Filling edit fields can raise EN_CHANGE, whose handlers mark the page as modified. Clearing
    // the flag after Load keeps a freshly opened page unmodified.
    SetModified(FALSE);
    return TRUE;
}

void CLQHardnessPropertyPage::OnPreferenceReset()
{
    // Reloading from the device discards what was typed but not applied. Without a window there
    // are no controls to refill.
    if (m_hWnd)
        Load();
    CLQPreferencePage::OnPreferenceReset();
}

// ---- General ----------------------------------------------------------------------------------------

CLQDeviceHardnessPropertyGeneralPage::CLQDeviceHardnessPropertyGeneralPage(CWnd* parent)
    : CLQHardnessPropertyPage(IDD_LQHARDNESS_GENERAL, parent)
{
    // The four lens lists are addressed by offset, so their control ids must be consecutive, in
    // slot order.
    for (UINT i = 0; i < LQLENS_COUNT; ++i)
        OnCommand(IDC_LQHARDNESS_LENS_FIRST + i, CBN_SELCHANGE, [this] { SetModified(TRUE); });
    OnCommand(IDC_LQHARDNESS_DEFAULT_LENS, CBN_SELCHANGE, [this] { SetModified(TRUE); });
    OnCommand(IDC_LQHARDNESS_DISTANCE_UNIT, CBN_SELCHANGE, [this] { SetModified(TRUE); });
    // The indenter lists and default buttons need handlers of their own because a choice can be
    // refused there.
    OnCommand(IDC_LQHARDNESS_INDENT_A, CBN_SELCHANGE, [this] { OnIndent(0); });
    OnCommand(IDC_LQHARDNESS_INDENT_B, CBN_SELCHANGE, [this] { OnIndent(1); });
    OnCommand(IDC_LQHARDNESS_DEFAULT_A, BN_CLICKED, [this] { OnDefault(0); });
    OnCommand(IDC_LQHARDNESS_DEFAULT_B, BN_CLICKED, [this] { OnDefault(1); });
    // The unit is captured by value; the loop variable no longer exists when the handler runs.
    for (int unit = 0; unit < 4; ++unit)
        OnCommand(kUnitRadios[unit], BN_CLICKED, [this, unit] { OnUnit(unit); });
    OnCommand(IDC_LQHARDNESS_TESTFORCE, CBN_SELCHANGE, [this] { OnTestForce(); });
    OnCommand(IDC_LQHARDNESS_LENS_EDIT, BN_CLICKED, [this] { OnLensEdit(); });
    OnCommand(IDC_LQHARDNESS_FORCE_EDIT, BN_CLICKED, [this] { OnForceEdit(); });
    OnCommand(IDC_LQHARDNESS_DIAMETER_EDIT, BN_CLICKED, [this] { OnDiameterEdit(); });
}

BOOL CLQDeviceHardnessPropertyGeneralPage::OnInitDialog()
{
    CLQHardnessPropertyPage::OnInitDialog();
    for (UINT group : {13313u, 13322u, 13328u, 13342u})
        SetResize(group, 0, 0, 1, 0);
    SetResize(IDC_LQHARDNESS_DEFAULT_A, 0, 0, 1, 0);
    SetResize(IDC_LQHARDNESS_DEFAULT_B, 0, 0, 1, 0);
    // Only a stand-alone dialog restores its window position. The section is set first because
    // GetSection supplies the name it is loaded under.
    if (!IsPage()) {
        SetSection(UILoadString(IDD_LQHARDNESS_GENERAL));
        CLQWindowPos(this).LoadWindowPos(GetSection());
    }
    return TRUE;
}

void CLQDeviceHardnessPropertyGeneralPage::Load()
{
    CLQTurretConfig* turret = Turret(m_pDevice);
    if (!turret)
        return;
    // Held until the end of the method. The Fill methods called below take no lock themselves and
    // rely on their caller for it.
    std::lock_guard lock(m_pDevice->ConfigLock());
    LQF_HardnessSetText(this, IDC_LQHARDNESS_NAME, m_pDevice->GetName());
    const CLQIndents* first = turret->GetIndent(LQINDENT_IA);
    // Has to be known before FillIndents, which uses it to decide what the two indenter lists
    // mean. A missing first indenter counts as not Brinell.
    m_bBrinell = first && first->GetIndentType() == LQINDENTTYPE_BRINELL;
    // Snapshot for OnPreferenceReset, since OnUnit and OnTestForce change the turret before Apply.
    m_nSavedUnit = turret->GetTestForceType();
    m_nSavedForce = turret->GetActiveTestForce();
    FillLenses();
    // The default objective among the fitted slots.
    if (CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_DEFAULT_LENS)) {
        combo->ResetContent();
        for (int slot = 0; slot < LQLENS_COUNT; ++slot) {
            const CLQLens* lens = turret->GetLens(static_cast<LQLensType>(slot));
            if (!lens || !lens->GetAvail())
                continue;
            const int index = combo->AddString(kLensNames[slot]);
            // Unavailable slots are left out, so row and slot can differ. With slots 0 and 2
            // fitted, row 1 carries slot 2 as item data, and Apply reads the slot from there.
            combo->SetItemData(index, static_cast<DWORD_PTR>(slot));
            // If the default slot is not fitted, no row is selected and Apply leaves the stored
            // default alone.
            if (slot == m_pDevice->GetDefaultObjectLens())
                combo->SetCurSel(index);
        }
    }
    FillIndents();
    for (int unit = 0; unit < 4; ++unit)
        SetCheck(this, kUnitRadios[unit], unit == turret->GetTestForceType());
    FillTestForces();
    CComboBox* distance = LQF_HardnessCombo(this, IDC_LQHARDNESS_DISTANCE_UNIT);
    FillUnits(distance);
    // Units start at 1 and rows at 0; Apply adds the 1 again.
    LQF_HardnessSelect(distance, static_cast<int>(m_pDevice->GetDistanceDisplayUnit()) - 1);
}

// Rebuilds the scale lists from the turret. The caller must hold the configuration lock, as Load
// and OnLensEdit do.
void CLQDeviceHardnessPropertyGeneralPage::FillLenses()
{
    CLQTurretConfig* turret = Turret(m_pDevice);
    if (!turret)
        return;
    const CLQLens* slotA = turret->GetLens(LQLENS_OA);
    // The number of scales is taken from the first slot and used for all lists; without that slot
    // they stay empty.
    const int count = slotA ? slotA->GetCount() : 0;
    for (int slot = 0; slot < LQLENS_COUNT; ++slot) {
        CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_LENS_FIRST + static_cast<UINT>(slot));
        const CLQLens* lens = turret->GetLens(static_cast<LQLensType>(slot));
        if (!combo || !lens)
            continue;
        combo->ResetContent();
        for (int i = 0; i < count; ++i)
            combo->AddString(lens->GetLensScale(i));
        LQF_HardnessSelect(combo, lens->GetActiveLensSclae());
        // A lens that is not available still shows its scale, but the list cannot be changed.
        EnableWindow(*combo, lens->GetAvail() != 0);
    }
}

// Fills the same two lists with different content. For Brinell the first holds the ball and the
// second the diameter; otherwise each holds the indenter kind of one slot. The Brinell branch also
// writes to the turret, so the caller must hold the configuration lock.
void CLQDeviceHardnessPropertyGeneralPage::FillIndents()
{
    CLQTurretConfig* turret = Turret(m_pDevice);
    if (!turret)
        return;
    CComboBox* listA = LQF_HardnessCombo(this, IDC_LQHARDNESS_INDENT_A);
    CComboBox* listB = LQF_HardnessCombo(this, IDC_LQHARDNESS_INDENT_B);
    if (!listA || !listB)
        return;
    listA->ResetContent();
    listB->ResetContent();
    // Choosing a default slot makes sense only with two indenters, editing diameters only for
    // Brinell.
    LQF_HardnessShow(this, IDC_LQHARDNESS_DEFAULT_A, !m_bBrinell);
    LQF_HardnessShow(this, IDC_LQHARDNESS_DEFAULT_B, !m_bBrinell);
    LQF_HardnessShow(this, IDC_LQHARDNESS_DIAMETER_EDIT, m_bBrinell);
    if (m_bBrinell) {
        LQF_HardnessSetText(this, IDC_LQHARDNESS_INDENT_LABEL, UILoadString(13226));
        listA->AddString(UILoadString(13227));
        listA->AddString(UILoadString(13228));
        LQF_HardnessSelect(listA, turret->GetActiveBrinellBall());
        // A Brinell tester works with the first indenter slot, so both the page and the turret are
        // set to it.
        m_nActiveSlot = LQINDENT_IA;
        turret->SetActiveIndent(LQINDENT_IA);
        for (int i = 0; i < turret->GetBrinellDiameterCount(); ++i)
            listB->AddString(DiameterText(turret->GetDiameterValue(i)));
        const int active = turret->GetActiveDiameter();
        LQF_HardnessSelect(listB, active);
        // Only an index inside the diameter table is set. With three diameters, 0 to 2 pass, while
        // -1 or 3 leaves the turret as it is.
        if (active >= 0 && active < turret->GetBrinellDiameterCount())
            turret->SetActiveBrienllDiameter(active);
        return;
    }
    LQF_HardnessSetText(this, IDC_LQHARDNESS_INDENT_B_LABEL, UILoadString(13229));
    for (UINT name : kIndentNames) {
        listA->AddString(UILoadString(name));
        listB->AddString(UILoadString(name));
    }
    for (int slot = 0; slot < LQINDENT_COUNT; ++slot) {
        const CLQIndents* indent = turret->GetIndent(static_cast<LQIndent>(slot));
        // The row number is the indenter type itself, with row 0 standing for none. Apply casts
        // the row straight back, so the order of the names must follow the enum.
        LQF_HardnessSelect(slot == 0 ? listA : listB,
                           indent ? static_cast<int>(indent->GetIndentType()) : -1);
        // Read back from the list, so OnIndent can return to the row that was really shown.
        m_prevIndent[static_cast<size_t>(slot)] = LQF_HardnessSelection(slot == 0 ? listA : listB);
    }
    // Every value other than the second slot counts as the first, which keeps m_nActiveSlot at 0
    // or 1.
    m_nActiveSlot = turret->GetActiveIndent() == LQINDENT_IB ? 1 : 0;
    ShowDefault();
}

// Redraws both buttons from m_nActiveSlot. Called after an accepted choice to show it, and after a
// refused one to put the old mark back.
void CLQDeviceHardnessPropertyGeneralPage::ShowDefault()
{
    SetCheck(this, IDC_LQHARDNESS_DEFAULT_A, m_nActiveSlot == 0);
    SetCheck(this, IDC_LQHARDNESS_DEFAULT_B, m_nActiveSlot == 1);
}

// Formats each force in the turret's current unit. The selection is an index and not a text, so
// the same force stays selected when the unit changes. The caller must hold the configuration
// lock.
void CLQDeviceHardnessPropertyGeneralPage::FillTestForces()
{
    CLQTurretConfig* turret = Turret(m_pDevice);
    CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_TESTFORCE);
    if (!turret || !combo)
        return;
    combo->ResetContent();
    for (int i = 0; i < turret->GetTestForceCount(); ++i)
        combo->AddString(
            GetTestForceConvertValueString(turret->GetTestForceValue(i), turret->GetTestForceType(), -1));
    LQF_HardnessSelect(combo, turret->GetActiveTestForce());
}

void CLQDeviceHardnessPropertyGeneralPage::OnIndent(int slot)
{
    SetModified(TRUE);
    // For Brinell the lists hold balls and diameters, where row 0 is an ordinary choice, so the
    // check below must not run.
    if (m_bBrinell)
        return;
    CComboBox* combo = LQF_HardnessCombo(this, slot == 0 ? IDC_LQHARDNESS_INDENT_A : IDC_LQHARDNESS_INDENT_B);
    const int selected = LQF_HardnessSelection(combo);
    // If slot 0 is active and shows row 1, picking row 0 puts row 1 back. The slot that is not
    // active may be set to row 0.
    if (slot == m_nActiveSlot && selected == 0) {
        // The indenter in use cannot become "NONE".
        LQF_HardnessSelect(combo, m_prevIndent[static_cast<size_t>(slot)]);
        LQF_HardnessBox(IDS_LQHARDNESS_SELECT_INDENT);
        return;
    }
    // Reached only for accepted choices, so a refusal always goes back to the last one.
    m_prevIndent[static_cast<size_t>(slot)] = selected;
}

void CLQDeviceHardnessPropertyGeneralPage::OnDefault(int slot)
{
    SetModified(TRUE);
    const int shown = LQF_HardnessSelection(
        LQF_HardnessCombo(this, slot == 0 ? IDC_LQHARDNESS_INDENT_A : IDC_LQHARDNESS_INDENT_B));
    // An empty slot cannot become the default. m_nActiveSlot is still unchanged here, so
    // ShowDefault restores the earlier mark before the message appears.
    if (shown == 0) {
        ShowDefault();
        LQF_HardnessBox(IDS_LQHARDNESS_SELECT_INDENT);
        return;
    }
    m_nActiveSlot = slot;
    ShowDefault();
}

void CLQDeviceHardnessPropertyGeneralPage::OnUnit(int unit)
{
    SetModified(TRUE);
    CLQTurretConfig* turret = Turret(m_pDevice);
    if (!turret)
        return;
    std::lock_guard lock(m_pDevice->ConfigLock());
    // Written to the turret at once because FillTestForces reads the unit from there.
    // OnPreferenceReset undoes it from the snapshot.
    turret->SetTestForceType(static_cast<LQTestForceType>(unit));
    for (int each = 0; each < 4; ++each)
        SetCheck(this, kUnitRadios[each], each == unit);
    FillTestForces();
}

void CLQDeviceHardnessPropertyGeneralPage::OnTestForce()
{
    SetModified(TRUE);
    CLQTurretConfig* turret = Turret(m_pDevice);
    const int selected = LQF_HardnessSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_TESTFORCE));
    if (!turret || selected < 0)
        return;
    std::lock_guard lock(m_pDevice->ConfigLock());
    // Also written at once: a later change of unit rebuilds the list and selects the turret's
    // active force, so a choice kept only in the list would be lost.
    turret->SetActiveTestForce(selected);
}

void CLQDeviceHardnessPropertyGeneralPage::OnLensEdit()
{
    CLQHardnessConfigPreferenceDlg dialog(CLQHardnessConfigPreferenceDlg::LensScales, this);
    if (dialog.DoModal() == IDOK) {
        // The lock is taken after the dialog has closed. Holding it during DoModal would block
        // other users of the configuration for as long as the dialog is open.
        std::lock_guard lock(m_pDevice->ConfigLock());
        FillLenses();
        SetModified(TRUE);
    }
}

void CLQDeviceHardnessPropertyGeneralPage::OnForceEdit()
{
    CLQHardnessConfigPreferenceDlg dialog(CLQHardnessConfigPreferenceDlg::TestForces, this);
    if (dialog.DoModal() == IDOK) {
        std::lock_guard lock(m_pDevice->ConfigLock());
        // The edited table can have another length, so the list is rebuilt and the turret's active
        // force selected again.
        FillTestForces();
        SetModified(TRUE);
    }
}

void CLQDeviceHardnessPropertyGeneralPage::OnDiameterEdit()
{
    CLQHardnessConfigPreferenceDlgBrinellEdit dialog(0, this);
    if (dialog.DoModal() == IDOK) {
        std::lock_guard lock(m_pDevice->ConfigLock());
        // Refills both lists, since the diameters are part of FillIndents; its range check covers
        // a table that has become shorter.
        FillIndents();
        SetModified(TRUE);
    }
}

// SendMessage waits for the receiver, so the calls in Apply stand outside the locked blocks. A
// receiver that reads the configuration then does not run under this page's lock.
void CLQDeviceHardnessPropertyGeneralPage::Send(UINT message, WPARAM wParam)
{
    if (CWnd* receiver = GetMessageWnd())
        receiver->SendMessage(message, wParam, 0);
}

// Writes the page in groups: lenses, default lens and distance unit, indenters, then test force.
// Each message follows the data it announces, so the receiver finds the new values. A list without
// a selection leaves its stored value unchanged.
void CLQDeviceHardnessPropertyGeneralPage::OnPreferenceApply()
{
    CLQTurretConfig* turret = Turret(m_pDevice);
    if (!turret) {
        // Without a turret there is nothing to store, but the base class still gets its Apply.
        CLQPreferencePage::OnPreferenceApply();
        return;
    }
    {
        std::lock_guard lock(m_pDevice->ConfigLock());
        for (int slot = 0; slot < LQLENS_COUNT; ++slot) {
            const int selected = LQF_HardnessSelection(
                LQF_HardnessCombo(this, IDC_LQHARDNESS_LENS_FIRST + static_cast<UINT>(slot)));
            if (CLQLens* lens = turret->GetLens(static_cast<LQLensType>(slot)); lens && selected >= 0)
                lens->SetActiveLensSclae(selected);
        }
    }
    Send(LQMSG_HARDNESS_UI_LENS, 0);
    CComboBox* defaultLens = LQF_HardnessCombo(this, IDC_LQHARDNESS_DEFAULT_LENS);
    if (const int selected = LQF_HardnessSelection(defaultLens); selected >= 0)
        m_pDevice->SetDefaultObjectLens(static_cast<LQTurretPos>(defaultLens->GetItemData(selected)));
    if (const int unit = LQF_HardnessSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_DISTANCE_UNIT));
        unit >= 0)
        m_pDevice->SetDistanceDisplayUnit(static_cast<LQCalibrationUnit>(unit + 1));
    // Both rows are read once here; their meaning depends on the branch below.
    const int first = LQF_HardnessSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_INDENT_A));
    const int second = LQF_HardnessSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_INDENT_B));
    if (m_bBrinell) {
        {
            std::lock_guard lock(m_pDevice->ConfigLock());
            if (first >= 0)
                turret->SetActiveBrinellBall(first);
            if (second >= 0)
                turret->SetActiveBrienllDiameter(second);
        }
        Send(LQMSG_HARDNESS_UI_BRINELL, 0);
    } else {
        LQIndentType active = LQINDENTTYPE_NONE;
        {
            std::lock_guard lock(m_pDevice->ConfigLock());
            for (int slot = 0; slot < LQINDENT_COUNT; ++slot) {
                const int selected = slot == 0 ? first : second;
                if (CLQIndents* indent = turret->GetIndent(static_cast<LQIndent>(slot));
                    indent && selected >= 0)
                    indent->SetIndentType(static_cast<LQIndentType>(selected));
            }
            // Set after the types, so the type read next and sent with the message is the newly
            // stored one.
            turret->SetActiveIndent(static_cast<LQIndent>(m_nActiveSlot));
            if (const CLQIndents* indent = turret->GetIndent(static_cast<LQIndent>(m_nActiveSlot)))
                active = indent->GetIndentType();
        }
        Send(LQMSG_HARDNESS_UI_INDENT, static_cast<WPARAM>(active));
    }
    {
        std::lock_guard lock(m_pDevice->ConfigLock());
        // If no button is checked, the unit in the turret stays.
        for (int unit = 0; unit < 4; ++unit)
            if (IsChecked(this, kUnitRadios[unit]))
                turret->SetTestForceType(static_cast<LQTestForceType>(unit));
        if (const int force = LQF_HardnessSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_TESTFORCE));
            force >= 0)
            turret->SetActiveTestForce(force);
        // The applied values become the new snapshot, so a later reset returns to them and not to
        // those from when the page was opened.
        m_nSavedUnit = turret->GetTestForceType();
        m_nSavedForce = turret->GetActiveTestForce();
    }
    Send(LQMSG_HARDNESS_UI_TESTFORCE, 0);
    CLQPreferencePage::OnPreferenceApply();
}

void CLQDeviceHardnessPropertyGeneralPage::OnPreferenceReset()
{
    // The unit and the force were changed at once; the rest waited for Apply.
    if (CLQTurretConfig* turret = Turret(m_pDevice)) {
        // The restore comes before the base call, because that runs Load, which would otherwise
        // show the discarded values and take them as the new snapshot. The lock ends with this
        // block; Load takes it again.
        std::lock_guard lock(m_pDevice->ConfigLock());
        turret->SetTestForceType(static_cast<LQTestForceType>(m_nSavedUnit));
        turret->SetActiveTestForce(m_nSavedForce);
    }
    CLQHardnessPropertyPage::OnPreferenceReset();
}

// ---- Stage ------------------------------------------------------------------------------------------

CLQHardnessProperStagePage::CLQHardnessProperStagePage(CWnd* parent)
    : CLQHardnessPropertyPage(IDD_LQHARDNESS_STAGE, parent)
{
    OnCommand(IDC_LQHARDNESS_INPUT_UNIT, CBN_SELCHANGE, [this] { OnInput(); });
    OnCommand(IDC_LQHARDNESS_OUTPUT_UNIT, CBN_SELCHANGE, [this] { SetModified(TRUE); });
    OnCommand(IDC_LQHARDNESS_AUTO, BN_CLICKED, [this] { OnAuto(); });
    OnCommand(IDC_LQHARDNESS_SAME, BN_CLICKED, [this] { OnSame(); });
    OnCommand(IDC_LQHARDNESS_DECIMALS, EN_CHANGE, [this] { SetModified(TRUE); });
}

void CLQHardnessProperStagePage::Load()
{
    CComboBox* input = LQF_HardnessCombo(this, IDC_LQHARDNESS_INPUT_UNIT);
    CComboBox* output = LQF_HardnessCombo(this, IDC_LQHARDNESS_OUTPUT_UNIT);
    // The units are filled in before the configuration is checked, so the lists have content even
    // without a stage configuration.
    FillUnits(input);
    FillUnits(output);
    CLQHardnessStageConfig* stage = m_pDevice ? m_pDevice->GetStageConfig() : nullptr;
    if (!stage || !input || !output)
        return;
    std::lock_guard lock(m_pDevice->ConfigLock());
    LQF_HardnessSelect(input, static_cast<int>(stage->GetInputFormat()) - 1);
    LQF_HardnessSelect(output, static_cast<int>(stage->GetOutputFormat()) - 1);
    // Apply compares with this row to decide whether the receiver must hear of a new output unit.
    m_nLoadedOutput = LQF_HardnessSelection(output);
    SetCheck(this, IDC_LQHARDNESS_AUTO, stage->GetInputFormatAuto() != 0);
    SetCheck(this, IDC_LQHARDNESS_SAME, stage->GetOutputFormatSame() != 0);
    // A unit that is detected automatically, or that follows the input, cannot be picked by hand.
    EnableWindow(*input, stage->GetInputFormatAuto() == 0);
    EnableWindow(*output, stage->GetOutputFormatSame() == 0);
    SetInt(this, IDC_LQHARDNESS_DECIMALS, stage->GetOutputDecimalSize());
    const CLQTurretConfig* turret = m_pDevice->GetTurretConfig();
    const CLQIndents* first = turret ? const_cast<CLQTurretConfig*>(turret)->GetIndent(LQINDENT_IA) : nullptr;
    // Runs after the lines above, so it overrides their enabling: for Brinell the unit controls
    // stay locked and only the decimals can be edited.
    if (first && first->GetIndentType() == LQINDENTTYPE_BRINELL)
        for (UINT id : {IDC_LQHARDNESS_INPUT_UNIT, IDC_LQHARDNESS_OUTPUT_UNIT, IDC_LQHARDNESS_AUTO,
                        IDC_LQHARDNESS_SAME})
            LQF_HardnessEnable(this, id, false);
}

void CLQHardnessProperStagePage::OnInput()
{
    SetModified(TRUE);
    // While the output is tied to the input, its list copies the input row. Both lists have the
    // same units in the same order, so the row number can be used directly.
    if (IsChecked(this, IDC_LQHARDNESS_SAME))
        LQF_HardnessSelect(LQF_HardnessCombo(this, IDC_LQHARDNESS_OUTPUT_UNIT),
                           LQF_HardnessSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_INPUT_UNIT)));
}

// Switching detection on asks the device for its unit and locks the input list only if the answer
// is usable. Switching it off just unlocks the list.
void CLQHardnessProperStagePage::OnAuto()
{
    SetModified(TRUE);
    CComboBox* input = LQF_HardnessCombo(this, IDC_LQHARDNESS_INPUT_UNIT);
    if (!IsChecked(this, IDC_LQHARDNESS_AUTO)) {
        if (input)
            EnableWindow(*input, TRUE);
        return;
    }
    // Zero lies below the first unit, so a command that succeeds without filling in the unit is
    // rejected by the range check.
    int unit = 0;
    const LQStatus status = m_pDevice
                                ? m_pDevice->Command(LQHCMD_GET_UNIT, 0, reinterpret_cast<LPARAM>(&unit))
                                : LQHARDNESS_NO_REPLY;
    // Only a unit of the list counts as an answer.
    if (status != LQHARDNESS_NO_REPLY && unit >= LQCU_NM && unit <= LQCU_MILE) {
        LQF_HardnessSelect(input, unit - 1);
        if (input)
            EnableWindow(*input, FALSE);
        // Selecting a row from code raises no CBN_SELCHANGE, so the output list has to be updated
        // by a direct call.
        OnInput();
    } else {
        // Without a usable answer the check mark is taken back, so the page does not claim a
        // detection that failed.
        SetCheck(this, IDC_LQHARDNESS_AUTO, false);
    }
}

void CLQHardnessProperStagePage::OnSame()
{
    SetModified(TRUE);
    CComboBox* output = LQF_HardnessCombo(this, IDC_LQHARDNESS_OUTPUT_UNIT);
    const bool same = IsChecked(this, IDC_LQHARDNESS_SAME);
    // The input row is copied at once; later changes arrive through OnInput. Unchecking leaves the
    // copied unit selected and only unlocks the list.
    if (same)
        LQF_HardnessSelect(output, LQF_HardnessSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_INPUT_UNIT)));
    if (output)
        EnableWindow(*output, !same);
}

void CLQHardnessProperStagePage::OnPreferenceApply()
{
    CLQHardnessStageConfig* stage = m_pDevice ? m_pDevice->GetStageConfig() : nullptr;
    if (stage) {
        bool outputChanged = false;
        {
            std::lock_guard lock(m_pDevice->ConfigLock());
            const int input = LQF_HardnessSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_INPUT_UNIT));
            const int output = LQF_HardnessSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_OUTPUT_UNIT));
            if (input >= 0)
                stage->SetInputFormat(static_cast<LQCalibrationUnit>(input + 1));
            if (output >= 0)
                stage->SetOutputFormat(static_cast<LQCalibrationUnit>(output + 1));
            stage->SetInputFormatAuto(IsChecked(this, IDC_LQHARDNESS_AUTO) ? 1 : 0);
            stage->SetOutputFormatSame(IsChecked(this, IDC_LQHARDNESS_SAME) ? 1 : 0);
            // Both sides are rows. If nothing was selected at load time and nothing is now, -1
            // equals -1 and no message is sent.
            outputChanged = output != m_nLoadedOutput;
            // Moving the baseline keeps a second Apply without changes from sending the message
            // again.
            m_nLoadedOutput = output;
            int decimals = 0;
            // Text that gives no number leaves the stored count, and an unchanged count is not set
            // again.
            if (LQF_HardnessInt(this, IDC_LQHARDNESS_DECIMALS, decimals) &&
                decimals != stage->GetOutputDecimalSize())
                stage->SetOutputDecimalSize(decimals);
        }
        // Sent after the lock has been released, and only for a changed output unit; other changes
        // on this page send nothing.
        if (outputChanged)
            if (CWnd* receiver = GetMessageWnd())
                receiver->SendMessage(LQMSG_HARDNESS_UI_OUTPUT_UNIT, 1, 0);
    }
    CLQPreferencePage::OnPreferenceApply();
}

// ---- Decimal points of a Brinell tester -------------------------------------------------------------

CLQHardnessProperHBDecimalPage::CLQHardnessProperHBDecimalPage(CWnd* parent)
    : CLQHardnessPropertyPage(IDD_LQHARDNESS_DECIMAL, parent)
{
    for (UINT id : {IDC_LQHARDNESS_DEC_POSITION, IDC_LQHARDNESS_DEC_LOAD, IDC_LQHARDNESS_DEC_HARDNESS,
                    IDC_LQHARDNESS_DEC_CONVERT})
        OnCommand(id, EN_CHANGE, [this] { SetModified(TRUE); });
}

void CLQHardnessProperHBDecimalPage::Load()
{
    CLQHardnessStageConfig* stage = m_pDevice ? m_pDevice->GetStageConfig() : nullptr;
    if (!stage)
        return;
    std::lock_guard lock(m_pDevice->ConfigLock());
    SetInt(this, IDC_LQHARDNESS_DEC_POSITION, stage->GetOutputDecimalSize());
    SetInt(this, IDC_LQHARDNESS_DEC_LOAD, stage->GetOutputDecimalSizeLoad());
    SetInt(this, IDC_LQHARDNESS_DEC_HARDNESS, stage->GetOutputDecimalSizeHardnessValue());
    SetInt(this, IDC_LQHARDNESS_DEC_CONVERT, stage->GetOutputDecimalSizeConvertValue());
}

void CLQHardnessProperHBDecimalPage::OnPreferenceApply()
{
    if (CLQHardnessStageConfig* stage = m_pDevice ? m_pDevice->GetStageConfig() : nullptr) {
        std::lock_guard lock(m_pDevice->ConfigLock());
        // Shared by the four fields. Each use follows a successful read in the same condition, so
        // a number from the field before is not stored by mistake.
        int value = 0;
        if (LQF_HardnessInt(this, IDC_LQHARDNESS_DEC_POSITION, value) &&
            value != stage->GetOutputDecimalSize())
            stage->SetOutputDecimalSize(value);
        if (LQF_HardnessInt(this, IDC_LQHARDNESS_DEC_LOAD, value) &&
            value != stage->GetOutputDecimalSizeLoad())
            stage->SetOutputDecimalSizeLoad(value);
        if (LQF_HardnessInt(this, IDC_LQHARDNESS_DEC_HARDNESS, value) &&
            value != stage->GetOutputDecimalSizeHardnessValue())
            stage->SetOutputDecimalSizeHardnessValue(value);
        if (LQF_HardnessInt(this, IDC_LQHARDNESS_DEC_CONVERT, value) &&
            value != stage->GetOutputDecimalSizeConvertValue())
            stage->SetOutputDecimalSizeConvertValue(value);
    }
    CLQPreferencePage::OnPreferenceApply();
}

// ---- Port -------------------------------------------------------------------------------------------

namespace {

// These numbers are both the list texts and the stored values, so a rate added here appears in the
// list and is saved without further code.
constexpr int kBauds[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                          19200, 38400, 56000, 57600, 115200, 128000, 256000};
constexpr int kDataBits[] = {5, 6, 7, 8};
// List order "Even", "Odd", "None", "Mark", "Space" and the stored codes.
constexpr UINT kParityNames[] = {13206, 13207, 13208, 13209, 13210};
// Parallel to the names above: row 0, "Even", stores 2 and row 2, "None", stores 0. These are the
// Windows parity codes. Reordering one array means reordering the other.
constexpr int kParityCodes[] = {2, 1, 0, 3, 4};
// Here the row is the stored code: row 1, "1.5", stores 1, as Windows numbers its stop bits.
constexpr const char* kStopBitNames[] = {"1", "1.5", "2"};
constexpr UINT kFlowNames[] = {13211, 13212, 13213};
// Parallel to kFlowNames, in descending order: row 0 stores 2 and row 2 stores 0.
constexpr int kFlowCodes[] = {2, 1, 0};

// Turns a stored code into its list row, or -1 if unknown. Code 0 in kParityCodes gives row 2. The
// wide parameter holds each DWORD unchanged, so a huge stored value cannot turn negative.
template <std::size_t N> int IndexOf(const int (&codes)[N], long long code)
{
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == code)
            return static_cast<int>(i);
    return -1;
}

// The reverse of IndexOf: row 6 of kBauds stores 9600. With no selection, or a row beyond the
// table, the stored value is kept, so an unknown code loaded as -1 is not overwritten.
template <std::size_t N> void StoreSelection(CComboBox* combo, const int (&codes)[N], DWORD& stored)
{
    const int selected = LQF_HardnessSelection(combo);
    if (selected >= 0 && selected < static_cast<int>(N))
        stored = static_cast<DWORD>(codes[selected]);
}

} // namespace

CLQDevicePropertyPortPage::CLQDevicePropertyPortPage(CWnd* parent)
    : CLQHardnessPropertyPage(IDD_LQHARDNESS_PORT, parent)
{
    OnCommand(IDC_LQHARDNESS_SCAN, BN_CLICKED, [this] {
        // Scanning replaces the list and its selection, so the page counts as modified even if the
        // same ports are found.
        Scan();
        SetModified(TRUE);
    });
    for (UINT id : {IDC_LQHARDNESS_PORT_LIST, IDC_LQHARDNESS_BAUD, IDC_LQHARDNESS_DATA_BITS,
                    IDC_LQHARDNESS_PARITY, IDC_LQHARDNESS_STOP_BITS, IDC_LQHARDNESS_FLOW})
        OnCommand(id, CBN_SELCHANGE, [this] { SetModified(TRUE); });
    for (UINT id : {IDC_LQHARDNESS_SCAN_INTERVAL, IDC_LQHARDNESS_SEND_DELAY})
        OnCommand(id, EN_CHANGE, [this] { SetModified(TRUE); });
}

void CLQDevicePropertyPortPage::Scan()
{
    CComboBox* ports = LQF_HardnessCombo(this, IDC_LQHARDNESS_PORT_LIST);
    if (!ports)
        return;
    ports->ResetContent();
    // Only COM1 to COM15 are tried. Ports in use are listed too, since the device's own connection
    // may be the one holding its port.
    for (int n = 1; n <= 15; ++n) {
        CString name;
        name.Format("COM%d", n);
        const CLQSerial::EPort state = CLQSerial::CheckPort(name);
        if (state == CLQSerial::EPortAvailable || state == CLQSerial::EPortInUse)
            ports->AddString(name);
    }
    // Selects the first port found. When the page opens, Load then replaces this with the stored
    // port.
    LQF_HardnessSelect(ports, 0);
}

BOOL CLQDevicePropertyPortPage::OnInitDialog()
{
    // The lists are filled before the base shows the stored values.
    if (CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_BAUD))
        for (int baud : kBauds) {
            CString text;
            text.Format("%d", baud);
            combo->AddString(text);
        }
    if (CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_DATA_BITS))
        for (int bits : kDataBits) {
            CString text;
            text.Format("%d", bits);
            combo->AddString(text);
        }
    if (CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_PARITY))
        for (UINT name : kParityNames)
            combo->AddString(UILoadString(name));
    if (CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_STOP_BITS))
        for (const char* name : kStopBitNames)
            combo->AddString(name);
    if (CComboBox* combo = LQF_HardnessCombo(this, IDC_LQHARDNESS_FLOW))
        for (UINT name : kFlowNames)
            combo->AddString(UILoadString(name));
    // The ports must be listed before the base call, because Load looks for the stored name among
    // them.
    Scan();
    return CLQHardnessPropertyPage::OnInitDialog();
}

void CLQDevicePropertyPortPage::Load()
{
    if (!m_pDevice)
        return;
    std::lock_guard lock(m_pDevice->ConfigLock());
    const CLQHardnessConnect& connect = m_pDevice->GetConnectInfo();
    if (CComboBox* ports = LQF_HardnessCombo(this, IDC_LQHARDNESS_PORT_LIST)) {
        // A stored port that is not in the list leaves the first row selected.
        int found = 0;
        for (int i = 0; i < ports->GetCount(); ++i) {
            CString text;
            ports->GetLBText(i, text);
            if (text == connect.m_strCOMPort)
                found = i;
        }
        LQF_HardnessSelect(ports, found);
    }
    LQF_HardnessSelect(LQF_HardnessCombo(this, IDC_LQHARDNESS_BAUD), IndexOf(kBauds, connect.m_dwBPS));
    LQF_HardnessSelect(LQF_HardnessCombo(this, IDC_LQHARDNESS_DATA_BITS),
                       IndexOf(kDataBits, connect.m_dwDataBits));
    LQF_HardnessSelect(LQF_HardnessCombo(this, IDC_LQHARDNESS_PARITY),
                       IndexOf(kParityCodes, connect.m_dwParity));
    // The range is checked before the cast because the stored value is unsigned; anything above 2
    // selects no row.
    LQF_HardnessSelect(LQF_HardnessCombo(this, IDC_LQHARDNESS_STOP_BITS),
                       connect.m_dwStopBits <= 2 ? static_cast<int>(connect.m_dwStopBits) : -1);
    LQF_HardnessSelect(LQF_HardnessCombo(this, IDC_LQHARDNESS_FLOW),
                       IndexOf(kFlowCodes, connect.m_dwFlowCtrl));
    SetInt(this, IDC_LQHARDNESS_SCAN_INTERVAL, connect.m_nScanInterval);
    SetInt(this, IDC_LQHARDNESS_SEND_DELAY, connect.m_nSendDelay);
}

void CLQDevicePropertyPortPage::OnPreferenceApply()
{
    if (m_pDevice) {
        std::lock_guard lock(m_pDevice->ConfigLock());
        // A reference, so the assignments below change the device's own settings. ShowSetupDlg
        // afterwards releases and initializes the device, which starts it with them.
        CLQHardnessConnect& connect = m_pDevice->GetConnectInfo();
        CComboBox* ports = LQF_HardnessCombo(this, IDC_LQHARDNESS_PORT_LIST);
        // With no port listed the stored name stays.
        if (const int selected = LQF_HardnessSelection(ports); selected >= 0)
            ports->GetLBText(selected, connect.m_strCOMPort);
        StoreSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_BAUD), kBauds, connect.m_dwBPS);
        StoreSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_DATA_BITS), kDataBits, connect.m_dwDataBits);
        StoreSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_PARITY), kParityCodes, connect.m_dwParity);
        // Row and code are the same here; the table exists so that StoreSelection can apply its
        // bounds check.
        static constexpr int kStopCodes[] = {0, 1, 2};
        StoreSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_STOP_BITS), kStopCodes, connect.m_dwStopBits);
        StoreSelection(LQF_HardnessCombo(this, IDC_LQHARDNESS_FLOW), kFlowCodes, connect.m_dwFlowCtrl);
        int value = 0;
        // A field that does not give a number keeps the stored interval; the delay below follows
        // the same rule.
        if (LQF_HardnessInt(this, IDC_LQHARDNESS_SCAN_INTERVAL, value))
            connect.m_nScanInterval = value;
        if (LQF_HardnessInt(this, IDC_LQHARDNESS_SEND_DELAY, value))
            connect.m_nSendDelay = value;
    }
    CLQPreferencePage::OnPreferenceApply();
}
