/*
 * Builds the application's main MDI window, connects it to the other modules through tables of
 * callbacks, and takes it down in a fixed order. LoadFrame leads into OnCreate, which makes the
 * bars and docking panes, restores the placement and then hands hooks to the image windows, the
 * panes, the navigator and the notification hub. From then on messages arrive through WindowProc
 * and commands through OnCmdMsg, which holds most of them back while the active image window is in
 * a reticle or calibration kind. OnClose asks its questions first, then stops devices and links,
 * saves the layouts and destroys the window. The destructor takes back the hooks, because their
 * callbacks keep a plain pointer to the frame.
 */
#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalexport/CGVLPartnerLink.h>
#include <quendalexport/CGVLResultExportManager.h>
#include <quendalhub/CGVLExtMessageManager.h>  // the hub's links
#include <gaugeengine/CGEInputObjectManager.h> // the hub's links

#include <quendalpanes/CGVLDiagramWnd.h>
#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <quendalpanes/CGVLInputWnd.h>
#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalnavigator/CGVLFocusBoxManager.h>
#include <quendalnavigator/CGVLNavigatorDlg.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CGVLNavigatorWnd.h>
#include <quendalimage/CGVLZoomWnd.h>

#include <quendalservices/CGVLStageMonitor.h>

#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLAlignPropertyWnd.h>
#include <quendalsettings/CGVLDisplayPropertyWnd.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lquimanager/CLQCalibrationManagerDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>

#include <lqui/LQUiTaskPanel.h>

#include <lqip/CLQImageTracker.h>

#include <lqbase/CLQWindowPos.h>

#include <lqappinfo/CLQAdminInfoManager.h>
#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfc/CSingleLock.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/MenuResource.h>
#include <mfcwnd/OwnerDraw.h>

#include <win32/Resource.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

// Registers run-time class data so that MFC can create the frame from its CRuntimeClass, which
// needs a constructor without arguments.
IMPLEMENT_DYNCREATE(CGVLMainFrameWnd, CMDIFrameWnd)

namespace {

// Keeps the frame's services in a function-local static, so they exist before any frame does.
// SetServices replaces the whole set; what OnCreate reads from it has to be set before the frame
// is created, while the closing steps are read when OnClose runs.
CGVLMainFrameServices& services()
{
    static CGVLMainFrameServices s;
    return s;
}

// Runs an optional step. Calling an empty std::function throws std::bad_function_call, so a
// service that was not set is skipped.
void call(const std::function<void()>& step)
{
    if (step)
        step();
}

// The application title when the resource has no string of its own.
constexpr UINT kAppTitleString = 57344;
// The function keys have consecutive codes: VK_F1 is 0x70, so this is 0x73, the code of F4.
constexpr UINT kVkF4 = VK_F1 + 3;

// The commands a window in its reticle or calibration kind still takes: the hand tool and the zooms.
bool PassesCalibrationFilter(UINT id) { return id == 1230 || id == 1231 || id == 1233 || id == 1234; }

// With no active image window the answer is false, so an empty frame takes its commands as usual.
// OnCmdMsg and PreTranslateMessage both ask here.
bool ActiveWindowInReticleOrCalibrationKind()
{
    const CGVLImageWnd* active = GetActiveImageWnd();
    return active && active->IsReticleOrCalibrationKind();
}

} // namespace

CGVLMainFrameWnd::CGVLMainFrameWnd()
{
    // These seven windows are allocated before any pane exists. A pane that shows one becomes its
    // parent and deletes it; ReleaseWindows looks after those that never got a parent.
    m_pZoomWnd = new CGVLZoomWnd;
    m_pNavigatorWnd = new CGVLNavigatorWnd;
    m_pResultUserWnd = new CGVLResultUserWnd;
    m_pResultBasicWnd = new CGVLResultBasicWnd;
    m_pResultStatisticWnd = new CGVLResultStatisticWnd;
    m_pResultRescanWnd = new CGVLResultRescanWnd;
    m_pDiagramWnd = new CGVLDiagramWnd;
    m_guidAnnotationKind = CLQGUID();
    // Starts as a default GUID. The inputToolArmed hook from SetPaneHooks replaces it when a tool
    // is armed, and the image windows read it back through their lastInputTool service.
    m_guidLastInputTool = CLQGUID();

    // Both ends of the range are included. The command handler copies id, because the loop
    // variable is gone by the time a command runs; the update handler needs no copy, as the CCmdUI
    // carries the id.
    for (UINT id = kFirstToggleCommand; id <= kLastToggleCommand; ++id) {
        OnCommand(id, CN_COMMAND, [this, id] { OnToggleToolBar(id); });
        OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateToggleToolBar(ui); });
    }
    OnCommand(kCustomizeCommand, CN_COMMAND, [this] { OnCustomize(); });
    OnUpdateCommandUI(kCustomizeCommand, [this](CCmdUI* ui) { OnUpdateCustomize(ui); });
    RegisterNotifyCommands();
    RegisterFileCommands();
    RegisterEditCommands();
    RegisterVideoCommands();
    RegisterAddOnCommands();
    RegisterReportCommands();
    RegisterFormatCommands();
}

