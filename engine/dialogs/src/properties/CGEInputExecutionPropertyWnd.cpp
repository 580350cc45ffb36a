/*
 * Edits two ordered lists of execution steps, one automatic and one manual, and the switch between
 * them. The click handlers read the check boxes, change the edited record, bring the mirrored
 * record into line when there is one, and call Changed, which compares with the snapshot. Steps
 * are inserted in the order NONE, GET_POINT, FINISH, whatever the click order, and FINISH is
 * dropped when GET_POINT is switched off. SetProperty has to bind the records before the controls
 * are filled.
 */
#include <gaugeengine/CGEInputExecutionPropertyWnd.h>

#include "facade/CGEManageState.h"
#include "GEInputPageRecords.h"

#include <gaugeengine/CGEExecutionProperty.h>

#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CButton.h>

namespace {

// Inserts the step right after `after` (at the front when the list lacks it), once.
void InsertAfter(CGEExecutionArray& steps, GEExecution step, GEExecution after)
{
    if (steps.Find(step) >= 0)
        return;
    // Find gives -1 for a missing step, so the index becomes 0. With [NONE] in the list, GET_POINT
    // after NONE goes to 0 + 1 = 1; with an empty list it goes to 0.
    steps.InsertAt(steps.Find(after) + 1, step);
}

void InsertFront(CGEExecutionArray& steps, GEExecution step)
{
    // A step that is already listed stays where it is, so repeated calls add no duplicate.
    if (steps.Find(step) < 0)
        steps.InsertAt(0, step);
}

} // namespace

CGEInputExecutionPropertyWnd::CGEInputExecutionPropertyWnd(CWnd* parent)
    : CLQPreferencePage(kTemplate, parent),
      m_records(std::make_unique<GEInputPageRecords<CGEExecutionProperty>>())
{
    SetSection("ExecutionProperty Window");
    OnCommand(IDC_GET_POINT, BN_CLICKED, [this] { OnGetPoint(); });
    OnCommand(IDC_FINISH, BN_CLICKED, [this] { OnFinish(); });
    OnCommand(IDC_MANUAL_FIRST, BN_CLICKED, [this] { OnManualStep(0); });
    OnCommand(IDC_MANUAL_SECOND, BN_CLICKED, [this] { OnManualStep(1); });
    OnCommand(IDC_MANUAL_THIRD, BN_CLICKED, [this] { OnManualStep(2); });
    OnCommand(IDC_AUTO_GROUP, BN_CLICKED, [this] { OnGroupBox(); });
    OnCommand(IDC_MANUAL_GROUP, BN_CLICKED, [this] { OnGroupBox(); });
}

CGEInputExecutionPropertyWnd::~CGEInputExecutionPropertyWnd() = default;

BOOL CGEInputExecutionPropertyWnd::Create(CWnd* parent)
{
    CGEManageState state;
    return CLQPreferencePage::Create(parent);
}

void CGEInputExecutionPropertyWnd::SetProperty(CGEExecutionProperty* edited, CGEExecutionProperty* mirrored)
{
    m_records->Bind(edited, mirrored);
}

CGEExecutionProperty* CGEInputExecutionPropertyWnd::GetSnapshot() const { return m_records->snapshot.get(); }

int CGEInputExecutionPropertyWnd::IsChecked(UINT id) const
{
    // The two group boxes are read through their own members. One that was not subclassed has no
    // window and counts as unchecked.
    if (id == IDC_AUTO_GROUP || id == IDC_MANUAL_GROUP) {
        const CLQGroupRadioBox& box = id == IDC_AUTO_GROUP ? m_grpAuto : m_grpManual;
        return box.m_hWnd && box.GetCheck() ? 1 : 0;
    }
    auto* button = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id)));
    return button && button->GetCheck() == BST_CHECKED ? 1 : 0;
}

