// The frame's notifications from the kit and its dialogs, the keyboard relays to the panes, the
// preference and customize-tools dialogs and the small services the commands share.
#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalpanes/CGVLDiagramWnd.h>
#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CGVLNavigatorWnd.h>
#include <quendalimage/CGVLZoomWnd.h>
#include <quendalimage/GVLZoomList.h>

#include <quendalhub/CGVLExtMessageManager.h>

#include <quendalsettings/CGVLAdminLockPropertyWnd.h>
#include <quendalsettings/CGVLAlignPropertyWnd.h>
#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLCustomizeToolPane.h>
#include <quendalsettings/CGVLDisplayPropertyWnd.h>
#include <quendalsettings/CGVLGeneralPropertyWnd.h>
#include <quendalsettings/CGVLHistoryPropertyWnd.h>

#include <lquimanager/CLQPreferenceDialog.h>
#include <lquimanager/CLQWindowLayoutManager.h>
#include <lquimanager/CLQZoomNavigatorPropertyWnd.h>
#include <lquimanager/LQUIManagerMessages.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAnglePropertyWnd.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectBaseProperty.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEAlignToolManager.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqreportmanager/CLQReportPropertyManager.h>

#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiTaskPanel.h>

#include <lqappinfo/CLQAdminInfoManager.h>
#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/CStatusBar.h>
#include <mfcwnd/MenuResource.h>
#include <mfcwnd/MessageBox.h>

#include <mfc/CMenu.h>

#include <win32/Resource.h>
#include <win32/WindowInput.h>

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Set through SetPreferenceHost and shared by the whole process, not kept per frame. While it is
// null, languageValue() supplies a stand-by variable, so the general page always gets a valid
// address to edit.
int* g_language = nullptr;
// Not owned here. While it is null, closing the preference dialog with OK saves no layouts.
CLQWindowLayoutManager* g_savedLayouts = nullptr;

// The language value the "User Interface" page edits when the application has not named its own.
int* languageValue()
{
    if (g_language)
        return g_language;
    // Static because its address is handed out and must stay valid after the return. Each call
    // overwrites it with the current language, so a choice a page left in it does not last beyond
    // the next call.
    static int fallback = 0;
    fallback = static_cast<int>(LQF_GetGlobalAppInfo().GetCurrentLanguage());
    return &fallback;
}

// A pop-up of the menu resource without the items of one command (0: all items).
std::unique_ptr<CMenu> popupWithout(UINT menuId, UINT leftOut)
{
    HMENU menu = LoadMenuA(nullptr, MAKEINTRESOURCE(menuId));
    const CMenu* source = menu ? CMenu::FromHandle(menu) : nullptr;
    const CMenu* first = source ? source->GetSubMenu(0) : nullptr;
    std::unique_ptr<CMenu> popup;
    // Only the first submenu of the resource is copied. A missing resource or an absent submenu
    // gives a null result, which the caller must test before tracking the pop-up.
    if (first) {
        popup = std::make_unique<CMenu>();
        popup->CreatePopupMenu();
        for (int i = 0; i < first->GetMenuItemCount(); ++i) {
            const UINT id = first->GetMenuItemID(i);
            // Leaving one command out takes nothing but its own item, and a separator next to it
            // stays. Only id and text are carried over, so a greyed or checked state in the
            // resource does not reach the copy.
            if (leftOut && id == leftOut)
                continue;
            CString text;
            first->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            const UINT state = first->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
            if (state & MF_SEPARATOR)
                popup->AppendMenu(MF_SEPARATOR);
            else
                popup->AppendMenu(MF_STRING, id, text.GetString());
        }
    }
    // Destroying the loaded menu also destroys its submenus, so this has to wait until the loop is
    // done with `first`. The copy lives on because AppendMenu keeps its own text.
    if (menu)
        DestroyMenu(menu);
    return popup;
}

