/*
 * Shows the steps of a program as a two-column report and lets the user edit, rename, delete and
 * re-measure them. Fill builds one row per step, with sub-rows for the measures of relation,
 * construct and delete steps, and kindOf then decides from a row's action what the buttons may do.
 * Changes go straight to the actions and measures behind the rows; Relayout afterwards brings the
 * rows up to date. A new name is also passed on to the delete step that lists the same measure,
 * matched by id.
 */
#include <gaugeengine/CGEProgramPropertyActionDlg.h>

#include <gaugeengine/CGEActionAlign.h>
#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionManager.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/GEActionKinds.h>

#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/GEResources.h>

#include <lquiex/CLQReportColumn.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportInplaceEdit.h>
#include <lqui/LQUiReportPaintManager.h>

#include "support/GEDialogImages.h"
#include <mfcwnd/DialogPlaceholder.h>

#include <gdi/SysColor.h>
#include <mfcwnd/OwnerDraw.h>

#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace {

constexpr UINT kToolCaption = 18835;
constexpr UINT kIcons = 18360;
constexpr int kIconSide = 16;
constexpr int kNameItem = 1;

enum class Row
{
    None,
    Input,
    Align,
    Measure,
    Program,
    Construct,
    Delete,
    // A measure of a construct or relation step.
    Element,
    // A measure of a delete step.
    DeleteElement,
};

// Gives None for a null record, which is also what GetSingleSelected returns when no row or
// several rows are selected, so callers need no test of their own.
Row kindOf(const CGEActionRecord* record)
{
    CLQAction* action = record ? record->GetAction() : nullptr;
    // Elements come first because they also pass as measure actions: measureOf reads their measure
    // through that class. Tested later, a sub-row would count as a measure step.
    if (auto* element = dynamic_cast<CGEActionElement*>(action))
        return element->GetActionID() == CLQGUID(GEACTION_ELEMENT_DELETE) ? Row::DeleteElement : Row::Element;
    if (dynamic_cast<CGEActionMeasure*>(action))
        return Row::Measure;
    if (dynamic_cast<CGEActionConstruct*>(action))
        return Row::Construct;
    if (dynamic_cast<CGEActionInput*>(action))
        return Row::Input;
    if (dynamic_cast<CGEActionProgram*>(action))
        return Row::Program;
    if (dynamic_cast<CGEActionDelete*>(action))
        return Row::Delete;
    if (dynamic_cast<CGEActionAlign*>(action))
        return Row::Align;
    return Row::None;
}

// The measures a step shows as sub-rows, with their element kind; null for a step without.
CGEMeasurePtrArray* elementsOf(CLQAction* action, CLQGUID& kind)
{
    // The result points at the array the step itself hands out, and Fill keeps its order in the
    // sub-rows. For a step without measures kind is left as it was.
    if (auto* relation = dynamic_cast<CGEActionRelation*>(action)) {
        kind = CLQGUID(GEACTION_ELEMENT_RELATION);
        return &relation->GetResultMeasures();
    }
    if (auto* construct = dynamic_cast<CGEActionConstruct*>(action)) {
        kind = CLQGUID(GEACTION_ELEMENT_CONSTRUCT);
        return &construct->GetResultMeasures();
    }
    if (auto* deletion = dynamic_cast<CGEActionDelete*>(action)) {
        kind = CLQGUID(GEACTION_ELEMENT_DELETE);
        return &deletion->GetDeleteMeasures();
    }
    return nullptr;
}

// Every record, each parent before its sub-rows.
void collect(LQUiReportRecords* records, std::vector<CGEActionRecord*>& out)
{
    // Goes by records rather than displayed rows, so sub-rows of a collapsed step are found too. A
    // null list adds nothing.
    for (int i = 0; records && i < records->GetCount(); ++i) {
        auto* record = static_cast<CGEActionRecord*>(records->GetAt(i));
        out.push_back(record);
        if (record->HasChildren())
            collect(record->GetChilds(), out);
    }
}

int indexIn(LQUiReportRecords* records, LQUiReportRecord* record)
{
    for (int i = 0; records && i < records->GetCount(); ++i)
        if (records->GetAt(i) == record)
            return i;
    return -1;
}

