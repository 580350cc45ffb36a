/*
 * Shows the steps held by the action manager as a tree, with a top-level row per listed step and
 * child rows for the measures it produced or removed. The manager's list is the source and the
 * tree a view of it: Rebuild recreates the rows from the list, AddActionRecord appends one, and
 * deletions change the list first and then the matching row. Child rows keep the order of the
 * step's measures, because their index is used to delete a single element. Selecting a row passes
 * its measures on to the results and the measure objects, and SaveAsTool turns clones of the steps
 * into a new program with its own tool.
 */
#include <quendalpanes/CGVLHistoryWnd.h>

#include "GVLPaneToolBar.h"
#include "GVLProgramTools.h"
#include "GVLStepList.h"

#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/CGVLExtMessageManager.h>

#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLHistoryPropertyWnd.h>

#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/CGEActionRecord.h>
#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEActionKinds.h>

#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportDefs.h>
#include <lqui/LQUiReportPaintManager.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRow.h>

#include <lqdata/CLQGUIDArray.h>

#include <gdi/SysColor.h>
#include <mfc/CBitmap.h>
#include <mfcwnd/MenuResource.h>
#include <mfcwnd/OwnerDraw.h>

#include <win32/Resource.h>

#include <algorithm>
#include <memory>
#include <vector>

IMPLEMENT_DYNCREATE(CGVLHistoryWnd, CLQDockingDialog)

namespace {

constexpr UINT IDS_NEW_MEASURE = 499;
constexpr UINT IDS_NEW_MEASURE_DESCRIPTION = 500;
constexpr UINT IDS_NEW_PART_PROGRAM = 501;
constexpr UINT IDS_NEW_PART_PROGRAM_DESCRIPTION = 502;
// The kit's solid grid lines.
constexpr int kSolidGrid = 4;
// The wizard's command page.
constexpr int kCommandPageFlag = 6;
constexpr INT_PTR kWizardCancelled = 2;

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// Compares the step's id and not its C++ class, because construction and relation steps share one
// class and differ in the id alone.
bool isKind(const CLQAction* action, const GUID& kind) { return action->GetActionID() == CLQGUID(kind); }

// Whether the history settings list steps of the action's kind; deletions always are.
bool isListed(const CLQAction* action)
{
    const CGVLHistoryProperty& shown = CGVLConfig::HistoryProperty;
    if (isKind(action, GEACTION_INPUT))
        return shown.m_bInputToolShow;
    if (isKind(action, GEACTION_ALIGN))
        return shown.m_bAlignToolShow;
    // Program steps have no setting of their own here and follow the one for measuring tools.
    if (isKind(action, GEACTION_MEASURE) || isKind(action, GEACTION_PROGRAM))
        return shown.m_bMeasureToolShow;
    if (isKind(action, GEACTION_CONSTRUCT))
        return shown.m_bConstructToolShow;
    if (isKind(action, GEACTION_RELATION))
        return shown.m_bRelationToolShow;
    // A kind not named in this function gets no row, although the step stays in the manager's
    // list.
    return isKind(action, GEACTION_DELETE);
}

// Gives null for a null record and for a record of another class, so callers test the result
// before using it.
CLQAction* actionOf(LQUiReportRecord* record)
{
    auto* row = dynamic_cast<CGEActionRecord*>(record);
    return row ? row->GetAction() : nullptr;
}

// A child row over a measure of the step; the row owns its element step, which refers to the measure.
void addElementRow(LQUiReportRecord* parent, const GUID& kind, CGEMeasureBase* measure)
{
    auto* element = new CGEActionElement(CLQGUID(kind));
    // SyncSelection later reads this measure back from the row's step to select it elsewhere.
    element->AttachMeasure(measure);
    auto* row = new CGEActionElementRecord(element);
    row->SetAction(element);
    parent->GetChilds()->Add(row);
}

void addMeasureIds(CLQGUIDArray& ids, CGEMeasurePtrArray& measures)
{
    // Empty entries are skipped, so the id list can be shorter than the array.
    for (int i = 0; i < measures.GetSize(); ++i)
        if (measures[i])
            ids.Add(measures[i]->GetID());
}

// The step's row, with a child row per result or removed measure, when its kind is listed.
void appendRows(CLQReportControl& tree, CLQAction* action)
{
    if (!action || !isListed(action))
        return;
    // A step for which no record can be made is passed over without a row.
    CGEActionRecord* record = GECreateActionRecord(action);
    if (!record)
        return;
    tree.AddRecord(record);
    if (auto* construct = dynamic_cast<CGEActionConstruct*>(action)) {
        // A relation step is a construction step with its own element kind.
        const GUID& kind =
            isKind(action, GEACTION_RELATION) ? GEACTION_ELEMENT_RELATION : GEACTION_ELEMENT_CONSTRUCT;
        CGEMeasurePtrArray& results = construct->GetResultMeasures();
        // Every result gets a row, an empty entry included. DeleteSelectedRows passes a child
        // row's index on as the element's index, so leaving one out would make the two disagree.
        for (int i = 0; i < results.GetSize(); ++i)
            addElementRow(record, kind, results[i]);
    } else if (auto* deletion = dynamic_cast<CGEActionDelete*>(action)) {
        CGEMeasurePtrArray& removed = deletion->GetDeleteMeasures();
        for (int i = 0; i < removed.GetSize(); ++i)
            addElementRow(record, GEACTION_ELEMENT_DELETE, removed[i]);
    }
}

// A single program step, or one of the reserved kind, is enough to rule out saving the list as a
// measure tool. Saving it as a part program stays possible.
bool stepListBlocksMeasureTool()
{
    CGVLActionManager& steps = GetGVLActionManager();
    for (int i = 0; i < steps.GetActionCount(); ++i)
        if (CLQAction* step = steps.GetAction(i))
            if (isKind(step, GEACTION_PROGRAM) || isKind(step, GEACTION_RESERVED))
                return true;
    return false;
}

} // namespace