// Runs a preference dialog over the pages, each made a page, created and added under its caption; a
// page that cannot be created is left out.
int runPreferenceDialog(CWnd* notify, const CString& title, const char* section,
                        const std::vector<std::pair<UINT, CLQPreferencePage*>>& pages, int startPage,
                        CLQWindowLayoutManager* saveOnOk)
{
    CLQPreferenceDialog dialog(nullptr, title);
    dialog.SetSection(section);
    dialog.SetNotifyWnd(notify);
    for (const auto& [caption, page] : pages) {
        page->SetPage(TRUE);
        if (!page->Create(nullptr)) {
            // The page has not been given to the dialog yet, so it is freed here. Pages that were
            // added must not be deleted in this function.
            delete page;
            continue;
        }
        dialog.AddPage(caption, page, -1);
    }
    // The start page counts the pages that were really added. With captions 1202, 1203 and 1204
    // and a failed 1203, start page 1 opens 1204. A negative or too large number leaves the
    // dialog's own choice of first page.
    if (startPage >= 0 && startPage < dialog.GetPageCount())
        dialog.SetInitialPage(startPage);
    const int result = static_cast<int>(dialog.DoModal());
    // Layouts are written only after the modal loop has ended with OK. Any other result leaves the
    // stored layouts as they are.
    if (result == IDOK && saveOnOk)
        saveOnOk->Save();
    return result;
}

// The zoom list's entry for a window: its scale in whole percent.
int zoomPercent(const CGVLImageWnd& window) { return static_cast<int>(window.GetScale() * 100 + 0.00005); }

// The one format for zoom texts, 50 giving "50%". SyncZoomCombo compares the combo's text with
// this result, so a second format elsewhere would make every comparison fail. The small addend in
// zoomPercent guards its truncation: 0.29 * 100 is 28.999999999999996 in double arithmetic and
// would otherwise show as 28.
CString zoomText(int percent)
{
    CString text;
    text.Format("%d%%", percent);
    return text;
}

} // namespace

// Only the two addresses are kept, so both objects must outlive every preference dialog shown
// afterwards. Null is allowed for either one.
void CGVLMainFrameWnd::SetPreferenceHost(int* language, CLQWindowLayoutManager* savedLayouts)
{
    g_language = language;
    g_savedLayouts = savedLayouts;
}

// The handlers capture the frame itself and read its members when a command arrives, not when it
// is registered. Registration can therefore come before the diagram pane exists.
void CGVLMainFrameWnd::RegisterNotifyCommands()
{
    OnCommand(kEnterCommand, CN_COMMAND, [this] { m_wndObserver.GetPoint(); });
    OnCommand(kToggleMultiPointCommand, CN_COMMAND, [this] { m_wndObserver.ToggleMultiMode(); });
    OnCommand(kFinishMultiPointCommand, CN_COMMAND, [this] { m_wndObserver.FinishMultiMode(); });
    OnCommand(kEscapeCommand, CN_COMMAND, [this] { OnEscapeKey(); });
    // Ctrl with the numeric pad's +, -, * and the unselect command reach the diagram pane.
    OnCommand(kDiagramZoomInCommand, CN_COMMAND, [this] {
        // Without a diagram pane the command is still taken but has no effect. The three handlers
        // below follow the same rule.
        if (m_pDiagramWnd)
            m_pDiagramWnd->ZoomIn();
    });
    OnCommand(kDiagramZoomOutCommand, CN_COMMAND, [this] {
        if (m_pDiagramWnd)
            m_pDiagramWnd->ZoomOut();
    });
    OnCommand(kDiagramZoomFitCommand, CN_COMMAND, [this] {
        if (m_pDiagramWnd)
            m_pDiagramWnd->ZoomFit();
    });
    OnCommand(kDiagramUnselectCommand, CN_COMMAND, [this] {
        if (m_pDiagramWnd)
            m_pDiagramWnd->RevokeSelection();
    });
    OnCommand(kCloseCommand, CN_COMMAND, [this] { OnCloseImage(); });
    OnCommand(kHelpTopicsCommand, CN_COMMAND, [this] { OnHelpTopics(); });
}

// ---- kit notifications -------------------------------------------------------------------------------