CGEMeasureBase* measureOf(const CGEActionRecord* record)
{
    // Serves measure steps and the sub-rows alike; any other action, or no record, gives null.
    auto* action = dynamic_cast<CGEActionMeasure*>(record ? record->GetAction() : nullptr);
    return action ? action->GetMeasure() : nullptr;
}

// The list's 16 x 16 icons, light green transparent, numbered from 0.
void loadIcons(LQUiImageManager& images)
{
    // The format has an alpha channel and 32-bit pixels, which the loop below needs to read and
    // clear them as QRgb.
    QImage strip = GELoadDialogImage(kIcons, RT_BITMAP).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0x00FF00)
                line[x] = 0;
    }
    // Takes whole icons only: a strip 40 pixels wide gives icons 0 and 1, and the last 8 columns
    // are left out.
    for (int i = 0; (i + 1) * kIconSide <= strip.width(); ++i)
        images.SetIcon(strip.copy(i * kIconSide, 0, kIconSide, kIconSide), static_cast<UINT>(i));
}

// Lets the icon and name items of a row set themselves up again after its action or measure has
// changed. Items of another class are passed over.
void refresh(CGEActionRecord* record)
{
    if (auto* icon = dynamic_cast<CGEActionRecordItemIcon*>(record->GetItem(0)))
        icon->InitIcon();
    if (auto* name = dynamic_cast<CGEActionRecordItemName*>(record->GetItem(kNameItem)))
        name->InitName();
}

} // namespace

void CGEActionReportControl::OnLButtonDown(UINT flags, CPoint point)
{
    // The base class goes first so that the selection is already the new one when the callback
    // reads it to set the buttons.
    CLQReportControl::OnLButtonDown(flags, point);
    if (m_onClick)
        m_onClick();
}

void CGEActionReportControl::OnLButtonDblClk(UINT, CPoint point)
{
    // A double click beside the rows hits nothing and must not open the editor for a row that
    // merely happens to be selected.
    if (HitTest(point) && m_onDoubleClick)
        m_onDoubleClick();
}

CGEProgramPropertyActionDlg::CGEProgramPropertyActionDlg() : CLQWizardPage(kTemplate)
{
    OnCommand(kEdit, BN_CLICKED, [this] { EditSelected(); });
    OnCommand(kRename, BN_CLICKED, [this] { RenameSelected(); });
    OnCommand(kDelete, BN_CLICKED, [this] { DeleteSelected(); });
    OnCommand(kMeasure, BN_CLICKED, [this] { MeasureSelected(); });
    OnCommand(kMethod, BN_CLICKED, [this] { MethodSelected(); });
    OnNotify(kListId, GE_NM_ACTIONRECORD_RENAMED, [this](NMHDR* header, LRESULT*) {
        auto* notify = reinterpret_cast<LQUI_REPORTRECORDITEM_NOTIFY*>(header);
        // Sent after an in-place rename. The row's own measure or program has the name; this
        // carries it to the delete step that lists it.
        if (notify->pItem)
            PassNameOn(static_cast<CGEActionRecord*>(notify->pItem->GetRecord()));
    });
    m_list.m_onClick = [this] { UpdateButtons(); };
    m_list.m_onDoubleClick = [this] { EditSelected(); };
}

// Has to run before the page is created, since OnCreatePage fills the list from m_actions; without
// a manager the list stays empty. Only the pointer is kept, so the manager must outlive its use
// here. With canDelete at 0 both the button and DeleteSelected refuse.
void CGEProgramPropertyActionDlg::SetActionManager(CGEActionManager* actions, int canDelete)
{
    m_actions = actions;
    m_canDelete = canDelete;
}

