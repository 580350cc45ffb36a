/*
 * Edits one of three value lists of the active hardness device: test forces, lens scales or
 * Brinell diameters, chosen by the mode. OnInitDialog copies the list from the device into
 * m_entries, the buttons change only that copy, and Refill redraws the list box from it after each
 * change. OnOK writes the whole copy back, so any other way of closing leaves the device as it
 * was. Reading and writing both hold the device's configuration lock.
 */
#include <lquimanager/CLQHardnessConfigPreferenceDlg.h>

#include "common/CLQUIManageState.h"
#include "HardnessUISupport.h"

#include <lqhardnessmanager/CLQHardnessBase.h>
#include <lqhardnessmanager/CLQHardnessManager.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/MessageBeep.h>
#include <mfcwnd/WindowFunctions.h>

#include <QString>

#include <cmath>
#include <mutex>

namespace {

// Caption (and group), notice and label of each kind.
struct Texts
{
    UINT caption, notice, label;
};
// Indexed directly by m_nMode, so the rows must keep the order of the mode values.
constexpr Texts kTexts[] = {{13231, 13233, 13235}, {13230, 13232, 13234}, {13238, 13240, 13241}};
constexpr UINT kBrinellGroup = 13239;

// Shown values stay in the int range (the list shows whole numbers).
constexpr double kLargest = 1e9;

} // namespace

CLQHardnessConfigPreferenceDlg::CLQHardnessConfigPreferenceDlg(int mode, CWnd* parent)
    : CLQDialog(IDD_LQHARDNESS_CONFIG, parent), m_nMode(mode == LensScales ? LensScales : TestForces)
{
    // Together with the initialiser this maps any unknown mode to TestForces, which keeps the
    // index into kTexts valid.
    if (mode == BrinellDiameters)
        m_nMode = BrinellDiameters;
    OnCommand(IDC_LQHARDNESS_CONFIG_ADD, BN_CLICKED, [this] { OnAdd(); });
    OnCommand(IDC_LQHARDNESS_CONFIG_DELETE, BN_CLICKED, [this] { OnDelete(); });
    OnCommand(IDC_LQHARDNESS_CONFIG_UP, BN_CLICKED, [this] { OnMove(-1); });
    OnCommand(IDC_LQHARDNESS_CONFIG_DOWN, BN_CLICKED, [this] { OnMove(1); });
    OnCommand(IDC_LQHARDNESS_CONFIG_LIST, LBN_SELCHANGE, [this] { UpdateButtons(); });
}

// The unnamed number is ignored; this variant always edits Brinell diameters.
CLQHardnessConfigPreferenceDlgBrinellEdit::CLQHardnessConfigPreferenceDlgBrinellEdit(int, CWnd* parent)
    : CLQHardnessConfigPreferenceDlg(BrinellDiameters, parent)
{
}

INT_PTR CLQHardnessConfigPreferenceDlg::DoModal()
{
    CLQUIManageState state;
    return CLQDialog::DoModal();
}

// For 2.5 the text is "2.5" for a diameter, "X2" for a lens and "2" for a force. Only the text
// loses the fraction, as the entry keeps its value beside it. The casts need a value within the
// int range, which the callers see to.
CString CLQHardnessConfigPreferenceDlg::EntryText(double value) const
{
    CString text;
    if (m_nMode == BrinellDiameters)
        text.Format("%1.1f", value);
    else if (m_nMode == LensScales)
        text.Format("X%d", static_cast<int>(std::trunc(value)));
    else
        text.Format("%d", static_cast<int>(std::trunc(value)));
    return text;
}

void CLQHardnessConfigPreferenceDlg::Load(CLQHardnessBase& device)
{
    // Held over the whole copy, so the count and the items read after it belong to the same state.
    std::lock_guard lock(device.ConfigLock());
    CLQTurretConfig* turret = device.GetTurretConfig();
    if (!turret)
        return;
    if (m_nMode == LensScales) {
        // Lens entries carry 0 as their value, because OnOK writes lenses back by text.
        CLQLens* lens = turret->GetLens(LQLENS_OA);
        // Entry 0 is "NONE", which OK puts back first.
        for (int i = 1; lens && i < lens->GetCount(); ++i)
            m_entries.push_back({lens->GetLensScale(i), 0});
    } else if (m_nMode == TestForces) {
        for (int i = 0; i < turret->GetTestForceCount(); ++i) {
            // A force too large to show is listed as "0" but keeps its real value: 3e9 appears as
            // "0", and OK writes 3e9 back.
            const double value = turret->GetTestForceValue(i);
            m_entries.push_back({EntryText(std::fabs(value) < kLargest ? value : 0), value});
        }
    } else {
        for (int i = 0; i < turret->GetBrinellDiameterCount(); ++i) {
            const double value = turret->GetDiameterValue(i);
            m_entries.push_back({EntryText(value), value});
        }
    }
}

