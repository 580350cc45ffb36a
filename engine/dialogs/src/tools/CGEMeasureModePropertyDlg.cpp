/*
 * Edits one count for each step of a measure: either a fixed count from the step's default minimum
 * up to kMaxCount, or the multi mode, stored as -1. Edits go to a clone, and OnOK copies it over
 * the source only when a count differs. ShowStep loads a step into the controls; OnMode,
 * OnCountChanged and OnSpin write to the clone and show what it then holds. m_initialized and
 * m_showing keep notifications raised by the dialog's own updates from being taken for input.
 */
#include <gaugeengine/CGEMeasureModePropertyDlg.h>

#include "facade/CGEManageState.h"

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQString.h>
#include <lqdisplay/CLQGraphicObjectBase.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CDataExchange.h>

#include <algorithm>

namespace {

constexpr UINT kStepNames = 18856;
constexpr int kStepNameCount = 4;

// Pads to two places to match the two-place mask of the edit field: 5 gives " 5" and 12 gives
// "12".
CString formatCount(int count)
{
    CString text;
    text.Format("%2d", count);
    return text;
}

} // namespace

CGEMeasureModePropertyDlg::CGEMeasureModePropertyDlg(CGEMeasureBase* measure, CWnd* parent)
    : CLQDialog(kTemplate, parent), m_source(measure)
{
    if (m_source) {
        // m_ownedClone keeps the clone alive; m_clone is the measure found for it and is not
        // owned. It can be null, so the handlers test it before use.
        m_ownedClone.reset(m_source->GetClone());
        m_clone = GetGEMeasureObjectManager().GetMeasure(m_ownedClone.get());
    }
    OnCommand(IDC_STEP, CBN_SELCHANGE, [this] { OnStepChanged(); });
    OnCommand(IDC_SINGLE, BN_CLICKED, [this] { OnMode(0); });
    OnCommand(IDC_MULTI, BN_CLICKED, [this] { OnMode(1); });
    OnCommand(IDC_COUNT, EN_CHANGE, [this] { OnCountChanged(); });
    OnNotify(IDC_COUNT_SPIN, UDN_DELTAPOS,
             [this](NMHDR* header, LRESULT* result) { OnSpin(reinterpret_cast<NMUPDOWN*>(header), result); });
}

CGEMeasureModePropertyDlg::~CGEMeasureModePropertyDlg() = default;

INT_PTR CGEMeasureModePropertyDlg::DoModal()
{
    CGEManageState state;
    return CLQDialog::DoModal();
}

void CGEMeasureModePropertyDlg::DoDataExchange(CDataExchange* dx)
{
    CLQDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_STEP, m_steps);
    DDX_Control(dx, IDC_COUNT, m_count);
    DDX_Control(dx, IDC_COUNT_SPIN, m_spin);
}

BOOL CGEMeasureModePropertyDlg::OnInitDialog()
{
    CLQDialog::OnInitDialog();
    // Runs DoDataExchange, so the three control members are attached before they are filled below.
    UpdateData(FALSE);
    // There are only kStepNameCount names in a row from kStepNames, so a measure with six steps
    // lists four, and without a clone the list stays empty.
    const int groups = m_clone ? std::clamp(m_clone->GetMeasureStep(), 0, kStepNameCount) : 0;
    for (int g = 0; g < groups; ++g)
        m_steps.AddString(GELoadString(kStepNames + static_cast<UINT>(g)));
    m_steps.SetCurSel(0);
    m_steps.setEnabled(groups > 1);
    m_count.SetEditMask("90", "__");
    m_count.SetPromptChar('_');
    if (groups > 0)
        ShowStep(0);
    // Set last: until then the handlers ignore the changes made while filling the controls.
    m_initialized = 1;
    return TRUE;
}

// Replaces the text only when it differs, so typing is not disturbed. Setting the text raises
// EN_CHANGE, and m_showing stops OnCountChanged from storing the shown value and calling back
// here.
void CGEMeasureModePropertyDlg::ShowCount(int count)
{
    const CString text = formatCount(count);
    CString shown;
    m_count.GetWindowText(shown);
    if (shown != text) {
        m_showing = true;
        m_count.SetWindowText(text);
        m_showing = false;
    }
    m_spin.SetPos(count);
}

