/*
 * Edits line style, weight and colour plus the result colour, and in range mode an exclude colour
 * too. Handlers turn a control's state into a value, hand it to the records and call Changed,
 * which sets the modified mark and posts WM_GE_LINE_PROPERTY. FillControls copies the edited
 * record to the controls with m_bFilling set, so the handlers ignore notices it raises.
 * SetProperty has to run before that, as it binds the records and settles m_nMode.
 */
#include <gaugeengine/CGEInputLinePropertyWnd.h>

#include "facade/CGEManageState.h"
#include "GEInputPageRecords.h"

#include <gaugeengine/CGEInputObjectBaseProperty.h>
#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>

#include <mfcwnd/CComboBox.h>

namespace {

constexpr DWORD kAutomaticEntry = 1;
constexpr DWORD kDefaultEntry = 2;

// Null when p is null or is another kind of record; callers use this as the test for an exclude
// colour.
CGEInputObjectRangeProfileProperty* Range(CGEInputObjectBaseProperty* p)
{
    return dynamic_cast<CGEInputObjectRangeProfileProperty*>(p);
}

} // namespace

CGEInputLinePropertyWnd::CGEInputLinePropertyWnd(CWnd* parent)
    : CLQPreferencePage(kTemplate, parent),
      m_records(std::make_unique<GEInputPageRecords<CGEInputObjectBaseProperty>>())
{
    OnCommand(IDC_STYLE, CBN_SELCHANGE, [this] { OnStyle(); });
    OnCommand(IDC_WEIGHT, CBN_SELCHANGE, [this] { OnWeight(); });
    OnCommand(IDC_LINE_COLOR, LQCPN_SELENDOK, [this] { OnLineColor(false); });
    OnCommand(IDC_LINE_COLOR, LQCPN_SELNOFILL, [this] { OnLineColor(true); });
    OnCommand(IDC_NORMAL_COLOR, LQCPN_SELENDOK, [this] { OnResultColor(false); });
    OnCommand(IDC_NORMAL_COLOR, LQCPN_SELNOFILL, [this] { OnResultColor(true); });
    OnCommand(IDC_ABNORMAL_COLOR, LQCPN_SELENDOK, [this] { OnExcludeColor(false); });
    OnCommand(IDC_ABNORMAL_COLOR, LQCPN_SELNOFILL, [this] { OnExcludeColor(true); });
}

CGEInputLinePropertyWnd::~CGEInputLinePropertyWnd() = default;

BOOL CGEInputLinePropertyWnd::Create(CWnd*)
{
    CGEManageState state;
    return CLQPreferencePage::Create(static_cast<CWnd*>(nullptr));
}

void CGEInputLinePropertyWnd::SetProperty(int mode, CGEInputObjectBaseProperty* edited,
                                          CGEInputObjectBaseProperty* mirrored)
{
    // Bind comes first, because the mode test below looks at the snapshot as well as the edited
    // record.
    m_records->Bind(edited, mirrored);
    // Range mode needs records of that kind: another record would have no excluded-point colour.
    m_nMode = mode && Range(edited) && Range(m_records->snapshot.get()) ? mode : 0;
}

CGEInputObjectBaseProperty* CGEInputLinePropertyWnd::GetSnapshot() const { return m_records->snapshot.get(); }

BOOL CGEInputLinePropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    m_cmbStyle.SubclassDlgItem(IDC_STYLE, this);
    m_cmbWeight.SubclassDlgItem(IDC_WEIGHT, this);
    m_cpLine.SubclassDlgItem(IDC_LINE_COLOR, this);
    m_cpNormal.SubclassDlgItem(IDC_NORMAL_COLOR, this);
    m_cpAbnormal.SubclassDlgItem(IDC_ABNORMAL_COLOR, this);
    m_cpLine.SetCPStyleEx(kAutomaticEntry, FALSE);
    m_cpNormal.SetCPStyleEx(kDefaultEntry, FALSE);
    m_cpAbnormal.SetCPStyleEx(kDefaultEntry, FALSE);
    SetResize(IDC_LINE_GROUP, 0, 0, 1, 0);
    SetResize(IDC_DETECTION_GROUP, 0, 0, 1, 0);
    FillControls();
    return TRUE;
}

void CGEInputLinePropertyWnd::EnableStyle(bool enable)
{
    for (UINT id : {IDC_STYLE_LABEL, IDC_STYLE})
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
            item->setEnabled(enable);
}