// ---- Links of the notification hub ---------------------------------------------------------------------
// The hub's narrow view of the frame and its panes. A pane that offers no operation for an effect yet is
// left out (or its step does nothing), so the hub skips that effect.
namespace {

// Sends a message with an LPARAM of 0 and returns the pane's answer. A null pane or one without a
// window gives 0 as well, which the caller cannot tell from an answer of 0.
LRESULT sendToPane(CWnd* pane, UINT message, WPARAM wParam)
{
    return pane && pane->GetSafeHwnd() ? ::SendMessage(pane->GetSafeHwnd(), message, wParam, 0) : 0;
}

// Lets the hub drive a tool pane through its own interface; the input, measure and part program
// panes each get one. It keeps a reference, so the pane has to outlive it.
class HubToolPane : public IGVLHubToolPane
{
public:
    explicit HubToolPane(CGVLToolPaneWnd& pane) : m_pane(pane) {}
    LRESULT Send(UINT message, WPARAM wParam) override { return sendToPane(&m_pane, message, wParam); }
    void SelectToolByID(const CLQGUID& toolId) override { m_pane.SelectToolByID(toolId); }

private:
    CGVLToolPaneWnd& m_pane;
};

class HubObserverPane : public IGVLHubObserverPane
{
public:
    explicit HubObserverPane(CGVLObserverWnd& pane) : m_pane(pane) {}
    LRESULT Send(UINT message, WPARAM wParam) override { return sendToPane(&m_pane, message, wParam); }
    void TakePoint() override { m_pane.GetPoint(); }

private:
    CGVLObserverWnd& m_pane;
};

// Holds a reference to the frame's pointer and not a copy of its value, so each call sees the
// window the frame has at that moment, or null. Messages and drawing also need a window handle,
// while the modified flag and the selection need just the object.
class HubDiagramPane : public IGVLHubDiagramPane
{
public:
    explicit HubDiagramPane(CGVLDiagramWnd*& pane) : m_pane(pane) {}
    LRESULT Send(UINT message, WPARAM wParam) override { return sendToPane(m_pane, message, wParam); }
    bool HasWindow() override { return m_pane && m_pane->GetSafeHwnd(); }
    // Queues the message and returns at once, whereas Send waits until the pane has handled it.
    void Post(UINT message, WPARAM wParam) override
    {
        if (HasWindow())
            ::PostMessage(m_pane->GetSafeHwnd(), message, wParam, 0);
    }
    void SetModified(BOOL modified) override
    {
        if (m_pane)
            m_pane->SetModified(modified);
    }
    void FitDiagram(BOOL recompute) override
    {
        if (!HasWindow())
            return;
        // The fit comes before the invalidation, so the repaint shows the new scale. FALSE asks
        // for a repaint without erasing the background first.
        m_pane->GetDisplayWnd().FitDiagram(recompute);
        m_pane->GetDisplayWnd().Invalidate(FALSE);
    }
    void UnSelectObjects() override
    {
        if (m_pane)
            m_pane->RevokeSelection();
    }

private:
    CGVLDiagramWnd*& m_pane;
};

class HubFocusPane : public IGVLHubFocusPane
{
public:
    explicit HubFocusPane(CGVLFocusIndicatorWnd& pane) : m_pane(pane) {}
    void RefreshFocusText(BOOL withValue) override { m_pane.RefreshFocusText(withValue); }

private:
    CGVLFocusIndicatorWnd& m_pane;
};

} // namespace

