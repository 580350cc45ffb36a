/*
 * Shows the active part program's steps as rows of picture and name, and marks progress by colour.
 * ShowProgramSteps fills the list and remembers the program; ShowCurrentStep then recolours rows
 * and scrolls from that program's command index, so it does nothing until a program has been
 * remembered. The step list lives only as long as the window: OnCreate makes it, OnDestroy deletes
 * it, and the methods between check for null. The pane registers with CGVLPaneLinks for its whole
 * lifetime, window or not.
 */
#include <quendalpanes/CGVLPartProgramStatusWnd.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include "GVLStepList.h"

#include <gaugeengine/CGEActionAlign.h>
#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionManager.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEActionKinds.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportRecordItemImage.h>
#include <lquiex/CLQReportRecordItemText.h>

#include <lqui/LQUiColorRef.h>
#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportPaintManager.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiTheme.h>

#include <mfc/CBitmap.h>
#include <gdi/SysColor.h>
#include <mfcwnd/MenuResource.h>
#include <mfcwnd/OwnerDraw.h>

#include <win32/Resource.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CGVLPartProgramStatusWnd, CLQDockingDialog)

namespace {

// A step's small picture (the caller frees it) and name; false for a kind the pane does not list.
struct StepContent
{
    HBITMAP bitmap = nullptr;
    CString name;
    bool listed = false;
    bool deletion = false;
};

// The cast checks that the object really has the class its kind id promises; a mismatch gives an
// unlisted step instead of a bad call. The bitmap getter runs only after that check, so no handle
// is created for a rejected step.
template <class Action>
StepContent contentOf(CLQAction* action, HBITMAP (Action::*bitmap)(int) const,
                      CString (Action::*name)() const)
{
    auto* step = dynamic_cast<Action*>(action);
    if (!step)
        return {};
    return {(step->*bitmap)(0), (step->*name)(), true, false};
}

// The action must not be null, since its id is read at once. A kind without a branch here returns
// the default content, which ShowProgramSteps skips.
StepContent stepContent(CLQAction* action)
{
    const CLQGUID& kind = action->GetActionID();
    if (kind == CLQGUID(GEACTION_INPUT))
        return contentOf(action, &CGEActionInput::GetInputBitmap, &CGEActionInput::GetInputName);
    if (kind == CLQGUID(GEACTION_ALIGN))
        return contentOf(action, &CGEActionAlign::GetAlignBitmap, &CGEActionAlign::GetAlignName);
    if (kind == CLQGUID(GEACTION_MEASURE))
        return contentOf(action, &CGEActionMeasure::GetMeasureBitmap, &CGEActionMeasure::GetMeasureName);
    if (kind == CLQGUID(GEACTION_PROGRAM))
        return contentOf(action, &CGEActionProgram::GetProgramBitmap, &CGEActionProgram::GetProgramName);
    if (kind == CLQGUID(GEACTION_CONSTRUCT))
        return contentOf(action, &CGEActionConstruct::GetConstructBitmap,
                         &CGEActionConstruct::GetConstructName);
    if (kind == CLQGUID(GEACTION_RELATION))
        return contentOf(action, &CGEActionRelation::GetRelationBitmap, &CGEActionRelation::GetRelationName);
    // Handled apart from contentOf because its bitmap getter takes no argument and the deletion
    // flag must be set.
    if (kind == CLQGUID(GEACTION_DELETE))
        if (auto* step = dynamic_cast<CGEActionDelete*>(action))
            return {step->GetDeleteBitmap(), step->GetDeleteName(), true, true};
    return {};
}

} // namespace

COLORREF CGVLPartProgramStatusWnd::GetPendingColor() { return LQUiTheme::GetColor(COLOR_3DFACE); }
COLORREF CGVLPartProgramStatusWnd::GetCurrentColor() { return LQUiTheme::GetColor(LQUI_COLOR_HIGHLIGHT); }

CGVLPartProgramStatusWnd::CGVLPartProgramStatusWnd() : CLQDockingDialog(kTemplateId, nullptr)
{
    CGVLPaneLinks::Register(this);
}

CGVLPartProgramStatusWnd::~CGVLPartProgramStatusWnd()
{
    // Unregistered first, so nobody can fetch this pane through the links while it is being torn
    // down.
    CGVLPaneLinks::Unregister(this);
    // Destroyed here, while this class's own overrides still apply; OnDestroy then deletes the
    // list and nulls the pointer, which makes the delete below harmless.
    if (m_hWnd)
        DestroyWindow();
    delete m_pStepList;
    m_pStepList = nullptr;
    if (m_hAccel) {
        DestroyAcceleratorTable(m_hAccel);
        m_hAccel = nullptr;
    }
}

CWnd* CGVLPartProgramStatusWnd::Create(CWnd* parent) { return CreatePane(parent); }

int CGVLPartProgramStatusWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CLQDockingDialog::OnCreate(createStruct) == -1)
        return -1;
    m_pStepList = GVLStepList::Create(this, kStepListId, kIconBitmap);
    // Returning -1 makes the window creation fail, so a created pane starts with a list.
    if (!m_pStepList)
        return -1;

    // The frame's keys work while the pane has the focus.
    if (!m_hAccel)
        m_hAccel = LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(kAcceleratorTable));
    return 0;
}