CGVLHistoryWnd::CGVLHistoryWnd() : CLQDockingDialog(kTemplateId, nullptr) {}

CGVLHistoryWnd::~CGVLHistoryWnd()
{
    // Another history pane may have registered itself since, so the entry is cleared only if it
    // still names this one.
    if (GetGVLActionManager().GetHistoryPane() == this)
        GetGVLActionManager().SetHistoryPane(nullptr);
    // Runs OnDestroy while the object is still of this class, which deletes the tree and nulls the
    // pointer. The delete that follows then does nothing; it matters when a tree exists without
    // the pane's window.
    if (m_hWnd)
        DestroyWindow();
    delete m_pStepTree;
    m_pStepTree = nullptr;
    // The table belongs to the object and not to the window: OnDestroy leaves it alone, and
    // OnCreate loads it only when there is none yet.
    if (m_hAccel) {
        DestroyAcceleratorTable(m_hAccel);
        m_hAccel = nullptr;
    }
}

CWnd* CGVLHistoryWnd::Create(CWnd* parent) { return CreatePane(parent); }

int CGVLHistoryWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CLQDockingDialog::OnCreate(createStruct) == -1)
        return -1;
    // The bar has six entries but five pictures, as the separator takes none.
    m_pToolBar = GVLPaneToolBar::Create(this, kToolBarId,
                                        {kPropertyId, kDeleteId, kDeleteAllId, GVLPaneToolBar::kSeparator,
                                         kSaveMeasureToolId, kSavePartProgramToolId},
                                        GVLPaneToolBar::LoadPictures(kAlphaToolBarBitmap, kToolBarBitmap, 5));
    if (!m_pToolBar)
        return -1;

    m_pStepTree = GVLStepList::Create(this, kStepTreeId, kIconBitmap);
    if (!m_pStepTree)
        return -1;
    m_pStepTree->AllowEdit(FALSE);
    // Without sorting the rows stay in the order of the steps, which lets Repopulate show the
    // latest step by scrolling to the end.
    m_pStepTree->AllowColumnSort(FALSE);
    m_pStepTree->SetGridStyle(TRUE, kSolidGrid);
    LQUiReportColumns* columns = m_pStepTree->GetColumns();
    for (int i = 0; i < columns->GetCount(); ++i) {
        LQUiReportColumn* column = columns->GetAt(i);
        column->SetEditable(FALSE);
        // The tree column is found by its item index and not by its place, so the order of the
        // columns does not matter here.
        if (column->GetItemIndex() == 1) {
            column->SetTreeColumn(TRUE);
            column->SetMinWidth(100);
        }
    }

    if (!m_hAccel)
        m_hAccel = LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(kAcceleratorTable));
    OnCommand(kPropertyId, CN_COMMAND, [this] { ShowHistoryProperty(); });
    OnCommand(kDeleteId, CN_COMMAND, [this] { DeleteSelectedRows(); });
    OnCommand(kDeleteAllId, CN_COMMAND, [this] { DeleteAllSteps(); });
    OnCommand(kSaveMeasureToolId, CN_COMMAND, [this] { SaveAsTool(TRUE); });
    OnCommand(kSavePartProgramToolId, CN_COMMAND, [this] { SaveAsTool(FALSE); });
    return 0;
}