// The frame's side of the notification hub. The object itself plays the frame, status and DRO
// roles, and its adapter members play the panes. It registers on construction and withdraws on
// destruction, so its lifetime decides how long the hub can reach the frame.
class CGVLFrameHubLinks : public IGVLHubFrame, public IGVLHubStatusPane, public IGVLHubDROPane
{
public:
    explicit CGVLFrameHubLinks(CGVLMainFrameWnd& frame)
        : m_frame(frame), m_observer(frame.m_wndObserver), m_input(frame.m_wndInput),
          m_measure(frame.m_wndMeasure), m_partProgram(frame.m_wndPartProgram),
          m_diagram(frame.m_pDiagramWnd), m_focus(frame.m_wndFocusIndicator)
    {
        // The table is filled with addresses of this object, its adapters and one of the frame's
        // members, so it is good only while they live. The destructor replaces it with an empty
        // one.
        GVLHubLinks links;
        links.frame = this;
        links.observer = &m_observer;
        links.inputTools = &m_input;
        links.measureTools = &m_measure;
        links.partProgramTools = &m_partProgram;
        links.status = this;
        links.diagram = &m_diagram;
        links.dro = this;
        links.focus = &m_focus;
        links.history = &frame.m_wndHistory;
        links.stageMonitor = &GetGVLStageMonitor();
        links.results = GetGVLResultExportManager().GetHubLink();
        GetGVLExtMessageManager().SetLinks(links);
        // Selecting an id for which the pane manager has no pane does nothing.
        GetGVLResultExportManager().SetPaneSelector([&frame](UINT id) {
            if (LQUiDockingPane* pane = frame.GetPaneManager().FindPane(id))
                pane->Select();
        });
        // What the Display and PCS preference pages change beyond their settings.
        CGVLDisplayPropertyWnd::SetDockingSiteMover(
            [](int site) { CGVLImageWnd::SetVideoDockingSite(site, FALSE); });
        CGVLAlignPropertyWnd::SetAppliedHandler([&frame] { frame.m_wndDRO.FillPCSList(); });
    }
    ~CGVLFrameHubLinks() override
    {
        // Two of these handlers hold the frame by reference and the hub's table holds this
        // object's address, so everything set in the constructor is cleared before either goes.
        CGVLDisplayPropertyWnd::SetDockingSiteMover(nullptr);
        CGVLAlignPropertyWnd::SetAppliedHandler(nullptr);
        GetGVLResultExportManager().SetPaneSelector(nullptr);
        GetGVLExtMessageManager().SetLinks({});
    }

    bool HasWindow() override { return m_frame.GetSafeHwnd() != nullptr; }
    void ReevaluateLiveInput() override
    {
        if (CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd())
            live->ReevaluateLiveInput();
    }
    void SyncLiveCopies() override
    {
        // The picture the user looks at shows what was measured, under the lock around its live copies.
        CGVLImageWnd* active = GetActiveImageWnd();
        if (!active)
            return;
        // This is the critical section that SetImageWindowServices hands out as frameLock. TRUE
        // takes it at once, and it is given back when the scope ends.
        CSingleLock lock(&m_frame.m_csFrame, TRUE);
        active->AddMeasureAnnotations(FALSE);
    }
    void PrintImages() override { m_frame.OnFilePrint(); }
    void ArmLiveInput() override
    {
        if (CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd()) {
            live->SetMode(2, 3);
            live->SetActiveGraphicManager(GetGEInputObjectManager().GetID());
        }
    }
    void CalibrationChanged() override { m_frame.RefreshCalibrationCombos(); }
    void CalibrationWindowClosed() override
    {
        // The close sequence has ended the workflow already when the window's end arrives after it.
        if (!HasWindow())
            return;
        m_frame.RefreshCalibrationCombos();
        bool rearm = false;
        // EndCalibration is called on each window that is not null, since it stands before the
        // comparison with the live window. The live window then decides about the re-arm, and its
        // kind is read after EndCalibration, so it is the kind the window has once calibration is
        // over.
        for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i)
            if (CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindow(i);
                window && window->EndCalibration() && window == CGVLImageWnd::GetVideoWnd())
                rearm = window->GetKind() == CGVLImageWnd::kKindInput;
        // The input mode arms the last input tool again.
        if (rearm && m_frame.GetSafeHwnd())
            m_frame.SendMessage(WM_COMMAND, CGVLMainFrameWnd::kInputModeCommand, 0);
        // Image windows can ask for the full-screen layout through their enterFullScreenLayout
        // service; here it is undone, if it is in force.
        if (m_frame.IsFullScreenLayout())
            m_frame.LeaveFullScreenLayout();
    }

    // The status pane lists the logic manager's active program, which the hub hands over as well.
    void ShowProgramSteps(CGEProgramBase*) override { m_frame.m_wndPartProgramStatus.ShowProgramSteps(); }
    void ShowCurrentStep() override { m_frame.m_wndPartProgramStatus.ShowCurrentStep(); }
    void CloseStatus() override { m_frame.m_wndPartProgramStatus.CloseStatus(); }

    void FillPCSList() override { m_frame.m_wndDRO.FillPCSList(); }
    void UpdateUnitCaption() override
    {
        m_frame.m_wndDRO.UpdateUnit(CGVLExtMessageManager::GetCurrentOutputUnit());
    }

private:
    // The frame owns this object through m_pHubLinks, so the reference needs no null check.
    CGVLMainFrameWnd& m_frame;
    HubObserverPane m_observer;
    HubToolPane m_input;
    HubToolPane m_measure;
    HubToolPane m_partProgram;
    HubDiagramPane m_diagram;
    HubFocusPane m_focus;

