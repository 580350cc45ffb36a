/*
 * Connects the panes with the code around them through one shared record of callbacks and pane
 * pointers. Requests go out through hooks, and an unset hook means no action, a null, zero or
 * FALSE result, or a coded fallback. Register and Unregister maintain the pane pointers, which are
 * never deleted here. Tool selection travels the other way, through selectors handed to
 * CGVLToolStateProperty that look up the registered pane.
 */
#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalpanes/CGVLInputWnd.h>
#include <quendalpanes/CGVLMeasureWnd.h>
#include <quendalpanes/CGVLPartProgramStatusWnd.h>
#include <quendalpanes/CGVLPartProgramWnd.h>

#include <quendalsettings/CGVLToolStateProperty.h>

#include <quendalhub/CGVLActionManager.h>

namespace {
struct Links
{
    CGVLPaneHooks hooks;
    CGVLInputWnd* input = nullptr;
    CGVLMeasureWnd* measure = nullptr;
    CGVLPartProgramWnd* partProgram = nullptr;
    CGVLPartProgramStatusWnd* status = nullptr;
};

// Built on the first call, so it is ready however early a pane registers or hooks are set.
Links& links()
{
    static Links l;
    return l;
}

template <typename Pane> void selectOn(Pane* pane, const CLQGUID& id)
{
    if (pane)
        pane->SelectToolByID(id);
}

// The record finds whichever panes are registered when it selects.
void installToolPanes()
{
    // The input selector doubles as the installed mark, so only the first registration of a tool
    // pane builds the selectors.
    if (CGVLToolStateProperty::GetToolPanes().input)
        return;
    CGVLToolPaneSelectors panes;
    panes.input = [](const CLQGUID& id) { selectOn(CGVLPaneLinks::GetInputPane(), id); };
    panes.measure = [](const CLQGUID& id) { selectOn(CGVLPaneLinks::GetMeasurePane(), id); };
    panes.partProgram = [](const CLQGUID& id) { selectOn(CGVLPaneLinks::GetPartProgramPane(), id); };
    CGVLToolStateProperty::SetToolPanes(std::move(panes));
}

// Callers with reference parameters spell out Args, because deduction from the argument alone
// would give a by-value type.
template <typename... Args> void call(const std::function<void(Args...)>& f, Args... args)
{
    if (f)
        f(args...);
}
} // namespace

// Replaces the whole set, so a hook left empty in the new one is cleared; Hooks() gives access to
// change a single one.
void CGVLPaneLinks::SetHooks(CGVLPaneHooks hooks) { links().hooks = std::move(hooks); }
CGVLPaneHooks& CGVLPaneLinks::Hooks() { return links().hooks; }

void CGVLPaneLinks::InputToolArmed(const CLQGUID& toolId)
{
    call<const CLQGUID&>(Hooks().inputToolArmed, toolId);
}
void CGVLPaneLinks::ShowPane(UINT paneId) { call<UINT>(Hooks().showPane, paneId); }
void CGVLPaneLinks::ClosePartProgramStatus()
{
    // A registered pane closes itself and clears its list, reaching the hook through
    // CloseStatusDockingPane. That separate method keeps CloseStatus from calling back into this
    // one without end.
    if (links().status)
        links().status->CloseStatus();
    else
        CloseStatusDockingPane();
}
void CGVLPaneLinks::CloseStatusDockingPane() { call(Hooks().closePartProgramStatus); }
void CGVLPaneLinks::RepaintDiagram() { call(Hooks().repaintDiagram); }
void CGVLPaneLinks::ClearResults() { call(Hooks().clearResults); }
CWnd* CGVLPaneLinks::GetNavigatorDialog()
{
    return Hooks().navigatorDialog ? Hooks().navigatorDialog() : nullptr;
}
CWnd* CGVLPaneLinks::GetNavigatorView() { return Hooks().navigatorView ? Hooks().navigatorView() : nullptr; }
BOOL CGVLPaneLinks::StartAlignment(int task)
{
    CWnd* navigator = GetNavigatorDialog();
    // TRUE means only that the hook was called with a navigator dialog; what the hook achieved is
    // not reported.
    if (!navigator || !Hooks().startAlignment)
        return FALSE;
    Hooks().startAlignment(navigator, task);
    return TRUE;
}
void CGVLPaneLinks::PlayConfirmSound() { call(Hooks().playConfirmSound); }
void CGVLPaneLinks::SelectMeasures(const CLQGUIDArray& shapeIds)
{
    call<const CLQGUIDArray&>(Hooks().selectMeasures, shapeIds);
}
void CGVLPaneLinks::UnselectMeasures(const CLQGUIDArray& shapeIds)
{
    call<const CLQGUIDArray&>(Hooks().unselectMeasures, shapeIds);
}
BOOL CGVLPaneLinks::DeleteSelectedResults()
{
    if (!Hooks().deleteSelectedResults)
        return FALSE;
    Hooks().deleteSelectedResults();
    return TRUE;
}
void CGVLPaneLinks::AddMeasureResults(CGEMeasureBase* measure)
{
    call<CGEMeasureBase*>(Hooks().addMeasureResults, measure);
}
void CGVLPaneLinks::RefreshResults() { call(Hooks().refreshResults); }
int CGVLPaneLinks::GetResultCount() { return Hooks().resultCount ? Hooks().resultCount() : 0; }
void CGVLPaneLinks::DeleteAllSteps()
{
    // The hook replaces the default removal and does not add to it.
    if (Hooks().deleteAllSteps)
        Hooks().deleteAllSteps();
    else
        GetGVLActionManager().RemoveAll();
}

CGVLInputWnd* CGVLPaneLinks::GetInputPane() { return links().input; }
CGVLMeasureWnd* CGVLPaneLinks::GetMeasurePane() { return links().measure; }
CGVLPartProgramWnd* CGVLPaneLinks::GetPartProgramPane() { return links().partProgram; }
CGVLPartProgramStatusWnd* CGVLPaneLinks::GetPartProgramStatusPane() { return links().status; }

// One pane of each type is kept, and the latest registration wins.
void CGVLPaneLinks::Register(CGVLInputWnd* pane)
{
    links().input = pane;
    installToolPanes();
}
void CGVLPaneLinks::Register(CGVLMeasureWnd* pane)
{
    links().measure = pane;
    installToolPanes();
}
void CGVLPaneLinks::Register(CGVLPartProgramWnd* pane)
{
    links().partProgram = pane;
    installToolPanes();
}
void CGVLPaneLinks::Register(CGVLPartProgramStatusWnd* pane) { links().status = pane; }

// Clears a slot only while it still holds this very pane. If A registers, then B of the same type,
// unregistering A leaves B in place.
void CGVLPaneLinks::Unregister(const void* pane)
{
    Links& l = links();
    if (l.input == pane)
        l.input = nullptr;
    if (l.measure == pane)
        l.measure = nullptr;
    if (l.partProgram == pane)
        l.partProgram = nullptr;
    if (l.status == pane)
        l.status = nullptr;
}