BOOL CGVLHistoryWnd::OnInitDialog()
{
    CLQDockingDialog::OnInitDialog();
    Layout();
    Rebuild();
    // Comes after Rebuild, because the state of several buttons depends on whether the tree has
    // rows.
    UpdateControls();
    return TRUE;
}

void CGVLHistoryWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDockingDialog::OnSize(type, cx, cy);
    Layout();
}

void CGVLHistoryWnd::Layout()
{
    // Measures the client area itself instead of taking the size from OnSize, so that OnInitDialog
    // can call it too.
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    const int width = client.right - client.left;
    int top = 0;
    if (m_pToolBar && m_pToolBar->GetSafeHwnd()) {
        top = m_pToolBar->CalcSize().cy;
        m_pToolBar->MoveWindow(0, 0, width, top);
        m_pToolBar->RecalcLayout();
        m_pToolBar->Invalidate();
    }
    // The tree gets what the bar leaves over. With a client height of 300 and a bar of 26 it is
    // 274 high; at a height of 20 the difference of -6 is raised to 0.
    if (m_pStepTree && m_pStepTree->GetSafeHwnd())
        m_pStepTree->MoveWindow(0, top, width, std::max(0, static_cast<int>(client.bottom) - top));
}

void CGVLHistoryWnd::OnDestroy()
{
    // The records go first, then the window, then the object. The pointer is nulled at the end
    // because the other methods take it as the sign that a tree exists.
    if (m_pStepTree) {
        RemoveAllRecords();
        m_pStepTree->DestroyWindow();
        // A window made again makes its own tree.
        delete m_pStepTree;
        m_pStepTree = nullptr;
    }
    m_pToolBar.reset();
    CLQDockingDialog::OnDestroy();
}

LRESULT CGVLHistoryWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam && m_pStepTree) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // A change of selection ends here and is not passed to the base class. Other
        // notifications, including further ones from the tree, go on as usual.
        if (header->hwndFrom == m_pStepTree->GetSafeHwnd() && header->code == LQUI_NM_REPORT_SELCHANGED) {
            SyncSelection();
            return 0;
        }
    }
    const LRESULT result = CLQDockingDialog::WindowProc(message, wParam, lParam);
    // The paint manager holds a copy of the colour, so it has to be read again when the system
    // colours change.
    if (message == WM_SYSCOLORCHANGE && m_pStepTree)
        m_pStepTree->GetKitPaintManager()->m_clrGridLine = GetSysColor(COLOR_3DFACE);
    return result;
}

// ---- Rows ------------------------------------------------------------------------------------------------

void CGVLHistoryWnd::RemoveAllRecords()
{
    // Removes the rows alone: the steps stay in the manager, and the view needs Repopulate
    // afterwards.
    if (m_pStepTree && m_pStepTree->GetRecords())
        m_pStepTree->GetRecords()->RemoveAll();
}

