/*
 * Edits the edge detection settings of a spot input object on a preference page: the on/off
 * switch, the sensitive option and a threshold from 0 to 255. Control handlers check the input and
 * write it to the edited and mirrored records at once, then compare the edited record with the
 * snapshot to set the modified state. Apply copies the three edge settings into the snapshot, and
 * Reset copies them back and refills the controls. The m_bFilling flag keeps the handlers quiet
 * while the code itself sets the controls.
 */
#include <gaugeengine/CGEInputSpotEdgePropertyWnd.h>

#include "facade/CGEManageState.h"
#include "GEInputPageRecords.h"

#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>

#include <lqbase/CLQString.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <cmath>

namespace {

constexpr int kMaxThreshold = 255;

// Copies just these three settings; whatever else the target record holds stays as it is. Apply
// and Reset both go through here, so a new edge setting on this page has to be added here too.
void CopyEdge(CGEInputObjectSpotEdgeProperty& to, const CGEInputObjectSpotEdgeProperty& from)
{
    to.SetUseEdge(from.IsUseEdge());
    to.SetUseEdgeSensitive(from.IsUseEdgeSensitive());
    to.SetEdgeThreshold(from.GetEdgeThreshold());
}

} // namespace

CGEInputSpotEdgePropertyWnd::CGEInputSpotEdgePropertyWnd(CWnd* parent)
    : CLQPreferencePage(kTemplate, parent),
      m_records(std::make_unique<GEInputPageRecords<CGEInputObjectSpotEdgeProperty>>())
{
    OnCommand(IDC_EDGE_DETECTION, BN_CLICKED, [this] { OnEdgeDetection(); });
    OnCommand(IDC_SENSITIVE, BN_CLICKED, [this] { OnSensitive(); });
    // The same handler serves typing and leaving the field; the argument decides whether bad text
    // is tolerated or reported.
    OnCommand(IDC_THRESHOLD, EN_CHANGE, [this] { OnThreshold(false); });
    OnCommand(IDC_THRESHOLD, EN_KILLFOCUS, [this] { OnThreshold(true); });
}

// Defined here, where GEInputPageRecords is a complete type, as deleting it through the smart
// pointer requires.
CGEInputSpotEdgePropertyWnd::~CGEInputSpotEdgePropertyWnd() = default;

BOOL CGEInputSpotEdgePropertyWnd::Create(CWnd*)
{
    CGEManageState state;
    return CLQPreferencePage::Create(static_cast<CWnd*>(nullptr));
}

void CGEInputSpotEdgePropertyWnd::SetProperty(CGEInputObjectSpotEdgeProperty* edited,
                                              CGEInputObjectSpotEdgeProperty* mirrored)
{
    m_records->Bind(edited, mirrored);
}

CGEInputObjectSpotEdgeProperty* CGEInputSpotEdgePropertyWnd::GetSnapshot() const
{
    return m_records->snapshot.get();
}

BOOL CGEInputSpotEdgePropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    m_grpEdge.SubclassDlgItem(IDC_EDGE_DETECTION, this);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_THRESHOLD_SPIN))) {
        spin->SetBuddy(GetDlgItem(IDC_THRESHOLD));
        spin->SetRange32(0, kMaxThreshold);
    }
    FillControls();
    return TRUE;
}

// Shows the edited record in the controls. It does nothing without a record or before the window
// exists, and is also used to put back the stored threshold after bad input.
void CGEInputSpotEdgePropertyWnd::FillControls()
{
    CGEInputObjectSpotEdgeProperty* edited = m_records->edited;
    if (!edited || !m_hWnd)
        return;
    // Setting the edit text raises EN_CHANGE, which would otherwise reach OnThreshold as if the
    // user had typed.
    m_bFilling = true;
    const bool use = edited->IsUseEdge() != 0;
    if (m_grpEdge.m_hWnd)
        m_grpEdge.SetCheck(use ? 1 : 0);
    if (auto* sensitive = dynamic_cast<CButton*>(GetDlgItem(IDC_SENSITIVE)))
        sensitive->SetCheck(edited->IsUseEdgeSensitive() ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* edit = GetDlgItem(IDC_THRESHOLD))
        ::SetWindowTextA(edit->GetSafeHwnd(), CLQString::IntToString(edited->GetEdgeThreshold()).GetString());
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_THRESHOLD_SPIN)))
        spin->SetPos(edited->GetEdgeThreshold());
    EnableThreshold(use);
    m_bFilling = false;
}