void CGEInputExecutionPropertyWnd::SetChecked(UINT id, int checked)
{
    if (id == IDC_AUTO_GROUP || id == IDC_MANUAL_GROUP) {
        CLQGroupRadioBox& box = id == IDC_AUTO_GROUP ? m_grpAuto : m_grpManual;
        if (box.m_hWnd)
            box.SetCheck(checked);
        return;
    }
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id))))
        button->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void CGEInputExecutionPropertyWnd::EnableItem(UINT id, bool enable)
{
    if (CWnd* item = GetDlgItem(static_cast<int>(id)))
        item->setEnabled(enable);
}

void CGEInputExecutionPropertyWnd::ShowItem(UINT id, bool show)
{
    if (CWnd* item = GetDlgItem(static_cast<int>(id)))
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CGEInputExecutionPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    if (GetDlgItem(IDC_AUTO_GROUP))
        m_grpAuto.SubclassDlgItem(IDC_AUTO_GROUP, this);
    if (GetDlgItem(IDC_MANUAL_GROUP))
        m_grpManual.SubclassDlgItem(IDC_MANUAL_GROUP, this);
    FillControls();
    // Set after FillControls, so a notice raised while the controls are first filled can't alter
    // the record.
    m_bInitialized = true;
    if (!IsPage()) {
        CLQWindowPos placement(this);
        placement.LoadWindowPos(GetSection().GetString());
    }
    return TRUE;
}

void CGEInputExecutionPropertyWnd::FillControls()
{
    CGEExecutionProperty* p = m_records->edited;
    if (!p || !m_hWnd)
        return;
    const bool automatic = p->IsAutoExecution() != 0;
    SetChecked(IDC_MANUAL_GROUP, automatic ? 0 : 1);
    SetChecked(IDC_AUTO_GROUP, automatic ? 1 : 0);
    // A separate query from IsAutoExecution: it hides the automatic half of the page, whichever
    // group is checked.
    const bool manualShown = p->IsManualExecution() != 0;
    for (UINT id : {IDC_AUTO_GROUP, IDC_GET_POINT_LABEL, IDC_GET_POINT, IDC_FINISH_LABEL, IDC_FINISH})
        ShowItem(id, !manualShown);
    const bool getPoint = p->GetAutoExecutions().Find(GEEXECUTION_GET_POINT) >= 0;
    SetChecked(IDC_GET_POINT, getPoint ? 1 : 0);
    SetChecked(IDC_FINISH, p->GetAutoExecutions().Find(GEEXECUTION_FINISH) >= 0 ? 1 : 0);
    // FINISH can be chosen only while GET_POINT is on; the manual list below has the same
    // dependency.
    EnableItem(IDC_FINISH_LABEL, getPoint);
    EnableItem(IDC_FINISH, getPoint);
    CGEExecutionArray& manual = p->GetManualExecutions();
    SetChecked(IDC_MANUAL_FIRST, manual.Find(GEEXECUTION_NONE) >= 0 ? 1 : 0);
    const bool second = manual.Find(GEEXECUTION_GET_POINT) >= 0;
    SetChecked(IDC_MANUAL_SECOND, second ? 1 : 0);
    SetChecked(IDC_MANUAL_THIRD, manual.Find(GEEXECUTION_FINISH) >= 0 ? 1 : 0);
    EnableItem(IDC_MANUAL_THIRD_LABEL, second);
    EnableItem(IDC_MANUAL_THIRD, second);
}

void CGEInputExecutionPropertyWnd::OnGetPoint()
{
    if (!m_bInitialized || !m_records->Ready())
        return;
    // A reference into the edited record: the changes below take effect there at once, and the
    // mirrored record is then given the finished list.
    CGEExecutionArray& steps = m_records->edited->GetAutoExecutions();
    const bool on = IsChecked(IDC_GET_POINT) != 0;
    if (on) {
        InsertFront(steps, GEEXECUTION_GET_POINT);
    } else {
        // FINISH depends on GET_POINT, so the whole list goes and the other box is cleared to
        // match.
        steps.RemoveAll();
        SetChecked(IDC_FINISH, 0);
    }
    EnableItem(IDC_FINISH_LABEL, on);
    EnableItem(IDC_FINISH, on);
    if (m_records->mirrored)
        m_records->mirrored->SetAutoExecutions(steps);
    Changed();
}