void CGVLHistoryWnd::Repopulate()
{
    if (!m_pStepTree)
        return;
    // Turns the records into visible rows; changes to the records should be followed by this call.
    // It also scrolls to the last row, even after a deletion.
    m_pStepTree->Populate();
    LQUiReportRows* rows = m_pStepTree->GetRows();
    if (rows->GetCount() > 0)
        m_pStepTree->EnsureVisible(rows->GetAt(rows->GetCount() - 1));
}

int CGVLHistoryWnd::GetTopLevelCount() const
{
    // Counts top-level records without their children. It can be 0 while the manager still holds
    // steps, namely when the settings list none of their kinds.
    return m_pStepTree && m_pStepTree->GetRecords() ? m_pStepTree->GetRecords()->GetCount() : 0;
}

void CGVLHistoryWnd::AddActionRecord(CLQAction* action)
{
    if (!m_pStepTree)
        return;
    // The step is expected to be in the manager already, as this adds a row and nothing else. A
    // step of an unlisted kind leaves the tree as it was.
    appendRows(*m_pStepTree, action);
    Repopulate();
}

void CGVLHistoryWnd::Rebuild()
{
    if (!m_pStepTree)
        return;
    // All rows are replaced, so pointers to earlier records must not be kept across this call.
    RemoveAllRecords();
    CGVLActionManager& steps = GetGVLActionManager();
    for (int i = 0; i < steps.GetActionCount(); ++i)
        appendRows(*m_pStepTree, steps.GetAction(i));
    Repopulate();
}

void CGVLHistoryWnd::DeleteAllSteps()
{
    // Empties the list itself, so steps that the settings keep out of the tree are removed as
    // well.
    GetGVLActionManager().RemoveAll();
    RemoveAllRecords();
    Repopulate();
}

// Takes the highest command id among shown and hidden tools and adds one; gaps are not filled.
// Shown tools with 1500 and 1503 and a hidden one with 1510 give 1511. Hidden tools count because
// they keep their ids.
UINT CGVLHistoryWnd::GetNextCmdID(CGEToolManager* manager)
{
    if (!manager)
        return 1;
    bool any = false;
    UINT largest = 0;
    for (CGEToolPtrArray* list : {&manager->GetShowTools(), &manager->GetHideTools()})
        for (int i = 0; i < list->GetSize(); ++i) {
            const CGETool* tool = list->GetAt(i);
            if (!tool || tool->GetID() == CGETool::kNoIndex)
                continue;
            // The flag, not a largest value of 0, tells whether a tool was found, so a tool whose
            // id is 0 still counts.
            largest = any ? std::max(largest, tool->GetCmdID()) : tool->GetCmdID();
            any = true;
        }
    if (any)
        return largest + 1;
    // Without tools the first id of the range, so the new tool gets a command at all.
    return manager->HasCmdIDRange() ? manager->GetCmdIDRange().first : 1;
}

// ---- Commands --------------------------------------------------------------------------------------------

BOOL CGVLHistoryWnd::IsCommandEnabled(UINT id)
{
    const bool rows = GetTopLevelCount() > 0;
    switch (id) {
    case kPropertyId:
        return TRUE;
    case kDeleteId:
        return m_pStepTree && m_pStepTree->GetSelectedCount() > 0;
    case kDeleteAllId:
    case kSavePartProgramToolId:
        return rows;
    case kSaveMeasureToolId:
        return rows && !stepListBlocksMeasureTool();
    default:
        return FALSE;
    }
}

void CGVLHistoryWnd::UpdateControls()
{
    GVLPaneToolBar::UpdateButtons(m_pToolBar.get(), [this](UINT id) { return IsCommandEnabled(id); });
}

void CGVLHistoryWnd::ShowHistoryProperty()
{
    // The page works directly on the shared settings, from which isListed decides on the rows;
    // hence the rebuild after OK.
    CGVLHistoryPropertyWnd page(&CGVLConfig::HistoryProperty, nullptr);
    if (page.DoModal() == IDOK)
        Rebuild();
}