// Covers the sensitive box as well as the threshold field and its spin button, since all of them
// depend on edge detection being on.
void CGEInputSpotEdgePropertyWnd::EnableThreshold(bool enable)
{
    for (UINT id : {IDC_SENSITIVE, IDC_THRESHOLD, IDC_THRESHOLD_SPIN})
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
            item->setEnabled(enable);
}

void CGEInputSpotEdgePropertyWnd::OnEdgeDetection()
{
    if (m_bFilling || !m_records->Ready())
        return;
    const int use = m_grpEdge.m_hWnd && m_grpEdge.GetCheck() ? 1 : 0;
    m_records->ForBoth([use](CGEInputObjectSpotEdgeProperty& p) { p.SetUseEdge(use); });
    EnableThreshold(use != 0);
    Changed();
}

void CGEInputSpotEdgePropertyWnd::OnSensitive()
{
    if (m_bFilling || !m_records->Ready())
        return;
    auto* box = dynamic_cast<CButton*>(GetDlgItem(IDC_SENSITIVE));
    const int use = box && box->GetCheck() == BST_CHECKED ? 1 : 0;
    m_records->ForBoth([use](CGEInputObjectSpotEdgeProperty& p) { p.SetUseEdgeSensitive(use); });
    Changed();
}

// Valid text is stored while it is still being typed. Typing 300 stores 3, then 30; the full 300
// is out of range and is ignored until the field is left, when the message appears and
// FillControls puts 30 back.
void CGEInputSpotEdgePropertyWnd::OnThreshold(bool leaving)
{
    if (m_bFilling || !m_records->Ready())
        return;
    CWnd* edit = GetDlgItem(IDC_THRESHOLD);
    if (!edit)
        return;
    const CString text = GetWindowTextString(edit->GetSafeHwnd());
    double value = 0.0;
    // Only a whole integer inside the range is taken; anything else puts the stored value back.
    if (!CLQString::IsOneNumber(text.GetString(), &value) || value != std::floor(value) || value < 0.0 ||
        value > kMaxThreshold) {
        // While typing the text may pass through invalid forms; it is judged when the edit is left.
        if (!leaving)
            return;
        AfxMessageBox("Please enter an integer between 0 and 255.", MB_ICONEXCLAMATION);
        FillControls();
        return;
    }
    const int threshold = static_cast<int>(value);
    // An unchanged number ends here, so leaving the field after a valid entry, or a repeated
    // EN_CHANGE, writes nothing again.
    if (threshold == m_records->edited->GetEdgeThreshold())
        return;
    m_records->ForBoth([threshold](CGEInputObjectSpotEdgeProperty& p) { p.SetEdgeThreshold(threshold); });
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_THRESHOLD_SPIN)))
        spin->SetPos(threshold);
    Changed();
}

void CGEInputSpotEdgePropertyWnd::Changed() { SetModified(!m_records->edited->IsSame(*m_records->snapshot)); }

// The mirrored record has already received every change by now, but its message window is notified
// only here, after the base class has handled Apply.
void CGEInputSpotEdgePropertyWnd::OnPreferenceApply()
{
    if (m_records->Ready())
        CopyEdge(*m_records->snapshot, *m_records->edited);
    CLQPreferencePage::OnPreferenceApply();
    GEPostPageMessage(*this, m_records->mirrored != nullptr, WM_GE_EDGE_PROPERTY);
}

void CGEInputSpotEdgePropertyWnd::OnPreferenceReset()
{
    if (m_records->Ready()) {
        // The snapshot is only read here; both bound records take its settings before the controls
        // are refilled from the edited one.
        m_records->ForBoth([this](CGEInputObjectSpotEdgeProperty& p) { CopyEdge(p, *m_records->snapshot); });
        FillControls();
    }
    CLQPreferencePage::OnPreferenceReset();
}
