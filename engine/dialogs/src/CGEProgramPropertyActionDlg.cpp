/*
 * Shows the steps of an action manager as a report list, with sub-rows for the measures of
 * construct and delete steps, and deletes the selected ones. Fill() builds the rows from the
 * manager, and DeleteSelected() changes the manager first and then fills again. Rows refer to
 * their step by pointer and to a measure by its index, so they match the list only until it next
 * changes. SetActionManager() only stores the list; creating the page fills the rows.
 */
#include <gaugeengine/CGEProgramPropertyActionDlg.h>

#include <gaugeengine/CGEActionAlign.h>
#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionManager.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/GEResources.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportRecordItemText.h>

namespace {

constexpr int kListId = 100;
constexpr int kPlaceholder = 19206;
constexpr int kDelete = 19209;
constexpr UINT kToolCaption = 18835;

// The first matching type decides the name; a step of another type falls back to its action title.
CString nameOf(CLQAction* action)
{
    if (auto* input = dynamic_cast<CGEActionInput*>(action))
        return input->GetInputName();
    if (auto* align = dynamic_cast<CGEActionAlign*>(action))
        return align->GetAlignName();
    if (auto* measure = dynamic_cast<CGEActionMeasure*>(action))
        return measure->GetMeasureName();
    if (auto* program = dynamic_cast<CGEActionProgram*>(action))
        return program->GetProgramName();
    if (auto* construct = dynamic_cast<CGEActionConstruct*>(action))
        return construct->GetConstructName();
    if (auto* deletion = dynamic_cast<CGEActionDelete*>(action))
        return deletion->GetDeleteName();
    return action->GetActionTitle();
}

// The measures a step shows as sub-rows; null for a step without.
CGEMeasurePtrArray* elementsOf(CLQAction* action)
{
    if (auto* construct = dynamic_cast<CGEActionConstruct*>(action))
        return &construct->GetResultMeasures();
    if (auto* deletion = dynamic_cast<CGEActionDelete*>(action))
        return &deletion->GetDeleteMeasures();
    return nullptr;
}

bool shown(CLQAction* action)
{
    return dynamic_cast<CGEActionInput*>(action) || dynamic_cast<CGEActionAlign*>(action) ||
           dynamic_cast<CGEActionMeasure*>(action) || dynamic_cast<CGEActionProgram*>(action) ||
           dynamic_cast<CGEActionConstruct*>(action) || dynamic_cast<CGEActionDelete*>(action);
}

} // namespace

// A negative element makes the row of the step itself; 0 and up makes a sub-row for that measure.
// An index past the end or a null measure gives an empty name. The two items fill columns 0 and 1
// in that order, so the name must stay second.
CGEActionRecord::CGEActionRecord(CLQAction* action, int element) : m_action(action), m_element(element)
{
    CString name;
    if (element < 0) {
        name = nameOf(action);
    } else if (CGEMeasurePtrArray* measures = elementsOf(action);
               measures && element < measures->GetSize() && (*measures)[element]) {
        name = (*measures)[element]->GetMeasureName();
    }
    AddItem(new CLQReportRecordItemText(CString()));
    AddItem(new CLQReportRecordItemText(name));
}

CGEProgramPropertyActionDlg::CGEProgramPropertyActionDlg() : CLQWizardPage(kTemplate)
{
    OnCommand(kDelete, BN_CLICKED, [this] { DeleteSelected(); });
}

void CGEProgramPropertyActionDlg::SetActionManager(CGEActionManager* actions, int canDelete)
{
    m_actions = actions;
    m_canDelete = canDelete;
}

BOOL CGEProgramPropertyActionDlg::OnCreatePage()
{
    // This area is used when the template has no placeholder.
    RECT area{0, 0, 200, 150};
    if (CWnd* placeholder = GetDlgItem(kPlaceholder)) {
        placeholder->GetWindowRect(&area);
        // GetWindowRect() answers in screen coordinates, while the list is created as a child and
        // needs them relative to the page.
        POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
        ScreenToClient(&corners[0]);
        ScreenToClient(&corners[1]);
        area = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        placeholder->ShowWindow(SW_HIDE);
    }
    m_list.Create(WS_CHILD | WS_VISIBLE, area, this, kListId);
    m_list.AddColumn(new CLQReportColumn(0, CString(), 32, FALSE));
    m_list.AddColumn(new CLQReportColumn(1, GELoadString(kToolCaption), 100));
    if (CWnd* button = GetDlgItem(kDelete))
        button->setEnabled(m_canDelete != 0);
    Fill();
    return TRUE;
}

BOOL CGEProgramPropertyActionDlg::OnSetActive()
{
    // Applied again on activation, so a permission changed by SetActionManager() after the page
    // was created takes effect here.
    if (CWnd* button = GetDlgItem(kDelete))
        button->setEnabled(m_canDelete != 0);
    return TRUE;
}

void CGEProgramPropertyActionDlg::Fill()
{
    m_list.GetRecords()->RemoveAll();
    // Without a manager the loop does not run, and the list is left empty.
    for (int i = 0; m_actions && i < m_actions->GetActionCount(); ++i) {
        CLQAction* action = m_actions->GetAction(i);
        if (!shown(action))
            continue;
        auto* record = new CGEActionRecord(action);
        if (CGEMeasurePtrArray* measures = elementsOf(action))
            for (INT_PTR k = 0; k < measures->GetSize(); ++k)
                record->GetChilds()->Add(new CGEActionRecord(action, static_cast<int>(k)));
        m_list.AddRecord(record);
    }
    m_list.Populate();
}

void CGEProgramPropertyActionDlg::DeleteSelected()
{
    if (!m_actions || !m_canDelete)
        return;
    // Rows are walked from the last one up, so removing one does not shift those still to be
    // visited. Example: a step with three measures and sub-rows 0 and 2 selected loses element 2,
    // then element 0, and stays with one measure; with all three selected the step itself is
    // deleted too.
    LQUiReportRecords* records = m_list.GetRecords();
    for (int i = records->GetCount() - 1; i >= 0; --i) {
        auto* record = static_cast<CGEActionRecord*>(records->GetAt(i));
        // Copied by value, because the step may be gone once the manager has deleted from it.
        const CLQGUID own = record->GetAction()->GetID();
        LQUiReportRecords* children = record->GetChilds();
        const int before = children ? children->GetCount() : 0;
        bool removedChild = false;
        // From the last sub-row down, so the indexes of those left stay right.
        for (int k = before - 1; k >= 0; --k) {
            auto* child = static_cast<CGEActionRecord*>(children->GetAt(k));
            // The row is removed only when the manager reports success, so the sub-row count
            // tested below follows what was really deleted.
            if (child->IsSelected() && m_actions->DeleteElementAction(own, child->GetElementIndex())) {
                children->RemoveAt(k);
                removedChild = true;
            }
        }
        // A step that had no sub-rows from the start does not count as emptied; it goes only when
        // its own row is selected.
        const bool emptied = before > 0 && removedChild && children->GetCount() == 0;
        if ((emptied || record->IsSelected()) && m_actions->DeleteAction(own))
            records->RemoveAt(i);
    }
    // The rows again: sub-rows left take their new places.
    Fill();
}