public:
    void RefreshLiveCalibration() override { m_frame.RefreshLiveCalibration(); }
};

// Constructing the object is what registers it with the hub. OnCreate calls this as its last step,
// when the panes that the adapters refer to are there.
void CGVLMainFrameWnd::SetHubLinks() { m_pHubLinks = std::make_unique<CGVLFrameHubLinks>(*this); }
// ---- end of the hub's links -----------------------------------------------------------------------------

CGVLMainFrameWnd::~CGVLMainFrameWnd()
{
    // The pedal's thread posts to this window: it stops first.
    m_pPedalReader.reset();
    // OnClose destroys the window itself, so this serves a frame that is deleted without it. It
    // has to happen in this destructor, while the object is still a complete CGVLMainFrameWnd and
    // its own OnDestroy can run.
    if (m_hWnd)
        DestroyWindow();
    // The image windows must not call into a frame that is gone.
    if (CGVLImageWnd::Services().mainFrame && CGVLImageWnd::Services().mainFrame() == this) {
        // Reached when the services still name this frame. If a newer frame has installed its own
        // hooks in the meantime, they are left in place.
        CGVLImageWnd::SetServices({});
        CGVLPaneLinks::SetHooks({});
        CGVLNavigatorDlg::SetHooks({});
        GetGVLStageMonitor().SetHooks({});
    }
    ReleaseWindows();
}

// Settles who deletes which window before the members' own destructors run. Qt deletes children
// together with their parent, so a member still parented to a dock would be destroyed twice.
void CGVLMainFrameWnd::ReleaseWindows()
{
    // The embedded windows and the tab client are members: the docks must not delete them.
    for (QWidget* member : std::initializer_list<QWidget*>{
             &m_wndTabClient, &m_wndDRO, &m_wndObserver, &m_wndInput, &m_wndMeasure, &m_wndPartProgram,
             &m_wndHistory, &m_wndPartProgramStatus, &m_wndFocusIndicator})
        member->setParent(nullptr);
    // The windows held by pointer go with the pane that shows them; one never placed goes here.
    for (QWidget* held :
         std::initializer_list<QWidget*>{m_pZoomWnd, m_pNavigatorWnd, m_pResultUserWnd, m_pResultBasicWnd,
                                         m_pResultStatisticWnd, m_pResultRescanWnd, m_pDiagramWnd})
        if (held && !held->parentWidget())
            delete held;
    // OnClose has already deleted the dialog and cleared the pointer; a frame that goes without
    // OnClose still has it here.
    if (m_pNavigatorDlg) {
        delete m_pNavigatorDlg;
        m_pNavigatorDlg = nullptr;
    }
}

void CGVLMainFrameWnd::SetServices(CGVLMainFrameServices s) { services() = std::move(s); }

BOOL CGVLMainFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, void*)
{
    CString title;
    if (!title.LoadString(resourceId) || title.IsEmpty())
        title.LoadString(kAppTitleString);
    // A frame's string resource can hold several fields separated by newlines, and the first one
    // is the title: "Gauge\nDocument" gives "Gauge".
    const int newline = title.Find('\n');
    if (newline >= 0)
        title = title.Left(newline);
    // Created hidden: OnCreate shows the frame with its stored placement.
    style = (style & ~(WS_VISIBLE | WS_CHILD)) | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    // An empty class name is turned into null, which is how MFC is asked for its default window
    // class.
    const CString className = LQF_GetGlobalAppInfo().GetClassName();
    // Create sends WM_CREATE, so OnCreate has run to its end when this call returns, and a -1 from
    // there makes it fail. The 1024 x 768 rectangle is provisional, as OnCreate restores the
    // stored placement.
    if (!Create(className.IsEmpty() ? nullptr : className.GetString(), title.GetString(), style,
                RECT{0, 0, 1024, 768}, parent))
        return FALSE;
    SetAccelTable(LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(resourceId)));
    return TRUE;
}