CWnd* CGVLMainFrameWnd::PaneWindow(UINT paneId)
{
    // Each pane's window and how it is made with the frame as parent.
    const auto make = [](CWnd* window, auto create) -> CWnd* {
        // The create lambdas for the pointer members dereference them without a test of their own.
        // This check has to come first, since it keeps them from running on null.
        if (!window)
            return nullptr;
        // A window that already has a handle is returned as it is, so asking again for the same
        // pane never creates it twice.
        return window->GetSafeHwnd() ? window : create();
    };
    // Pane 135 has no case, although it lies inside the run of numbers, and so gives null like any
    // unknown id. A new pane needs a case here and an id between kFirstPaneId and kLastPaneId, or
    // OnDockingPaneNotify never asks for it.
    switch (paneId) {
    case 130:
        return make(&m_wndDRO, [this] { return m_wndDRO.Create(this); });
    case 131:
        return make(&m_wndObserver, [this] { return m_wndObserver.Create(this); });
    case 132:
        return make(&m_wndInput, [this] { return m_wndInput.Create(this); });
    case 133:
        return make(&m_wndMeasure, [this] { return m_wndMeasure.Create(this); });
    case 134:
        return make(&m_wndPartProgram, [this] { return m_wndPartProgram.Create(this); });
    case 136:
        return make(m_pDiagramWnd, [this] { return m_pDiagramWnd->CreatePane(this); });
    case 137:
        return make(m_pResultUserWnd, [this] { return m_pResultUserWnd->CreatePane(this); });
    case 138:
        return make(m_pResultBasicWnd, [this] { return m_pResultBasicWnd->CreatePane(this); });
    case 139:
        return make(m_pResultStatisticWnd, [this] { return m_pResultStatisticWnd->CreatePane(this); });
    case 140:
        return make(m_pZoomWnd, [this] { return m_pZoomWnd->CreatePane(this); });
    case 141:
        return make(m_pNavigatorWnd, [this] { return m_pNavigatorWnd->CreatePane(this); });
    case 142:
        return make(&m_wndHistory, [this] { return m_wndHistory.Create(this); });
    case 143:
        return make(&m_wndPartProgramStatus, [this] { return m_wndPartProgramStatus.Create(this); });
    case 144:
        return make(&m_wndFocusIndicator, [this] { return m_wndFocusIndicator.Create(this); });
    case 145:
        return make(m_pResultRescanWnd, [this] { return m_pResultRescanWnd->CreatePane(this); });
    default:
        return nullptr;
    }
}

// Pane windows are made on demand: the first show notification of an empty pane fetches its window
// from PaneWindow and attaches it. Until then the window may have no handle, which is why other
// methods test GetSafeHwnd before they use a pane. Notifications other than show and action return
// 0.
LRESULT CGVLMainFrameWnd::OnDockingPaneNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam == LQUI_DPN_SHOWWINDOW) {
        auto* pane = reinterpret_cast<LQUiDockingPane*>(lParam);
        if (!pane)
            return 0;
        const UINT id = pane->GetID();
        // A pane that already has a child keeps it, and ids outside the frame's range are left
        // alone. Both count as handled.
        if (pane->GetChild() || id < kFirstPaneId || id > kLastPaneId)
            return 1;
        CWnd* window = PaneWindow(id);
        if (!window)
            return 1;
        pane->Attach(window);
        // The zoom and navigator panes draw what the active image sends them. One attached just
        // now has received nothing yet, so the image is asked to fill it, after Attach so that the
        // window is in place.
        CGVLImageWnd* active = GetActiveImageWnd();
        if (active && id == 140)
            active->RefreshPanes(CGVLImageWnd::kRefreshZoomCombo | CGVLImageWnd::kRefreshZoomPane);
        else if (active && id == 141)
            active->RefreshPanes(CGVLImageWnd::kRefreshNavigatorImage |
                                 CGVLImageWnd::kRefreshNavigatorPosition);
        return 1;
    }
    if (wParam == LQUI_DPN_ACTION) {
        auto* action = reinterpret_cast<LQUiDockingPaneAction*>(lParam);
        if (!action)
            return 0;
        // Only the window-layout lock in force refuses; a missing lock property refuses nothing.
        action->bCancel = LockRule(0) == FALSE;
        return 1;
    }
    return 0;
}

// With more than one image container the click is left unhandled. Otherwise a click beside the
// tabs is swallowed, and one on a tab gives the focus back to the active image before the tabs are
// redrawn.
LRESULT CGVLMainFrameWnd::OnTabClientClick(WPARAM, LPARAM lParam)
{
    if (CGVLImageWndContainer::GetContainerCount() > 1)
        return 0;
    // The macros read the packed halves as signed values, so coordinates below zero survive. Plain
    // LOWORD and HIWORD would turn -5 into 65531.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (m_wndTabClient.HitTest(point) < 0)
        return 1;
    if (CGVLImageWnd* active = GetActiveImageWnd())
        active->SetFocus();
    m_wndTabClient.Refresh();
    return 1;
}