void CGEInputLinePropertyWnd::FillControls()
{
    CGEInputObjectBaseProperty* p = m_records->edited;
    if (!p || !m_hWnd)
        return;
    m_bFilling = true;
    // The list index is the numeric LQDashStyle value, and OnStyle casts it back, so the entries
    // must stay in enum order.
    m_cmbStyle.SetCurSel(static_cast<int>(p->GetDashStyle()));
    // Index 0 stands for weight 1, so weight 3 selects index 2 and OnWeight turns 2 back into 3. A
    // fraction is cut off: 2.5 selects index 1.
    m_cmbWeight.SetCurSel(static_cast<int>(p->GetLineWeight()) - 1);
    const bool xorLine = p->IsLineXOR() != 0;
    // An XOR line shows the automatic entry instead of a colour of its own, and the dash style is
    // then disabled.
    m_cpLine.SetUseEx(xorLine ? kAutomaticEntry : 0);
    m_cpLine.SetColor(xorLine ? RGB(0, 0, 0) : p->GetLineColor().ToCOLORREF());
    EnableStyle(!xorLine);
    m_cpNormal.SetDefaultColor(p->GetDefaultResultColor().ToCOLORREF());
    m_cpNormal.SetColor(p->GetResultColor().ToCOLORREF());
    // Stays null outside range mode even if the record is a range one, so the exclude colour
    // controls are then disabled below.
    CGEInputObjectRangeProfileProperty* range = m_nMode ? Range(p) : nullptr;
    if (range) {
        m_cpAbnormal.SetDefaultColor(range->GetDefaultExcludeColor().ToCOLORREF());
        m_cpAbnormal.SetColor(range->GetExcludeColor().ToCOLORREF());
    }
    for (UINT id : {IDC_ABNORMAL_LABEL, IDC_ABNORMAL_COLOR})
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
            item->setEnabled(range);
    m_bFilling = false;
}

void CGEInputLinePropertyWnd::OnStyle()
{
    const int i = m_cmbStyle.GetCurSel();
    if (m_bFilling || !m_records->Ready() || i < 0)
        return;
    m_records->ForBoth([i](CGEInputObjectBaseProperty& p) { p.SetDashStyle(static_cast<LQDashStyle>(i)); });
    Changed();
}

void CGEInputLinePropertyWnd::OnWeight()
{
    const int i = m_cmbWeight.GetCurSel();
    if (m_bFilling || !m_records->Ready() || i < 0)
        return;
    const auto weight = static_cast<float>(i + 1);
    m_records->ForBoth([weight](CGEInputObjectBaseProperty& p) { p.SetLineWeight(weight); });
    Changed();
}

void CGEInputLinePropertyWnd::OnLineColor(bool special)
{
    if (m_bFilling || !m_records->Ready())
        return;
    // The automatic entry is drawing by XOR, which the record ties to opaque black.
    const COLORREF colour = special ? RGB(0, 0, 0) : m_cpLine.GetColor();
    // The XOR choice is not passed separately: plain black chosen by hand sends the same value as
    // the automatic entry.
    m_records->ForBoth(
        [colour](CGEInputObjectBaseProperty& p) { p.SetLineColor(static_cast<DWORD>(colour)); });
    // Read back after the change, since the record decides whether the new colour means XOR.
    EnableStyle(!m_records->edited->IsLineXOR());
    Changed();
}

void CGEInputLinePropertyWnd::OnResultColor(bool special)
{
    if (m_bFilling || !m_records->Ready())
        return;
    const COLORREF colour = special ? m_cpNormal.GetDefaultColor() : m_cpNormal.GetColor();
    m_records->ForBoth([colour](CGEInputObjectBaseProperty& p) { p.SetResultColor(colour); });
    Changed();
}

void CGEInputLinePropertyWnd::OnExcludeColor(bool special)
{
    // The mode is nonzero only if SetProperty found the edited record and the snapshot to be range
    // records; with 0 the exclude colour is left alone.
    if (m_bFilling || !m_records->Ready() || !m_nMode)
        return;
    const COLORREF colour = special ? m_cpAbnormal.GetDefaultColor() : m_cpAbnormal.GetColor();
    m_records->ForBoth([colour](CGEInputObjectBaseProperty& p) {
        // SetProperty did not check the kind of the mirrored record, so one of another kind is
        // skipped here.
        if (CGEInputObjectRangeProfileProperty* range = Range(&p))
            range->SetExcludeColor(colour);
    });
    Changed();
}

void CGEInputLinePropertyWnd::Changed()
{
    CGEInputObjectBaseProperty& edited = *m_records->edited;
    CGEInputObjectBaseProperty& snapshot = *m_records->snapshot;
    // In range mode the general comparison must agree too; a difference in either one marks the
    // page modified.
    const bool differs = edited != snapshot || (m_nMode && !edited.IsSame_General(snapshot));
    SetModified(differs ? TRUE : FALSE);
    GEPostPageMessage(*this, m_records->mirrored != nullptr, WM_GE_LINE_PROPERTY);
}

void CGEInputLinePropertyWnd::OnPreferenceApply()
{
    m_records->Commit();
    CLQPreferencePage::OnPreferenceApply();
}

void CGEInputLinePropertyWnd::OnPreferenceReset()
{
    if (m_records->Ready()) {
        m_records->Restore();
        FillControls();
    }
    CLQPreferencePage::OnPreferenceReset();
    // Posted after the restore, so a receiver that reads the records then finds the restored
    // values.
    GEPostPageMessage(*this, m_records->mirrored != nullptr, WM_GE_LINE_PROPERTY);
}