// Returns -1, which stops the creation, if the base class, the status bar, the menu, the toolbars
// or the docking panes fail. The steps after those do not fail the frame: a missing navigator or
// partner link just leaves it without that feature. Bars and panes come first because the lock,
// the layout and the hooks reach into them.
int CGVLMainFrameWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CMDIFrameWnd::OnCreate(createStruct) == -1)
        return -1;
    const UINT indicators[] = {ID_SEPARATOR, kFrameRateIndicator};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 2))
        return -1;
    m_commandBars.SetSite(this);
    m_commandBars.GetCommandBarsOptions()->bShowScreenTips = TRUE;
    if (!CreateMenuBar(&m_commandBars) || !CreateToolBars(&m_commandBars) || !CreateDockingPanes())
        return -1;
    const CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    const CLQAdminLockProperty* lock0 = admin.FindAdminLockProperty(0);
    // The argument is FALSE when an administrator is authenticated and lock property 0 exists and
    // is in use. Without authentication, or without that property, it is TRUE.
    ApplyWindowLayoutLock(!(admin.IsAuthenticated() && lock0 && lock0->GetUse()));
    if (m_wndTabClient.Attach(this))
        m_paneManager.SetClient(&m_wndTabClient);
    // The layout is worked out while the frame is still hidden; RestoreWindowPlacement is the step
    // that shows it.
    RecalcLayout();
    RestoreWindowPlacement();
    UpdateWindow();
    // The dialog comes from a factory service. Without one the pointer stays null, and the hooks
    // below test for that when they are called.
    if (!m_pNavigatorDlg && services().createNavigatorDlg) {
        m_pNavigatorDlg = services().createNavigatorDlg();
        // Kept hidden until the diagram's DXF commands start it.
        if (m_pNavigatorDlg) {
            m_pNavigatorDlg->MoveWindow(0, 0, kNavigatorWidth, kNavigatorHeight);
            m_pNavigatorDlg->ShowWindow(SW_HIDE);
        }
    }
    RegisterPedalInput();
    StartMESModule(services().mesLink);
    if (services().partnerLink)
        StartPartnerLink();
    // Installed after the panes and the navigator dialog have been made, because the callbacks
    // work on them.
    SetImageWindowServices();
    SetPaneHooks();
    SetNavigatorHooks();
    SetHubLinks(); // the hub's links
    return 0;
}

CGVLNavigatorDlg* CGVLMainFrameWnd::GetNavigatorDlg() const
{
    // Gives null when there is no dialog and also when the factory supplied a window of another
    // type, so callers test the result.
    return dynamic_cast<CGVLNavigatorDlg*>(m_pNavigatorDlg);
}

void CGVLMainFrameWnd::SetNavigatorHooks()
{
    // The diagram and the navigator declare these task numbers separately. The build stops if they
    // differ, because startAlignment in SetPaneHooks passes a task number on without converting
    // it.
    static_assert(CGVLDiagramWnd::kNavigatorExportTask == GVLNAVIGATOR_EXPORT &&
                  CGVLDiagramWnd::kNavigatorImportTask == GVLNAVIGATOR_IMPORT);
    CGVLNavigatorHooks hooks;
    // Turns a member function of the diagram window into a hook. The member pointer is copied into
    // the inner lambda, which outlives this function, and m_pDiagramWnd is read at call time, so a
    // missing diagram makes the hook do nothing.
    const auto onDiagram = [this](void (CGVLDiagramWnd::*work)(double)) {
        return [this, work](double angle) {
            if (m_pDiagramWnd)
                (m_pDiagramWnd->*work)(angle);
        };
    };
    hooks.exportDXF = onDiagram(&CGVLDiagramWnd::ExportDXF);
    hooks.importDXF = onDiagram(&CGVLDiagramWnd::ImportDXF);
    hooks.reimportDXF = onDiagram(&CGVLDiagramWnd::ReimportDXF);
    hooks.selectInputTool = [](const CLQGUID& kind) {
        if (CGVLInputWnd* input = CGVLPaneLinks::GetInputPane())
            input->ArmInputTool(kind);
    };
    hooks.liveFocusBox = []() -> CGVLFocusBoxManager* {
        CGVLImageWnd* live = GetGVLLiveImageWnd();
        return live ? live->GetFocusBoxManager() : nullptr;
    };
    CGVLNavigatorDlg::SetHooks(std::move(hooks));
    // The stage's notification path: only a tracking navigator takes positions.
    CGVLStageMonitorHooks stage;
    stage.navigatorPosition = [this](double x, double y, double z) {
        // The dialog is looked up for each report, so positions that come after OnClose has
        // deleted it are dropped.
        if (CGVLNavigatorDlg* navigator = GetNavigatorDlg(); navigator && navigator->IsTrackingMode())
            navigator->SetStagePosition(x, y, z);
    };
    GetGVLStageMonitor().SetHooks(std::move(stage));
}