LRESULT CGVLMainFrameWnd::OnTaskPanelNotify(WPARAM wParam, LPARAM lParam)
{
    const auto* item = reinterpret_cast<const LQUiTaskPanelItem*>(lParam);
    if (!item)
        return 0;
    const LQUiTaskPanel* panel = item->GetTaskPanel();
    const UINT panelId = panel ? panel->GetDlgCtrlID() : 0;
    if (wParam == LQUI_TPN_CLICK)
        return OnTaskPanelClick(panelId, item->GetID());
    if (wParam == LQUI_TPN_RCLICK)
        return OnTaskPanelRightClick(panelId, item->GetID());
    return 0;
}

LRESULT CGVLMainFrameWnd::OnTaskPanelClick(UINT panelId, UINT commandId)
{
    switch (panelId) {
    case kInputPanelId: {
        // The tool must be selected before the active input is read below, because the measure to
        // follow is that of the input this selection makes active.
        m_wndInput.SelectTool(commandId);
        // A built-in measure program follows the measure its new input belongs to.
        const CGEProgramBase* program = GetGEProgramLogicManager().GetActiveProgram();
        const CGEInputBase* input = GetGEInputManager().GetActiveInput();
        CLQGraphicObjectBase* shape = input ? input->GetGraphicObject() : nullptr;
        // Every link may be absent: no input, no shape, or a shape whose property is of another
        // type. Each case ends in a null property, and the measure pane then keeps its selection.
        auto* property =
            shape ? dynamic_cast<CGEInputObjectBaseProperty*>(shape->GetObjectProperty()) : nullptr;
        if (program && CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(program->GetProgramID()) &&
            property && !property->GetMeasureID().IsEmpty()) {
            const CLQGUID measure = property->GetMeasureID();
            // A measure whose tool is no longer found falls back to the first measure tool, so the
            // pane does not stay on a tool that has nothing to do with the new input.
            if (GetGEMeasureProgramToolManager().FindTool(measure))
                m_wndMeasure.SelectToolByID(measure);
            else
                m_wndMeasure.SelectTool(kFirstMeasureToolCommand);
        }
        return 1;
    }
    case kMeasurePanelId:
        m_wndMeasure.SelectTool(commandId);
        return 1;
    case kPartProgramPanelId:
        m_wndPartProgram.SelectTool(commandId);
        return 1;
    default:
        return 0;
    }
}

LRESULT CGVLMainFrameWnd::OnTaskPanelRightClick(UINT panelId, UINT commandId)
{
    if (panelId != kInputPanelId && panelId != kMeasurePanelId && panelId != kPartProgramPanelId)
        return 0;
    BOOL builtIn = FALSE;
    // The measure panel is not subject to a lock rule here; a built-in tool merely loses its
    // delete item. The part program panel asks rule 9 and the input panel rule 8, and a FALSE
    // there swallows the click without a menu.
    if (panelId == kMeasurePanelId) {
        const CGETool* tool = GetGEMeasureProgramToolManager().FindTool(commandId);
        builtIn = tool && CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(tool->GetToolID());
    } else if (panelId == kPartProgramPanelId) {
        if (LockRule(9) == FALSE)
            return 1;
    } else {
        if (LockRule(8) == FALSE)
            return 1;
        const CGETool* tool = GetGEInputToolManager().FindTool(commandId);
        // Key input and selecter tools get no pop-up at all, and the click is reported as
        // unhandled.
        if (tool && (CGEHelper::IsKeyInputTool(tool->GetToolID()) ||
                     CGEHelper::IsSelecterInputTool(tool->GetToolID())))
            return 0;
    }
    // The part program panel shares the measure panel's menu. The switch below must therefore look
    // at the panel again to reach the right pane.
    const UINT menuId = panelId == kInputPanelId ? kInputToolMenu : kMeasureToolMenu;
    const std::unique_ptr<CMenu> popup = popupWithout(menuId, builtIn ? kToolDeleteCommand : 0);
    if (!popup)
        return 0;
    const QPoint at = QCursor::pos();
    // The flags make the call return the chosen id instead of sending a command, so the switch is
    // the only place where a choice takes effect. Dismissing the menu ends in the default case.
    const UINT chosen = LQUiCommandBars::TrackPopupMenu(
        popup.get(), LQUI_TPM_RETURNCMD | LQUI_TPM_NONOTIFY | LQUI_TPM_RIGHTBUTTON, at.x(), at.y(), this);
    switch (chosen) {
    case kToolDeleteCommand:
        if (panelId == kMeasurePanelId)
            m_wndMeasure.DeleteProgramTool(commandId);
        else if (panelId == kPartProgramPanelId)
            m_wndPartProgram.DeleteProgramTool(commandId);
        break;
    case kToolPropertyCommand:
        if (panelId == kMeasurePanelId)
            m_wndMeasure.ShowProgramProperty(commandId);
        else if (panelId == kPartProgramPanelId)
            m_wndPartProgram.ShowProgramProperty(commandId);
        else
            m_wndInput.ShowToolProperty(commandId);
        break;
    case kInputToolPropertyCommand:
        if (panelId == kInputPanelId)
            m_wndInput.ShowToolProperty(commandId);
        break;
    default:
        break;
    }
    return 0;
}