BOOL CGEProgramPropertyActionDlg::OnCreatePage()
{
    CRect area;
    // Without the placeholder the list still gets a usable area.
    if (!LQTakePlaceholder(this, kPlaceholder, area, LQPlaceholderUse::Hide))
        area = CRect(0, 0, 200, 150);
    m_list.Create(WS_CHILD | WS_VISIBLE, area, this, kListId);
    m_list.GetKitPaintManager()->m_clrGridLine = GetSysColor(COLOR_BTNFACE);
    loadIcons(*m_list.GetImageManager());
    m_list.AllowColumnRemove(FALSE);
    m_list.AllowColumnReorder(FALSE);
    auto* icon =
        new CLQReportColumn(0, CString(), 32, FALSE, static_cast<UINT>(-1), FALSE, TRUE, FALSE, FALSE);
    // The column shares its index with the name item of each record; refresh and RenameSelected
    // rely on kNameItem meaning both.
    auto* tool = new CLQReportColumn(kNameItem, GELoadString(kToolCaption), 100, TRUE, static_cast<UINT>(-1),
                                     FALSE, TRUE, FALSE, FALSE);
    m_list.AddColumn(icon);
    m_list.AddColumn(tool);
    SetResize(kListId, 0, 0, 1, 1);
    for (int id : {kEdit, kRename, kDelete, kMeasure, kMethod})
        SetResize(static_cast<UINT>(id), 1, 0, 1, 0);
    Fill();
    return TRUE;
}

void CGEProgramPropertyActionDlg::OnDestroyPage() { m_list.GetRecords()->RemoveAll(); }

BOOL CGEProgramPropertyActionDlg::OnSetActive()
{
    UpdateButtons();
    return TRUE;
}

LRESULT CGEProgramPropertyActionDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The paint manager holds a copy of the colour, so it has to be fetched again when the system
    // colours change. The window test covers messages that arrive before the list exists.
    if (message == WM_SYSCOLORCHANGE && m_list.GetSafeHwnd())
        m_list.GetKitPaintManager()->m_clrGridLine = GetSysColor(COLOR_BTNFACE);
    return CLQWizardPage::WindowProc(message, wParam, lParam);
}

void CGEProgramPropertyActionDlg::Fill()
{
    m_list.GetRecords()->RemoveAll();
    for (int i = 0; m_actions && i < m_actions->GetActionCount(); ++i) {
        CLQAction* action = m_actions->GetAction(i);
        CGEActionRecord* record = GECreateActionRecord(action);
        // A step without a record class gets no row, so the index of a row need not be the index
        // of its step. That is why DeleteSelected names steps by id.
        if (!record)
            continue;
        CLQGUID kind;
        if (CGEMeasurePtrArray* measures = elementsOf(action, kind)) {
            // Sub-row k stands for measure k of the step. DeleteSelected passes k on as the
            // element index, so the order must not change.
            for (INT_PTR k = 0; k < measures->GetSize(); ++k) {
                auto* element = new CGEActionElement(kind);
                element->AttachMeasure((*measures)[k]);
                auto* row = new CGEActionElementRecord(element);
                row->SetAction(element);
                record->GetChilds()->Add(row);
            }
        }
        m_list.AddRecord(record);
    }
    m_list.Populate();
    // The last row in view.
    const int rows = m_list.GetRows()->GetCount();
    // With 30 rows and 12 to a page the top row is 18; with 5 rows the difference is negative and
    // becomes 0. The inner max counts a page of no rows as one.
    m_list.SetTopRow(std::max(0, rows - std::max(1, m_list.GetPageRowCount())));
    UpdateButtons();
}

CGEActionRecord* CGEProgramPropertyActionDlg::GetSingleSelected() const
{
    // Searches steps and sub-rows together, so a step selected along with one of its sub-rows
    // counts as two and gives null.
    std::vector<CGEActionRecord*> records;
    collect(m_list.GetRecords(), records);
    CGEActionRecord* selected = nullptr;
    for (CGEActionRecord* record : records) {
        if (!record->IsSelected())
            continue;
        if (selected)
            return nullptr;
        selected = record;
    }
    return selected;
}