BOOL CLQHardnessConfigPreferenceDlg::OnInitDialog()
{
    CLQDialog::OnInitDialog();
    const Texts& texts = kTexts[m_nMode];
    SetWindowTextA(m_hWnd, UILoadString(texts.caption));
    if (CWnd* group = GetDlgItem(static_cast<int>(IDC_LQHARDNESS_CONFIG_GROUP)))
        SetWindowTextA(*group, UILoadString(m_nMode == BrinellDiameters ? kBrinellGroup : texts.caption));
    if (CWnd* notice = GetDlgItem(static_cast<int>(IDC_LQHARDNESS_CONFIG_NOTICE)))
        SetWindowTextA(*notice, UILoadString(texts.notice));
    if (CWnd* label = GetDlgItem(static_cast<int>(IDC_LQHARDNESS_CONFIG_LABEL)))
        SetWindowTextA(*label, UILoadString(texts.label));
    if (CLQHardnessBase* device = LQF_GetHardnessManager().GetActiveDevice())
        Load(*device);
    // Also runs without an active device, which leaves an empty list with Delete, Up and Down
    // disabled.
    Refill(-1);
    return TRUE;
}

void CLQHardnessConfigPreferenceDlg::Refill(int select)
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(IDC_LQHARDNESS_CONFIG_LIST)));
    if (!list)
        return;
    // Rebuilt in full so that row i is entry i again; OnDelete and OnMove use the row number as an
    // index into m_entries.
    list->ResetContent();
    for (const Entry& entry : m_entries)
        list->AddString(entry.text);
    list->SetCurSel(select >= 0 && select < list->GetCount() ? select : -1);
    // Called by hand, since a selection set from code sends no LBN_SELCHANGE.
    UpdateButtons();
}

void CLQHardnessConfigPreferenceDlg::UpdateButtons()
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(IDC_LQHARDNESS_CONFIG_LIST)));
    const int selected = list ? list->GetCurSel() : -1;
    const int count = static_cast<int>(m_entries.size());
    const auto enable = [this](UINT id, bool on) {
        if (CWnd* button = GetDlgItem(static_cast<int>(id)))
            EnableWindow(*button, on);
    };
    // With three entries and the first row selected, Delete and Down are enabled and Up is not.
    // Without a selection all three are off.
    enable(IDC_LQHARDNESS_CONFIG_DELETE, selected >= 0);
    enable(IDC_LQHARDNESS_CONFIG_UP, selected > 0);
    enable(IDC_LQHARDNESS_CONFIG_DOWN, selected >= 0 && selected < count - 1);
}

void CLQHardnessConfigPreferenceDlg::OnAdd()
{
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQHARDNESS_CONFIG_NUMBER)));
    if (!edit)
        return;
    bool ok = false;
    // QString reads numbers in the C locale whatever the user's settings, so "2.5" is accepted
    // while "2,5" and an empty box are refused.
    const double value = QString::fromUtf8(edit->GetWindowText().GetString()).trimmed().toDouble(&ok);
    // A text that is no number, or none a tester can use, adds nothing.
    if (!ok || !std::isfinite(value) || value <= 0 || value >= kLargest) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    // Appended without a search for duplicates, so the same number can be listed twice. The new
    // row is then selected.
    m_entries.push_back({EntryText(value), value});
    Refill(static_cast<int>(m_entries.size()) - 1);
}

void CLQHardnessConfigPreferenceDlg::OnDelete()
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(IDC_LQHARDNESS_CONFIG_LIST)));
    const int selected = list ? list->GetCurSel() : -1;
    if (selected < 0 || selected >= static_cast<int>(m_entries.size()))
        return;
    // At least two entries must remain: three can become two, but with two the request ends in a
    // message.
    if (m_entries.size() <= 2) {
        LQF_HardnessBox(IDS_LQHARDNESS_NEED_TWO);
        return;
    }
    m_entries.erase(m_entries.begin() + selected);
    Refill(-1);
}

void CLQHardnessConfigPreferenceDlg::OnMove(int step)
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(IDC_LQHARDNESS_CONFIG_LIST)));
    const int selected = list ? list->GetCurSel() : -1;
    const int target = selected + step;
    // The selection needs its own test: with nothing selected, -1 plus a step down gives 0, which
    // would pass as a target.
    if (selected < 0 || target < 0 || target >= static_cast<int>(m_entries.size()))
        return;
    std::swap(m_entries[static_cast<size_t>(selected)], m_entries[static_cast<size_t>(target)]);
    // The selection follows the moved entry, so repeated clicks carry it further.
    Refill(target);
}

void CLQHardnessConfigPreferenceDlg::OnOK()
{
    if (CLQHardnessBase* device = LQF_GetHardnessManager().GetActiveDevice()) {
        std::lock_guard lock(device->ConfigLock());
        if (m_nMode == LensScales) {
            // The old scales are removed and the new ones added in list order under one lock.
            // "NONE" has to go in first, because Load skips entry 0 and would otherwise lose a
            // real scale.
            device->RemoveAllLensScale();
            device->SetLensScale("NONE");
            for (const Entry& entry : m_entries)
                device->SetLensScale(entry.text);
        } else if (m_nMode == TestForces) {
            device->RemoveAllTestForceVale();
            for (const Entry& entry : m_entries)
                device->AddTestForceValue(entry.value);
        } else if (CLQTurretConfig* turret = device->GetTurretConfig()) {
            if (CLQIndents* indent = turret->GetIndent(LQINDENT_IA)) {
                indent->RemoveAll();
                for (const Entry& entry : m_entries)
                    indent->AddBrinellDiameter(entry.value);
            }
        }
    }
    // Closes with IDOK even when there was no active device and nothing was written.
    EndDialog(IDOK);
}