// ---- preference notifications ------------------------------------------------------------------------

void CGVLMainFrameWnd::ApplyAngleToNominals()
{
    // Walks the default programs down to each result element. Programs, measures, results and
    // elements may be null, and the loop conditions skip them, so keep those tests when changing
    // the nesting.
    CGEMeasureProgramManager& programs = GetGEMeasureProgramManager();
    for (int p = 0; p < programs.GetDefaultProgramCount(); ++p) {
        CGEProgramBase* program = programs.GetDefaultProgram(p);
        for (int m = 0; program && m < program->GetMeasureCount(); ++m) {
            CGEMeasureBase* measure = program->GetMeasure(m);
            if (!measure)
                continue;
            CGEResultPtrArray& results = measure->GetResults();
            for (int r = 0; r < static_cast<int>(results.GetSize()); ++r) {
                const CGEResultBase* result = results[r];
                for (int e = 0; result && e < result->GetResultElementCount(); ++e) {
                    const CGEResultElement* element = result->GetResultElement(e);
                    CGENominal* nominal = element ? element->GetNominal() : nullptr;
                    // Only nominals that already have an angle property receive the configured
                    // one. Setting it on the others would give an angle format to values that have
                    // none.
                    if (nominal && nominal->GetAngleProperty())
                        nominal->SetAngleProperty(&CGEConfig::AngleProperty);
                }
            }
        }
    }
}

void CGVLMainFrameWnd::OnChartDialogClosed(BOOL cancelled)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active)
        return;
    // The selection is dropped however the dialog was closed, but the data is reset only on
    // cancel. Doing that after OK as well would discard the accepted changes.
    if (CLQChartObjectManager* reticle = active->GetReticleManager()) {
        reticle->UnSelectObjects();
        if (cancelled)
            reticle->ResetData();
    }
    active->RestoreMode();
    // Inputs and annotations are made visible again after OK and cancel alike, so closing the
    // dialog cannot leave either layer hidden.
    if (CLQGraphicObjectManager* input = active->GetInputManager())
        input->SetShow(1);
    if (CLQGraphicObjectManager* annotations = active->GetAnnotationManager())
        annotations->SetShow(1);
    RestoreLayerMode();
}