void CGEProgramPropertyActionDlg::UpdateButtons()
{
    std::vector<CGEActionRecord*> records;
    collect(m_list.GetRecords(), records);
    // Deleting works on several rows at once and needs only some selection; the other buttons need
    // exactly one suitable row.
    bool any = false;
    for (CGEActionRecord* record : records)
        any = any || record->IsSelected();
    CGEActionRecord* single = GetSingleSelected();
    const Row row = kindOf(single);
    CGEMeasureBase* measure = row == Row::Measure ? measureOf(single) : nullptr;
    // Stays GEOBJECT_NONE unless a single measure step is selected, which keeps the method button
    // off for sub-rows and every other kind.
    const GEObjectType type = measure ? CGEHelper::GetObjectType(measure) : GEOBJECT_NONE;
    const bool enable[] = {
        row == Row::Input || row == Row::Measure || row == Row::Program || row == Row::Element,
        row == Row::Measure || row == Row::Program || row == Row::Element,
        any && m_canDelete != 0,
        row == Row::Measure,
        type == GEOBJECT_LINE || type == GEOBJECT_CIRCLE || type == GEOBJECT_ARC,
    };
    // Runs parallel to enable: entry i here is switched by entry i there, and the loop's 5 is the
    // length of both.
    const int ids[] = {kEdit, kRename, kDelete, kMeasure, kMethod};
    for (int i = 0; i < 5; ++i)
        if (CWnd* button = GetDlgItem(ids[i]))
            button->setEnabled(enable[i]);
}

// Renews the items in the rows that exist. Calling Fill instead would build new rows and bring
// back an input row that EditSelected took out, because its step is still in the manager.
void CGEProgramPropertyActionDlg::Relayout()
{
    std::vector<CGEActionRecord*> records;
    collect(m_list.GetRecords(), records);
    for (CGEActionRecord* record : records)
        refresh(record);
    m_list.Populate();
    UpdateButtons();
}

void CGEProgramPropertyActionDlg::EditSelected()
{
    CGEActionRecord* record = GetSingleSelected();
    CGEEngineDialogs& dialogs = GEGetEngineDialogs();
    switch (kindOf(record)) {
    case Row::Input: {
        auto* input = static_cast<CGEActionInput*>(record->GetAction());
        // The dialog works on a local id, so the step changes only after OK.
        CLQGUID tool = input->GetInputID();
        if (dialogs.RunInputToolProperty(tool) != IDOK)
            return;
        if (tool.IsEmpty()) {
            // Only the row goes; the step stays in the list.
            LQUiReportRecords* owner = record->GetRecords();
            // The record must not be used after this; Relayout collects the remaining ones afresh.
            owner->RemoveAt(indexIn(owner, record));
        } else {
            input->SetInputID(tool);
        }
        break;
    }
    case Row::Measure:
    case Row::Element: {
        CGEMeasureBase* measure = measureOf(record);
        if (!measure || dialogs.RunMeasureToolProperty(measure) != IDOK)
            return;
        // Runs after every OK, whether or not the name changed, since the tool dialog may have
        // altered it.
        PassNameOn(measure->GetID(), measure->GetMeasureName());
        break;
    }
    case Row::Program: {
        CGEProgramBase* program = static_cast<CGEActionProgram*>(record->GetAction())->GetProgram();
        if (!program || dialogs.RunProgramToolProperty(program) != IDOK)
            return;
        PassNameOn(program->GetID(), program->GetProgramName());
        break;
    }
    default:
        return;
    }
    Relayout();
}

void CGEProgramPropertyActionDlg::RenameSelected()
{
    CGEActionRecord* record = GetSingleSelected();
    const Row kind = kindOf(record);
    if (kind != Row::Measure && kind != Row::Program && kind != Row::Element)
        return;
    LQUiReportRows* rows = m_list.GetRows();
    LQUI_REPORTRECORDITEM_ARGS args;
    // Editing needs the displayed row, not just the record. A sub-row that is not displayed leaves
    // pRow unset, and the method returns below.
    for (int i = 0; i < rows->GetCount(); ++i)
        if (rows->GetAt(i)->GetRecord() == record)
            args.pRow = rows->GetAt(i);
    args.pControl = &m_list;
    args.pColumn = m_list.GetColumns()->Find(kNameItem);
    args.pItem = record->GetItem(kNameItem);
    if (!args.pRow || !args.pColumn || !args.pItem)
        return;
    // Editable for this edit only: a click on the list never renames.
    args.pItem->SetEditable(TRUE);
    m_list.EditItem(&args);
    args.pItem->SetEditable(FALSE);
    // Puts the cursor behind the text with nothing marked, so that typing adds to the name instead
    // of replacing it.
    if (LQUiReportInplaceEdit* edit = m_list.GetInplaceEdit(); edit && edit->GetEditWidget())
        edit->GetEditWidget()->end(false);
}