// Gives the panes their way to the frame, the navigator and the result manager. The callbacks look
// up panes and windows when they run, so a pane id that is not found or a window that is gone
// leads to no action.
void CGVLMainFrameWnd::SetPaneHooks()
{
    CGVLPaneHooks hooks;
    hooks.inputToolArmed = [this](const CLQGUID& toolId) { m_guidLastInputTool = toolId; };
    hooks.showPane = [this](UINT paneId) {
        if (LQUiDockingPane* pane = m_paneManager.FindPane(paneId))
            m_paneManager.ShowPane(pane);
    };
    hooks.closePartProgramStatus = [this] {
        if (LQUiDockingPane* pane = m_paneManager.FindPane(kPartProgramStatusPane))
            m_paneManager.ClosePane(pane);
    };
    hooks.repaintDiagram = [this] {
        if (m_pDiagramWnd && m_pDiagramWnd->GetSafeHwnd())
            m_pDiagramWnd->Invalidate(FALSE);
    };
    hooks.navigatorDialog = [this] { return m_pNavigatorDlg; };
    hooks.navigatorView = [this]() -> CWnd* {
        CGVLNavigatorDlg* navigator = GetNavigatorDlg();
        return navigator ? navigator->GetDlgItem(CGVLNavigatorDlg::kPictureId) : nullptr;
    };
    hooks.startAlignment = [](CWnd* navigator, int task) {
        auto* dialog = dynamic_cast<CGVLNavigatorDlg*>(navigator);
        if (!dialog)
            return;
        // OnCreate leaves the dialog hidden, so starting a task also has to show it. raise puts it
        // above the windows it shares a parent with, and activateWindow asks for the keyboard
        // focus.
        dialog->StartAlignment(task);
        dialog->ShowWindow(SW_RESTORE);
        dialog->SetBitmapMode(4);
        dialog->raise();
        dialog->activateWindow();
    };
    hooks.selectMeasures = [](const CLQGUIDArray& ids) { GetGVLResultExportManager().SelectMeasures(ids); };
    hooks.unselectMeasures = [](const CLQGUIDArray& ids) {
        GetGVLResultExportManager().UnselectMeasures(ids);
    };
    hooks.deleteSelectedResults = [] { GetGVLResultExportManager().DeleteSelectedResults(FALSE); };
    hooks.clearResults = [] { GetGVLResultExportManager().ClearResults(); };
    hooks.addMeasureResults = [](CGEMeasureBase* measure) {
        GetGVLResultExportManager().AddMeasureResults(measure);
    };
    hooks.refreshResults = [] { GetGVLResultExportManager().RefreshResults(); };
    hooks.resultCount = [] { return GetGVLResultExportManager().GetResultRecordCount(); };
    CGVLPaneLinks::SetHooks(std::move(hooks));
}

// Gives the image windows their way back to the frame. Most entries capture this, so they must not
// be called once the frame is gone; the destructor empties the table for that reason.
void CGVLMainFrameWnd::SetImageWindowServices()
{
    CGVLImageWndServices s;
    s.showFrameRate = [this](const CString& text) { ShowFrameRate(text); };
    s.refreshZoomCombo = [this] { RefreshZoomCombo(); };
    s.enterFullScreenLayout = [this] { EnterFullScreenLayout(); };
    s.capture = [this] { Capture(); };
    s.lastInputTool = [this] { return m_guidLastInputTool; };
    s.frameLock = [this] { return &m_csFrame; };
    s.focusIndicatorShown = [this] {
        return m_wndFocusIndicator.GetSafeHwnd() && m_wndFocusIndicator.IsWindowVisible();
    };
    s.updateFocus = [this](CLQGImage& gray, CLQGImage& mask, const CRect& rect) {
        // SetFocusImage takes a pointer to a rectangle it could change, while the caller's is
        // const, so it gets a local copy.
        CRect area = rect;
        m_wndFocusIndicator.SetFocusImage(&gray, &mask, &area);
    };
    // Also marks whose hooks are installed: the destructor compares this answer with itself before
    // it clears them.
    s.mainFrame = [this]() -> CWnd* { return this; };
    s.navigatorExists = [this] { return m_pNavigatorDlg != nullptr; };
    s.updateNavigatorProgress = [this] {
        if (CGVLNavigatorDlg* navigator = GetNavigatorDlg())
            navigator->UpdateProgress();
    };
    s.liveMeasuresChanged = [this] {
        CGVLResultExportManager& results = GetGVLResultExportManager();
        // The records are brought up to date before they are redrawn, or the pane would paint the
        // old values.
        results.RefreshResults();
        results.RedrawResults();
        if (m_pDiagramWnd)
            m_pDiagramWnd->SetModified(TRUE);
    };
    CGVLImageWnd::SetServices(std::move(s));
}

void CGVLMainFrameWnd::OnDestroy()
{
    // The tab client leaves before the panes' host goes.
    m_wndTabClient.setParent(nullptr);
    SetMDIClient(nullptr);
    CMDIFrameWnd::OnDestroy();
}