BOOL CGVLPartProgramStatusWnd::OnInitDialog()
{
    CLQDockingDialog::OnInitDialog();
    FitStepList();
    return TRUE;
}

void CGVLPartProgramStatusWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDockingDialog::OnSize(type, cx, cy);
    FitStepList();
}

void CGVLPartProgramStatusWnd::FitStepList()
{
    // Sizing can happen while there is no list or the list has no window.
    if (!m_pStepList || !m_pStepList->GetSafeHwnd())
        return;
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    m_pStepList->MoveWindow(0, 0, client.right - client.left, client.bottom - client.top);
}

void CGVLPartProgramStatusWnd::OnDestroy()
{
    if (m_pStepList) {
        // The records go while the list still exists, and the pointer is nulled afterwards so that
        // later calls and the destructor see no list.
        RemoveAllRecords();
        m_pStepList->DestroyWindow();
        // A window made again makes its own list.
        delete m_pStepList;
        m_pStepList = nullptr;
    }
    CLQDockingDialog::OnDestroy();
}

LRESULT CGVLPartProgramStatusWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CLQDockingDialog::WindowProc(message, wParam, lParam);
    // The paint manager holds a colour value, not a system colour index, so it has to be set again
    // when the system colours change.
    if (message == WM_SYSCOLORCHANGE && m_pStepList)
        m_pStepList->GetKitPaintManager()->m_clrGridLine = GetSysColor(COLOR_3DFACE);
    return result;
}

// Leaves the display alone; callers that keep the list follow up with Populate.
void CGVLPartProgramStatusWnd::RemoveAllRecords()
{
    if (m_pStepList && m_pStepList->GetRecords())
        m_pStepList->GetRecords()->RemoveAll();
}

void CGVLPartProgramStatusWnd::SetRecordColor(LQUiReportRecord* record, COLORREF color)
{
    for (int i = 0; i < record->GetItemCount(); ++i)
        record->GetItem(i)->SetBackgroundColor(color);
}

void CGVLPartProgramStatusWnd::ShowProgramSteps()
{
    CGVLPaneLinks::ShowPane(kPaneId);
    if (!m_pStepList)
        return;
    RemoveAllRecords();
    // With no active program this becomes null, the list ends up empty and ShowCurrentStep returns
    // early.
    m_pProgram = GetGEProgramLogicManager().GetActiveProgram();
    if (m_pProgram) {
        CGEActionManager& steps = m_pProgram->GetActionManager();
        for (int i = 0; i < steps.GetActionCount(); ++i) {
            CLQAction* action = steps.GetAction(i);
            // A null action gets default content and is skipped like an unlisted kind.
            const StepContent content = action ? stepContent(action) : StepContent();
            if (!content.listed)
                continue;
            auto* record = new LQUiReportRecord;
            auto* icon = new CLQReportRecordItemImage(
                content.bitmap, content.deletion ? LQUiColorRef::LIGHTGREEN : LQUI_REPORT_COLOR_NONE);
            icon->SetEditable(FALSE);
            record->AddItem(icon);
            // The item keeps its own copy of the pixels.
            if (content.bitmap)
                ::DeleteObject(content.bitmap);
            auto* name = new CLQReportRecordItemText(content.name);
            name->SetEditable(FALSE);
            record->AddItem(name);
            // Comes after both items are added, since the colour is set on the items present at
            // that moment.
            SetRecordColor(record, GetPendingColor());
            m_pStepList->AddRecord(record);
        }
    }
    m_pStepList->Populate();
}

void CGVLPartProgramStatusWnd::ShowCurrentStep()
{
    if (!m_pProgram || !m_pStepList)
        return;
    LQUiReportRecords* records = m_pStepList->GetRecords();
    const int current = m_pProgram->GetActionManager().GetCurrentCommandIndex();
    // Also covers an empty list: with 0 records the upper limit is -1, so no index passes.
    if (current < 0 || current > records->GetCount() - 1)
        return;
    // With current at 3, rows 0 to 2 become passed and row 3 current. Later rows keep the colour
    // they had.
    for (int i = 0; i < current; ++i)
        SetRecordColor(records->GetAt(i), kPassedColor);
    SetRecordColor(records->GetAt(current), GetCurrentColor());
    m_pStepList->Populate();
    // In view: scrolled up to it, or down until it is the last whole row.
    const int top = m_pStepList->GetTopRowIndex();
    // At least 1, because a page of 0 would make the lower branch scroll to the row after the
    // current one.
    const int page = std::max(1, m_pStepList->GetPageRowCount());
    // With top 4 and a page of 10, rows 4 to 13 are in view. Step 14 sets the top to 5, making it
    // the last row, while step 2 sets the top to 2.
    if (current < top)
        m_pStepList->SetTopRow(current);
    else if (current >= top + page)
        m_pStepList->SetTopRow(current - page + 1);
}

void CGVLPartProgramStatusWnd::CloseStatus()
{
    CGVLPaneLinks::CloseStatusDockingPane();
    RemoveAllRecords();
    // Checked after the hook has run, and the pane can also be asked to close when it has no
    // window.
    if (m_pStepList)
        m_pStepList->Populate();
}