void CGEProgramPropertyActionDlg::DeleteSelected()
{
    if (!m_actions || !m_canDelete)
        return;
    LQUiReportRecords* records = m_list.GetRecords();
    // Goes backwards so that removing row i moves only rows already dealt with.
    for (int i = records->GetCount() - 1; i >= 0; --i) {
        auto* record = static_cast<CGEActionRecord*>(records->GetAt(i));
        const CLQGUID own = record->GetAction()->GetID();
        LQUiReportRecords* children = record->HasChildren() ? record->GetChilds() : nullptr;
        const int before = children ? children->GetCount() : 0;
        // From the last sub-row down, so the indexes of those left stay those of their measures.
        for (int k = before - 1; k >= 0; --k)
            if (children->GetAt(k)->IsSelected() && m_actions->DeleteElementAction(own, k))
                children->RemoveAt(k);
        // A step whose sub-rows have all gone goes as well, even if it was not selected itself:
        // with 2 sub-rows, both deleted, before is 2 and the count 0. A step that never had
        // sub-rows has before at 0 and goes only when selected.
        const bool emptied = before > 0 && children->GetCount() == 0;
        if ((emptied || record->IsSelected()) && m_actions->DeleteAction(own))
            records->RemoveAt(i);
    }
    m_list.Populate();
    UpdateButtons();
}

void CGEProgramPropertyActionDlg::MeasureSelected()
{
    CGEActionRecord* record = GetSingleSelected();
    if (kindOf(record) != Row::Measure)
        return;
    CGEMeasureBase* measure = measureOf(record);
    if (measure && GEGetEngineDialogs().RunMeasureModeProperty(measure) == IDOK)
        Relayout();
}

void CGEProgramPropertyActionDlg::MethodSelected()
{
    CGEActionRecord* record = GetSingleSelected();
    CGEMeasureBase* measure = kindOf(record) == Row::Measure ? measureOf(record) : nullptr;
    CGEOptionDataBase* option = measure ? measure->GetOptionData() : nullptr;
    const GEObjectType type = measure ? CGEHelper::GetObjectType(measure) : GEOBJECT_NONE;
    // Repeats the condition of the method button and adds the option data, without which there is
    // no method to read or set.
    if (!option || (type != GEOBJECT_LINE && type != GEOBJECT_CIRCLE && type != GEOBJECT_ARC))
        return;
    // The dialog sees this measure only; the list does not own it.
    CGEMeasurePtrArray measures;
    measures.Add(measure);
    // The dialogs change this copy, and it reaches the option only after OK.
    int method = option->GetCalcMethod();
    // Circles and arcs share one dialog, which is told the type; lines have their own.
    const INT_PTR result = type == GEOBJECT_LINE
                               ? GEGetEngineDialogs().RunOptimumLine(measures, method)
                               : GEGetEngineDialogs().RunOptimumCircle(measures, type, method);
    measures.RemoveAll();
    if (result == IDOK)
        option->SetCalcMethod(method);
}

void CGEProgramPropertyActionDlg::PassNameOn(CGEActionRecord* record)
{
    // Measure steps and sub-rows take the first branch and program calls the second; for anything
    // else nothing happens.
    if (CGEMeasureBase* measure = measureOf(record))
        PassNameOn(measure->GetID(), measure->GetMeasureName());
    else if (auto* call = dynamic_cast<CGEActionProgram*>(record ? record->GetAction() : nullptr))
        if (CGEProgramBase* program = call->GetProgram())
            PassNameOn(program->GetID(), program->GetProgramName());
}

void CGEProgramPropertyActionDlg::PassNameOn(const CLQGUID& id, const CString& name)
{
    std::vector<CGEActionRecord*> records;
    collect(m_list.GetRecords(), records);
    for (CGEActionRecord* record : records) {
        // Only delete rows need the name: their measure is matched by id and given the name
        // separately. The search ends at the first match.
        if (kindOf(record) != Row::DeleteElement)
            continue;
        CGEMeasureBase* measure = measureOf(record);
        if (measure && measure->GetID() == id) {
            measure->SetMeasureName(name);
            refresh(record);
            m_list.RedrawControl();
            return;
        }
    }
}