void CGVLHistoryWnd::SyncSelection()
{
    if (!CGVLConfig::HistoryProperty.m_bDiagramResultSync || !m_pStepTree)
        return;
    LQUiReportRows* rows = m_pStepTree->GetRows();
    LQUiReportRow* selected = nullptr;
    // With several rows selected, the first one from the top decides what is selected elsewhere.
    for (int i = 0; i < rows->GetCount() && !selected; ++i)
        if (rows->GetAt(i)->IsSelected())
            selected = rows->GetAt(i);
    CLQAction* step = selected ? actionOf(selected->GetRecord()) : nullptr;
    if (!step)
        return;

    CLQGUIDArray ids;
    if (isKind(step, GEACTION_MEASURE) || isKind(step, GEACTION_ELEMENT_CONSTRUCT) ||
        isKind(step, GEACTION_ELEMENT_RELATION)) {
        if (auto* measure = dynamic_cast<CGEActionMeasure*>(step); measure && measure->GetMeasure())
            ids.Add(measure->GetMeasure()->GetID());
    } else if (isKind(step, GEACTION_PROGRAM)) {
        // The cast is unchecked and relies on the kind tested just above.
        if (CGEProgramBase* program = static_cast<CGEActionProgram*>(step)->GetProgram())
            for (int i = 0; i < program->GetMeasureCount(); ++i)
                if (CGEMeasureBase* measure = program->GetMeasure(i))
                    ids.Add(measure->GetID());
    } else if (isKind(step, GEACTION_CONSTRUCT) || isKind(step, GEACTION_RELATION)) {
        if (auto* construct = dynamic_cast<CGEActionConstruct*>(step))
            addMeasureIds(ids, construct->GetResultMeasures());
    }
    // Rows without measures to show, such as deletions, leave the selection elsewhere untouched.
    if (ids.GetSize() == 0)
        return;
    // The results side may not be linked; the objects below are selected either way. Clearing
    // first makes the new selection replace the old one.
    if (IGVLHubResultExport* results = GetGVLExtMessageManager().GetLinks().results) {
        results->UnselectAll();
        results->SelectMeasures(&ids);
    }
    GetGEMeasureObjectManager().SelectObjects(ids);
}

void CGVLHistoryWnd::DeleteSelectedRows()
{
    if (!m_pStepTree)
        return;
    // The selected records are collected before anything is removed, because the row indexes shift
    // with removals.
    std::vector<LQUiReportRecord*> selected;
    LQUiReportRows* rows = m_pStepTree->GetRows();
    for (int i = 0; i < rows->GetCount(); ++i)
        if (rows->GetAt(i)->IsSelected())
            selected.push_back(rows->GetAt(i)->GetRecord());

    CGVLActionManager& steps = GetGVLActionManager();
    LQUiReportRecords* top = m_pStepTree->GetRecords();
    // Compares addresses without looking into the record, which may no longer exist. That is why
    // actionOf is called on a record only after it has been found in the tree.
    const auto indexIn = [](LQUiReportRecords* records, const LQUiReportRecord* record) {
        for (int i = 0; records && i < records->GetCount(); ++i)
            if (records->GetAt(i) == record)
                return i;
        return -1;
    };
    for (LQUiReportRecord* record : selected) {
        // A record an earlier deletion took with its parent is gone: it is found nowhere.
        const int topIndex = indexIn(top, record);
        CLQAction* step = topIndex >= 0 ? actionOf(record) : nullptr;
        if (topIndex >= 0) {
            // Relation results count as steps here: the list holds no such step and keeps the row.
            if (step && steps.DeleteAction(step->GetID()))
                top->RemoveAt(topIndex);
            continue;
        }
        // Not a top-level record, so it is looked for among the children of each remaining parent.
        for (int p = 0; p < top->GetCount(); ++p) {
            LQUiReportRecord* parent = top->GetAt(p);
            LQUiReportRecords* children = parent->HasChildren() ? parent->GetChilds() : nullptr;
            const int k = indexIn(children, record);
            if (k < 0)
                continue;
            CLQAction* parentStep = actionOf(parent);
            step = actionOf(record);
            const bool removable =
                step && (isKind(step, GEACTION_ELEMENT_CONSTRUCT) || isKind(step, GEACTION_ELEMENT_DELETE));
            // The child's index k names the element within the parent step, and the row goes only
            // if the step list agreed. Deleting both results of a construction finds the first at
            // 0, then the second at 0 as well, since it has moved up.
            if (removable && parentStep && steps.DeleteElementAction(parentStep->GetID(), k)) {
                children->RemoveAt(k);
                // A step that has lost its last element is removed together with its row.
                if (children->GetCount() == 0 && steps.DeleteAction(parentStep->GetID()))
                    top->RemoveAt(p);
            }
            // A record has one parent, so the search ends here; the parent itself may just have
            // been removed.
            break;
        }
    }
    Repopulate();
}