// For an applied page lParam carries the number under which ShowPreferenceDialog lists it; for OK
// and cancel it carries the dialog's id. Renumbering a page means changing both places.
LRESULT CGVLMainFrameWnd::OnPreferenceNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam == LQPREFERENCE_APPLIED) {
        // Pages 1203, 1208 and 1209 need no work here. The lock page reports through the handler
        // that ShowPreferenceDialog installs for as long as it runs.
        switch (lParam) {
        case 1202: {
            CString text;
            text.LoadString(kRestartString);
            AfxMessageBox(text.GetString());
            break;
        }
        case 1204:
            if (CGVLImageWnd* active = GetActiveImageWnd()) {
                // The display page was opened on the active window's property, so the
                // configuration takes its value from that window. Without an active image it stays
                // unchanged.
                CGVLConfig::DisplayProperty = active->GetDisplayProperty();
                active->Invalidate();
            }
            break;
        case 1205:
            // The pane object can exist before its window does, so both are tested. A pane not yet
            // created is skipped.
            if (m_pZoomWnd && m_pZoomWnd->GetSafeHwnd()) {
                m_pZoomWnd->SetProperty(CGVLConfig::ZoomProperty);
                m_pZoomWnd->Invalidate();
                if (CGVLImageWnd* active = GetActiveImageWnd())
                    active->RefreshPanes(CGVLImageWnd::kRefreshZoomPane);
            }
            if (m_pNavigatorWnd && m_pNavigatorWnd->GetSafeHwnd()) {
                m_pNavigatorWnd->SetProperty(CGVLConfig::NavigatorProperty);
                m_pNavigatorWnd->Invalidate();
            }
            break;
        case 1210:
            ApplyAngleToNominals();
            break;
        default:
            break;
        }
        return 1;
    }
    if (wParam == LQPREFERENCE_OK || wParam == LQPREFERENCE_CANCEL) {
        // Only the chart property dialog has something to restore. Closing any other dialog is
        // just acknowledged.
        if (static_cast<UINT>(lParam) == kChartPropertyDialogId)
            OnChartDialogClosed(wParam == LQPREFERENCE_CANCEL);
        return 1;
    }
    return 0;
}

// ---- relays ------------------------------------------------------------------------------------------

void CGVLMainFrameWnd::OnEscapeKey()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    // Escape acts only while the live video window is both the active image and the focus owner.
    // In a loaded image or a pane it does nothing here.
    if (!active || CWnd::GetFocus() != active || active != CGVLImageWnd::GetVideoWnd())
        return;
    CGEInputObjectManager* manager = active->GetInputManager();
    const CGEInputBase* input = GetGEInputManager().GetActiveInput();
    // Starting the shape again with the id of the input already active begins the same input
    // afresh. This requires the input manager to be the active graphic manager, so Escape does not
    // disturb work on another layer.
    if (manager && active->GetActiveGraphicManager() == manager && input)
        active->StartInputShape(input->GetInputID());
}

void CGVLMainFrameWnd::OnCloseImage()
{
    const CGVLImageWnd* active = GetActiveImageWnd();
    // The video window is never closed by this command, only other images are.
    if (!active || active == CGVLImageWnd::GetVideoWnd())
        return;
    // WM_CLOSE goes through the child window's own close handling, which destroying the window
    // directly would bypass.
    if (CMDIChildWnd* child = MDIGetActive())
        child->SendMessage(WM_CLOSE);
}