// Only displays and never writes to the clone. With a minimum of 3, a stored 2 is shown as 3 and
// stays 2 in the clone, while a stored -1 selects multi and shows 3 in disabled controls.
void CGEMeasureModePropertyDlg::ShowStep(int group)
{
    if (!m_clone)
        return;
    m_step = group;
    int count = m_clone->GetDeviceMinCount(group);
    const int minimum = m_clone->GetDefaultMinCount(group);
    m_spin.SetRange32(minimum, kMaxCount);
    auto* single = dynamic_cast<CButton*>(GetDlgItem(IDC_SINGLE));
    auto* multi = dynamic_cast<CButton*>(GetDlgItem(IDC_MULTI));
    const bool isMulti = count <= 0;
    m_mode = isMulti ? 1 : 0;
    if (!isMulti)
        count = std::max(count, minimum);
    if (single)
        single->SetCheck(isMulti ? BST_UNCHECKED : BST_CHECKED);
    if (multi)
        multi->SetCheck(isMulti ? BST_CHECKED : BST_UNCHECKED);
    ShowCount(isMulti ? minimum : count);
    m_count.setEnabled(!isMulti);
    m_spin.setEnabled(!isMulti);
}

void CGEMeasureModePropertyDlg::OnStepChanged()
{
    if (!m_initialized)
        return;
    const int selected = m_steps.GetCurSel();
    if (selected >= 0)
        ShowStep(selected);
}

void CGEMeasureModePropertyDlg::OnMode(int mode)
{
    // Clicking the mode already active must not rewrite the stored count.
    if (!m_initialized || !m_clone || mode == m_mode)
        return;
    m_mode = mode;
    if (mode == 1) {
        // ShowStep reads any stored count of zero or less as multi.
        m_clone->SetDeviceMinCount(-1, m_step);
    } else {
        const int minimum = m_clone->GetDefaultMinCount(m_step);
        double typed = 0.0;
        const CString text = m_count.GetInputData();
        // Going back to a fixed count starts from the number still in the field. Unreadable text,
        // or a number outside the range, falls back to the minimum: with a minimum of 3, a 2
        // becomes 3.
        int value = CLQString::IsOneNumber(text, &typed) ? static_cast<int>(typed) : minimum;
        if (value < minimum || value > kMaxCount)
            value = minimum;
        m_clone->SetDeviceMinCount(value, m_step);
        ShowCount(value);
    }
    m_count.setEnabled(mode == 0);
    m_spin.setEnabled(mode == 0);
}

// A value out of range is not stored, but the display is refreshed either way. With a minimum of 2
// and 5 stored, a 1 leaves 5 in the clone and puts 5 back in the field.
void CGEMeasureModePropertyDlg::TryStore(int value)
{
    if (!m_clone)
        return;
    const int minimum = m_clone->GetDefaultMinCount(m_step);
    if (value >= minimum && value <= kMaxCount)
        m_clone->SetDeviceMinCount(value, m_step);
    ShowCount(std::max(m_clone->GetDeviceMinCount(m_step), minimum));
}

void CGEMeasureModePropertyDlg::OnCountChanged()
{
    if (!m_initialized || m_showing || !m_clone || m_mode != 0)
        return;
    double typed = 0.0;
    const CString text = m_count.GetInputData();
    // A place still empty while typing is no count yet: keep what is stored.
    if (!CLQString::IsOneNumber(text, &typed) || typed != static_cast<int>(typed)) {
        // An empty field is left alone so that it can be retyped. For other unreadable or
        // fractional text, -1 lies below any minimum of zero or more, so TryStore just shows the
        // stored count again.
        if (text.IsEmpty())
            return;
        TryStore(-1);
        return;
    }
    TryStore(static_cast<int>(typed));
}

void CGEMeasureModePropertyDlg::OnSpin(NMUPDOWN* notify, LRESULT* result)
{
    // The count follows the stored value, never the spin's own position.
    *result = 1;
    if (!m_initialized || !m_clone || m_mode != 0 || !notify)
        return;
    // With 5 stored, a step of +1 asks TryStore for 6, and ShowCount then moves the spin. A step
    // past either limit is refused there.
    const int stored = std::max(m_clone->GetDeviceMinCount(m_step), m_clone->GetDefaultMinCount(m_step));
    TryStore(stored + notify->iDelta);
}

// The caller gets IDOK only when the source was written. An unchanged clone, a null measure or
// differing step counts all end as IDCANCEL.
void CGEMeasureModePropertyDlg::OnOK()
{
    bool changed = false;
    if (m_source && m_clone && m_source->GetMeasureStep() == m_clone->GetMeasureStep())
        for (int g = 0; g < m_clone->GetMeasureStep(); ++g)
            if (m_source->GetDeviceMinCount(g) != m_clone->GetDeviceMinCount(g))
                changed = true;
    if (!changed) {
        EndDialog(IDCANCEL);
        return;
    }
    *m_source = *m_clone;
    EndDialog(IDOK);
}