// Shows the frame on both paths: maximised when no placement is stored, otherwise in the stored
// state. An empty work area, as when no screen is reported, skips the geometry steps but not the
// showing.
void CGVLMainFrameWnd::RestoreWindowPlacement()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    CLQWindowPos placement(this);
    if (!placement.LoadWindowPos(kPlacementName)) {
        // First start: maximised over the screen's work area, coming back centred when restored.
        if (!area.isEmpty()) {
            // Four fifths of the work area: 1920 x 1040 gives 1536 x 832. It is set before the
            // frame is maximised, so it becomes the size that restoring brings back.
            QRect normal(QPoint(), area.size() * 4 / 5);
            normal.moveCenter(area.center());
            setGeometry(normal);
        }
        ShowWindow(SW_SHOWMAXIMIZED);
        return;
    }
    const UINT show = placement.GetPlacement().showCmd;
    // A place saved on a screen that is gone (or a larger one) comes back centred, at most the work area.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    // The centre of the window is what counts, so one that merely hangs over a screen's edge stays
    // where it was. A maximised window is not moved.
    if (!area.isEmpty() && !QGuiApplication::screenAt(normal.center()) &&
        !(windowState() & Qt::WindowMaximized)) {
        // boundedTo takes the smaller value in each direction: a stored 2560 x 1000 on a work area
        // of 1920 x 1040 becomes 1920 x 1000.
        QRect centred(QPoint(), normal.size().boundedTo(area.size()));
        centred.moveCenter(area.center());
        setGeometry(centred);
    }
    // A stored command of 0 would be SW_HIDE and leave the frame invisible, so SW_SHOW takes its
    // place.
    ShowWindow(show ? static_cast<int>(show) : SW_SHOW);
}

void CGVLMainFrameWnd::resizeEvent(QResizeEvent* e)
{
    // The base class takes the event first, so that the layout is worked out from the new size.
    CMDIFrameWnd::resizeEvent(e);
    RecalcLayout();
}

void CGVLMainFrameWnd::closeEvent(QCloseEvent* e)
{
    // The window system's close goes through the close sequence, which may refuse it.
    e->ignore();
    // With the event accepted, Qt would hide the window even after a Cancel. When the sequence
    // goes through, OnClose destroys the window itself.
    OnClose();
}

// Hands the frame's private messages to their handlers, whose answers are returned without the
// base class seeing the message. Messages without a case, and notifications that no handler took,
// go on to the base.
LRESULT CGVLMainFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // The base class would answer WM_CLOSE by destroying the window, which would override a
        // Cancel, so it is not called.
        OnClose();
        return 0;
    case kCreatePopupBarMessage:
        return OnCreatePopupBar(wParam, lParam);
    case kCreateControlMessage:
        return OnCreateControl(reinterpret_cast<LQUICONTROLCREATE*>(lParam));
    case kDockingPaneNotify:
        return OnDockingPaneNotify(wParam, lParam);
    case kTabClientClick:
        return OnTabClientClick(wParam, lParam);
    case LQUI_TASKPANEL_NOTIFY:
        return OnTaskPanelNotify(wParam, lParam);
    case kPreferenceNotify:
        return OnPreferenceNotify(wParam, lParam);
    case kChartRefreshMessage:
        return OnChartRefresh(wParam, lParam);
    case kChartCreateMessage:
        return OnChartCreate(wParam, lParam);
    case kChartDeleteMessage:
        return OnChartDelete(wParam, lParam);
    case kInputMenuMessage:
        return OnInputMenuCommand(wParam, lParam);
    case kInputCreatedMessage:
        return OnInputCreated(wParam, lParam);
    case kPedalInputMessage:
        return OnPedalInput(wParam, lParam);
    case WM_NOTIFY:
        // The command bars' notifications (a colour picked, a font chosen) reach the notify handlers.
        if (const auto* header = reinterpret_cast<NMHDR*>(lParam)) {
            // MFC routes a notification like a command, with the notification code in the low word
            // and WM_NOTIFY in the high word. The handler writes its answer into result through
            // AFX_NOTIFY. As the route is OnCmdMsg, the calibration filter applies here too.
            LRESULT result = 0;
            AFX_NOTIFY notify{&result, reinterpret_cast<NMHDR*>(lParam)};
            if (OnCmdMsg(static_cast<UINT>(header->idFrom),
                         static_cast<int>(MAKELONG(static_cast<WORD>(header->code), WM_NOTIFY)), &notify,
                         nullptr))
                return result;
        }
        break;
    default:
        break;
    }
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
}

BOOL CGVLMainFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The filter looks at the id and not at the code, so update and notify calls are held back
    // like the commands themselves. Ids 1230, 1231, 1233 and 1234 pass; 1232, which lies between
    // them, does not.
    if (ActiveWindowInReticleOrCalibrationKind() && !PassesCalibrationFilter(id))
        return FALSE;
    return CMDIFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CGVLMainFrameWnd::PreTranslateMessage(MSG* msg)
{
    // Comes first, so the MES module is also offered the Alt+F4 that is swallowed below.
    OfferMESMessage(msg);
    // Alt+F4 arrives as WM_SYSKEYDOWN with F4 as its key. TRUE reports it as handled, so the
    // keystroke does not close the frame in the middle of a calibration.
    if (msg && msg->message == WM_SYSKEYDOWN && msg->wParam == kVkF4 &&
        ActiveWindowInReticleOrCalibrationKind())
        return TRUE;
    return CMDIFrameWnd::PreTranslateMessage(msg);
}