void CGVLHistoryWnd::SaveAsTool(BOOL measureTool)
{
    CGEToolManager& manager = measureTool ? static_cast<CGEToolManager&>(GetGEMeasureProgramToolManager())
                                          : static_cast<CGEToolManager&>(GetGEPartProgramToolManager());
    // Tool and program are held by smart pointers until the palette and the program manager take
    // them over, so that the early returns below free both.
    auto tool = std::make_unique<CGETool>();
    tool->SetName(loadString(measureTool ? IDS_NEW_MEASURE : IDS_NEW_PART_PROGRAM));
    tool->SetDescription(
        loadString(measureTool ? IDS_NEW_MEASURE_DESCRIPTION : IDS_NEW_PART_PROGRAM_DESCRIPTION));
    tool->SetToolType(measureTool ? GETOOL_MEASURE_PROGRAM : GETOOL_PART_PROGRAM);
    tool->SetToolManager(&manager);
    {
        // The tool keeps its own copies.
        CBitmap large, small;
        if (large.LoadBitmap(kLargeToolBitmap))
            tool->SetBitmap(large, TRUE);
        if (small.LoadBitmap(kSmallToolBitmap))
            tool->SetBitmap(small, FALSE);
    }

    std::unique_ptr<CGEProgramBase> program(measureTool ? new CGEProgramBase : new CGEPartProgram);
    program->SetProgramTool(tool.get());
    program->SetModified(1);
    CGVLActionManager& steps = GetGVLActionManager();
    // The program gets clones, so later changes to the history do not reach the saved steps.
    for (int i = 0; i < steps.GetActionCount(); ++i)
        if (CLQAction* step = steps.GetAction(i))
            program->GetActionManager().AddAction(step->GetClone());

    CGEProgramPropertyUIOption option;
    option.SetFlag(kCommandPageFlag, 0);
    // Cancelling leaves no trace: until here neither the palette nor the program manager has been
    // changed.
    if (GetGEGaugeEngineUI()->ShowProgramPropertyWnd(program.get(), measureTool ? &option : nullptr) ==
        kWizardCancelled)
        return;

    *tool = program->GetProgramTool();
    // Set again because the assignment above replaces the tool's contents with those edited in the
    // wizard.
    tool->SetToolManager(&manager);
    // Determined after the wizard from the tools present now; the new tool is not among them yet.
    tool->SetCmdID(GetNextCmdID(&manager));
    // Kept because the pointer is given up before the tool is looked up again.
    const CLQGUID toolId = tool->GetToolID();
    CGEToolPtrArray tools;
    manager.GetShowTools(tools);
    // A palette whose range is full takes no further tool: then nothing is added at all.
    if (tools.AddTool(tool.get()) < 0)
        return;
    // The list has accepted the tool, so ownership ends here and not before: after a refusal the
    // smart pointer must still delete it.
    tool.release();
    manager.SetShowTools(tools);
    GVLProgramTools::WriteToolFile(manager);
    // The program was tied to the tool built here; from now on it must refer to the one the
    // manager holds.
    program->SetProgramTool(manager.FindTool(toolId));
    CGEProgramManager& programs = measureTool ? static_cast<CGEProgramManager&>(GetGEMeasureProgramManager())
                                              : static_cast<CGEProgramManager&>(GetGEPartProgramManager());
    programs.AddNewProgram(program.release());
}