void CGEInputExecutionPropertyWnd::OnFinish()
{
    if (!m_bInitialized || !m_records->Ready())
        return;
    CGEExecutionArray& steps = m_records->edited->GetAutoExecutions();
    if (IsChecked(IDC_FINISH))
        InsertAfter(steps, GEEXECUTION_FINISH, GEEXECUTION_GET_POINT);
    else
        steps.Remove(GEEXECUTION_FINISH);
    if (m_records->mirrored)
        m_records->mirrored->SetAutoExecutions(steps);
    Changed();
}

// The step is 0, 1 or 2 for the three manual boxes. Checking GET_POINT first gives [GET_POINT],
// NONE is then put in front, and FINISH goes behind GET_POINT, so the list ends as [NONE,
// GET_POINT, FINISH].
void CGEInputExecutionPropertyWnd::OnManualStep(int step)
{
    if (!m_bInitialized || !m_records->Ready())
        return;
    CGEExecutionArray& steps = m_records->edited->GetManualExecutions();
    switch (step) {
    case 0:
        if (IsChecked(IDC_MANUAL_FIRST))
            InsertFront(steps, GEEXECUTION_NONE);
        else
            steps.Remove(GEEXECUTION_NONE);
        break;
    case 1: {
        const bool on = IsChecked(IDC_MANUAL_SECOND) != 0;
        if (on) {
            InsertAfter(steps, GEEXECUTION_GET_POINT, GEEXECUTION_NONE);
        } else {
            // The third step needs the second, so both leave the list and the third box is cleared
            // and disabled.
            steps.Remove(GEEXECUTION_GET_POINT);
            steps.Remove(GEEXECUTION_FINISH);
            SetChecked(IDC_MANUAL_THIRD, 0);
        }
        EnableItem(IDC_MANUAL_THIRD_LABEL, on);
        EnableItem(IDC_MANUAL_THIRD, on);
        break;
    }
    default:
        if (IsChecked(IDC_MANUAL_THIRD))
            InsertAfter(steps, GEEXECUTION_FINISH, GEEXECUTION_GET_POINT);
        else
            steps.Remove(GEEXECUTION_FINISH);
        break;
    }
    if (m_records->mirrored)
        m_records->mirrored->SetManualExecutions(steps);
    Changed();
}

void CGEInputExecutionPropertyWnd::OnGroupBox()
{
    if (!m_bInitialized || !m_records->Ready())
        return;
    // The manual box alone decides, whichever of the two was clicked: checked gives 0, unchecked
    // gives 1.
    const int automatic = IsChecked(IDC_MANUAL_GROUP) ? 0 : 1;
    m_records->ForBoth([automatic](CGEExecutionProperty& p) { p.SetAutoExecution(automatic); });
    // On the switch to manual, the third step stays disabled while the second is unchecked, as in
    // FillControls.
    if (!automatic && !IsChecked(IDC_MANUAL_SECOND)) {
        EnableItem(IDC_MANUAL_THIRD_LABEL, false);
        EnableItem(IDC_MANUAL_THIRD, false);
    }
    Changed();
}

void CGEInputExecutionPropertyWnd::Changed()
{
    // Dereferences both records, so the handlers call it after their Ready test. Undoing a change
    // by hand makes the records equal again and clears the mark.
    SetModified(*m_records->edited != *m_records->snapshot ? TRUE : FALSE);
}

void CGEInputExecutionPropertyWnd::OnPreferenceApply()
{
    m_records->Commit();
    CLQPreferencePage::OnPreferenceApply();
}

void CGEInputExecutionPropertyWnd::OnPreferenceReset()
{
    if (m_records->Ready()) {
        // Restore must come first, because FillControls reads the edited record.
        m_records->Restore();
        FillControls();
    }
    CLQPreferencePage::OnPreferenceReset();
}