void CGVLMainFrameWnd::OnHelpTopics()
{
    const CString path = LQF_GetGlobalAppInfo().GetHelpPathName();
    const QString file = QString::fromUtf8(path.GetString());
    // The file is opened by its desktop handler as a document, never run through a shell.
    if (!path.IsEmpty() && QFileInfo(file).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// ---- dialogs -----------------------------------------------------------------------------------------

int CGVLMainFrameWnd::ShowPreferenceDialog(int startPage)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    // Built ahead of the list because its message window must be set through its own type; the
    // list holds plain page pointers.
    auto* angle = new CGEAnglePropertyWnd(&CGEConfig::AngleProperty, nullptr);
    angle->SetMessageWnd(&GetGVLExtMessageManager());
    // The position in this list is the start page number: 2 opens 1204, while 1210 at position 5
    // comes before 1209 at position 6. Moving an entry changes what callers of startPage get. The
    // pages pass to runPreferenceDialog, so nothing is deleted here.
    const std::vector<std::pair<UINT, CLQPreferencePage*>> pages = {
        {1202, new CGVLGeneralPropertyWnd(languageValue(), nullptr)},
        {1203, new CGVLAdminLockPropertyWnd(nullptr)},
        {1204, new CGVLDisplayPropertyWnd(active ? active->GetDisplayProperty() : CGVLConfig::DisplayProperty,
                                          nullptr)},
        {1205,
         new CLQZoomNavigatorPropertyWnd(&CGVLConfig::ZoomProperty, &CGVLConfig::NavigatorProperty, nullptr)},
        {1208, new CGVLHistoryPropertyWnd(&CGVLConfig::HistoryProperty, nullptr)},
        {1210, angle},
        {1209, new CGVLAlignPropertyWnd(&GetGEAlignManager(), nullptr)},
    };
    // Locks applied on their page reach the layouts and the history at once.
    const auto previous = CGVLAdminLockPropertyWnd::SetLocksAppliedHandler([this] {
        // Saving comes first so that the reload starts from the present arrangement; the other way
        // round, it would be replaced by an older stored one.
        SaveLayouts();
        LoadLayouts();
        const CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        const CLQAdminLockProperty* lock0 = admin.FindAdminLockProperty(0);
        // The argument is false only when an administrator is authenticated, lock 0 exists and it
        // is in use. A missing lock gives true.
        ApplyWindowLayoutLock(!(admin.IsAuthenticated() && lock0 && lock0->GetUse()));
        ApplyHistoryLock();
    });
    const int result =
        runPreferenceDialog(this, CString(), kPreferenceSection, pages, startPage, g_savedLayouts);
    // The handler is shared by all lock pages and captures this frame. Putting the previous one
    // back keeps it from being called once the dialog is gone.
    CGVLAdminLockPropertyWnd::SetLocksAppliedHandler(previous);
    return result;
}

int CGVLMainFrameWnd::ShowCustomizeToolsDialog(int startPage)
{
    CString title;
    title.LoadString(kCustomizeToolsTitle);
    // Each page edits the tools of one manager. The captions skip 483, so start page 3 opens 484.
    const std::vector<std::pair<UINT, CLQPreferencePage*>> pages = {
        {480, new CGVLCustomizeToolPane(&GetGEInputToolManager(), nullptr)},
        {481, new CGVLCustomizeToolPane(&GetGEMeasureProgramToolManager(), nullptr)},
        {482, new CGVLCustomizeToolPane(&GetGEPartProgramToolManager(), nullptr)},
        {484, new CGVLCustomizeToolPane(&GetGEAlignToolManager(), nullptr)},
        {485, new CGVLCustomizeToolPane(&GetGEConstructToolManager(), nullptr)},
        {486, new CGVLCustomizeToolPane(&GetGERelationToolManager(), nullptr)},
    };
    // No layout manager is passed, so OK in this dialog does not save the window layouts.
    return runPreferenceDialog(this, title, kCustomizeToolsSection, pages, startPage, nullptr);
}

// ---- services of the commands ------------------------------------------------------------------------

void CGVLMainFrameWnd::RefreshZoomCombo()
{
    const CGVLImageWnd* active = GetActiveImageWnd();
    if (!active || !m_pZoomCombo)
        return;
    m_pZoomCombo->ResetContent();
    // The list is reset before the current scale is added, so odd percentages from earlier
    // refreshes do not pile up. A scale of 0.37 adds 37 if the list lacks it, and the combo can
    // then offer "37%".
    ResetZoomList();
    const int percent = zoomPercent(*active);
    if (!HasZoom(percent))
        AddZoom(percent);
    for (int i = 0; i < GetZoomCount(); ++i)
        m_pZoomCombo->AddString(GetZoomText(i));
    // Set last, because emptying and refilling the combo would lose a text set earlier.
    m_pZoomCombo->SetEditText(zoomText(percent));
    // The bar draws the combo's text: it shows the new one only once it repaints.
    if (m_pViewBar && m_pViewBar->GetSafeHwnd())
        m_pViewBar->Invalidate(FALSE);
}

void CGVLMainFrameWnd::SyncZoomCombo()
{
    const CGVLImageWnd* active = GetActiveImageWnd();
    // The combo is refilled only when its text differs from the current scale, which spares a
    // rebuild and a repaint when nothing has changed.
    if (active && m_pZoomCombo && m_pZoomCombo->GetEditText() != zoomText(zoomPercent(*active)))
        RefreshZoomCombo();
}

BOOL CGVLMainFrameWnd::RefreshReportCombos()
{
    if (m_pReportAdvancedCombo) {
        m_pReportAdvancedCombo->ResetContent();
        const CLQExcelReportPropertyArray& excel = CGVLConfig::ExcelReportProperties;
        for (int i = 0; i < static_cast<int>(excel.GetSize()); ++i)
            m_pReportAdvancedCombo->AddString(excel[i].GetName());
        // The stored index may no longer fit the list. With two reports, index 3 selects the first
        // one and index 1 selects the second; a negative index selects none, and an empty list is
        // left without a selection.
        const int last = CGVLConfig::ExcelReportIndex;
        const int count = m_pReportAdvancedCombo->GetCount();
        if (last < count)
            m_pReportAdvancedCombo->SetCurSel(last < 0 ? -1 : last);
        else if (count > 0)
            m_pReportAdvancedCombo->SetCurSel(0);
    }
    if (m_pReportBasicCombo) {
        m_pReportBasicCombo->ResetContent();
        CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
        for (int i = 0; i < reports.GetPropertyCount(); ++i) {
            CLQReportSettingProperty* setting = reports.GetReportProperty(i);
            // Settings not in use are left out, and so is a second one with a name already listed.
            // Row numbers therefore do not match the manager's indexes: if the second of three is
            // unused, the third sits in row 1.
            if (!setting || !setting->IsUse() ||
                m_pReportBasicCombo->FindStringExact(setting->GetName()) >= 0)
                continue;
            const int at = m_pReportBasicCombo->AddString(setting->GetName());
            // The row carries the setting's address, because its number cannot lead back to the
            // setting. The address is borrowed from the report manager and can outlive its object,
            // so GetSelectedReportSetting checks it before handing it out.
            m_pReportBasicCombo->SetItemData(at, reinterpret_cast<DWORD_PTR>(setting));
        }
        const CLQGUID last = reports.GetLastPropertySelectedProperty();
        int selection = -1;
        for (int i = 0; !last.IsEmpty() && i < m_pReportBasicCombo->GetCount(); ++i) {
            const auto* setting =
                reinterpret_cast<const CLQReportSettingProperty*>(m_pReportBasicCombo->GetItemData(i));
            if (setting && setting->GetID() == last) {
                selection = i;
                break;
            }
        }
        // When no selection was remembered, or the remembered setting is not in the list, the
        // first row is taken. An empty combo ends with -1.
        if (selection < 0 && m_pReportBasicCombo->GetCount() > 0)
            selection = 0;
        m_pReportBasicCombo->SetCurSel(selection);
    }
    return TRUE;
}

CLQReportSettingProperty* CGVLMainFrameWnd::GetSelectedReportSetting()
{
    if (!m_pReportBasicCombo)
        return nullptr;
    const int selection = m_pReportBasicCombo->GetCurSel();
    if (selection < 0)
        return nullptr;
    auto* chosen = reinterpret_cast<CLQReportSettingProperty*>(m_pReportBasicCombo->GetItemData(selection));
    // A setting the manager no longer holds (deleted since the combo was filled) is no answer.
    const CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
    // Only addresses are compared and `chosen` is never dereferenced, since its object may already
    // be deleted.
    for (int i = 0; chosen && i < reports.GetPropertyCount(); ++i)
        if (reports.GetReportProperty(i) == chosen)
            return chosen;
    return nullptr;
}

void CGVLMainFrameWnd::ShowFrameRate(const CString& text)
{
    const int index = m_wndStatusBar.CommandToIndex(kFrameRateIndicator);
    if (index < 0)
        return;
    // For this server the pane is emptied, not just left alone, so a rate shown for an earlier
    // server disappears.
    const bool silent =
        LQF_GetAcquisitionManager().GetAcquisitionServerInfo().GetCurServerName() == kNoFrameRateServer;
    m_wndStatusBar.SetPaneText(index, silent ? "" : text.GetString());
}

CWnd* CGVLMainFrameWnd::GetFocusedPaneWindow()
{
    if (!m_paneManager.GetHost())
        return nullptr;
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return nullptr;
    for (int i = 0; i < m_paneManager.GetPaneCount(); ++i) {
        const LQUiDockingPane* pane = m_paneManager.GetPaneAt(i);
        const QDockWidget* dock = pane ? pane->GetDockWidget() : nullptr;
        // The focus usually lies on a control deep inside a pane, hence the ancestor test. The
        // result can still be null for a matching pane that has no child attached.
        if (dock && (dock == focus || dock->isAncestorOf(focus)))
            return pane->GetChild();
    }
    return nullptr;
}

BOOL CGVLMainFrameWnd::IsDiagramFocused()
{
    const QWidget* focus = QApplication::focusWidget();
    // Focus on the active image is ruled out before the panes are searched. The cast below turns
    // both a null pane window and one of another type into FALSE.
    if (!focus || focus == GetActiveImageWnd())
        return FALSE;
    return dynamic_cast<CGVLDiagramWnd*>(GetFocusedPaneWindow()) ? TRUE : FALSE;
}