// Both timers are meant to fire once, but a Windows timer repeats until it is killed, so each
// branch kills its own.
void CGVLMainFrameWnd::OnTimer(UINT_PTR id)
{
    if (id == kCaptureTimer) {
        if (CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd()) {
            if (auto* child = dynamic_cast<CMDIChildWnd*>(live->GetParent()))
                MDIActivate(child);
            live->SetFocus();
        }
        // Video starts again even when there is no live window to bring to the front.
        LQF_GetAcquisitionManager().PlayVideo();
        KillTimer(kCaptureTimer);
    } else if (id == kFocusIndicatorTimer) {
        KillTimer(kFocusIndicatorTimer);
        // Ends the pause that opening the indicator's pane begins.
        m_wndFocusIndicator.m_bPause = FALSE;
    }
    CMDIFrameWnd::OnTimer(id);
}

// The close sequence, shared by WM_CLOSE and closeEvent. Up to the point where m_bClosing is set
// it can still be cancelled; after that it runs through to DestroyWindow, and a second close
// request that arrives meanwhile returns at once.
void CGVLMainFrameWnd::OnClose()
{
    if (m_bClosing)
        return;
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // Read before StopVideo changes it. Video stands still during the questions, and a Cancel
    // starts it again only if it was playing before.
    const LQAcqMode mode = acquisition.GetCurrentMode();
    acquisition.StopVideo();
    // Every save question comes first, so that a Cancel leaves everything as it was.
    for (int i = CGVLImageWndContainer::GetContainerCount() - 1; i >= 0; --i) {
        CGVLImageWndContainer* container = CGVLImageWndContainer::GetContainer(i);
        const int answer = container ? container->QueryClose(TRUE) : 1;
        if (answer == CGVLImageWndContainer::kCancelled) {
            if (mode == LQACQ_MODE_PLAY)
                acquisition.PlayVideo();
            return;
        }
        // "N&o to All" answers for every grid still to come.
        if (answer == CGVLImageWndContainer::kNoToAll)
            break;
    }
    // Set after the last question and not earlier, because a close that was cancelled has to be
    // possible again later.
    m_bClosing = TRUE;
    // An open calibration workflow ends as its close box ends it (its store saved), so that neither the
    // stripped layout nor the hidden reticles are what the settings keep.
    if (CLQCalibrationManagerDlg* calibration = LQF_GetCalibrationManagerUI().GetManagerWnd();
        calibration && calibration->GetSafeHwnd())
        calibration->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
    // Called directly, because the hub's notice of the dialog's end may arrive when the frame has
    // no window any more, and is then ignored. It has to run before SaveLayouts, which would
    // otherwise store the full-screen layout.
    if (m_pHubLinks)
        m_pHubLinks->CalibrationWindowClosed();
    // Stage positions are passed on to the navigator dialog, so the monitor is stopped before that
    // dialog is deleted.
    call(services().stopStageMonitor);
    call(services().closeFootSwitch);
    if (m_pNavigatorDlg) {
        m_pNavigatorDlg->DestroyWindow();
        delete m_pNavigatorDlg;
        m_pNavigatorDlg = nullptr;
    }
    call(services().releaseStageUI);
    // Read before the windows are closed, as the count taken afterwards would no longer tell
    // whether any were open.
    const bool groupsOpen = CGVLImageWndContainer::GetContainerCount() > 0;
    // The questions were asked above: nothing is asked again.
    for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i)
        CGVLImageWndContainer::GetImageWindow(i)->SetModified(0);
    CGVLImageWndContainer::CloseAllImageWindows(TRUE);
    if (groupsOpen)
        LQF_GetImageTracker().Release();
    acquisition.ReleaseAll();
    // The panes have to be in place for their layout to be saved, so this comes before
    // DestroyWindow.
    SaveLayouts();
    ::PostMessage(HWND_BROADCAST, RegisterWindowMessageA(kPartnerQuitMessage), 0, 0);
    StopPartnerLink();
    EndMESModule();
    // Asked before DestroyWindow, since MFC clears the main window pointer when that window is
    // destroyed and the comparison would then fail. A frame that is not the main window closes
    // without ending the application.
    const bool mainWindow = AfxGetMainWnd() == this;
    DestroyWindow();
    if (mainWindow)
        QCoreApplication::quit();
}
