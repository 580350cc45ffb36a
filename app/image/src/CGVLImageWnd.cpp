/*
 * Implements the image window, which displays a still picture or live camera frames with
 * annotations, measuring inputs, reticles, a focus box and calibration marks over it, each kept by
 * its own graphic manager. File-wide pointers record which window shows video, which one has the
 * engine's input objects and whose canvas the tracker reads, so a window must give these up before
 * it goes. Acquisition callbacks post messages, and the UI thread does the drawing, capture and
 * buffer changes in response. A pair of kind and mode decides which manager gets the mouse, and
 * SetMode changes it. RefreshPanes carries the state on to the focus indicator, navigator and zoom
 * panes.
 */
#include <quendalimage/CGVLImageWnd.h>

#include <quendalimage/CGVLAnnotationObjectManager.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CGVLLiveImageDlg.h>
#include <quendalimage/CGVLNavigatorWnd.h>
#include <quendalimage/CGVLZoomWnd.h>

#include <quendalsettings/CGVLConfig.h>

#include <quendalnavigator/CGVLFocusBox.h>
#include <quendalnavigator/CGVLFocusBoxManager.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectManager.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQLayer.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <lqip/CLQImageTracker.h>

#include <lqbase/CLQClipboard.h>
#include <lqbase/CLQPathName.h>
#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CFrameWnd.h>
#include <mfcwnd/CMDIFrameWnd.h>

#include <gdi/BitmapFile.h>

#include <mfc/CBitmap.h>
#include <mfc/CSingleLock.h>

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

IMPLEMENT_DYNCREATE(CGVLImageWnd, CLQDisplayWnd)

namespace {

// Null while no window has the video role. SetVideoWindow alone sets and clears it, and the other
// methods compare it with this to learn whether they act for the live image.
CGVLImageWnd* g_pVideoWnd = nullptr;
// The video window's handle for the grab thread, which must not touch the window object.
std::atomic<HWND> g_hVideoWnd{nullptr};
// Set while a live-frame message is queued: the grab thread posts one at most.
std::atomic<bool> g_bFramePending{false};
// Live-frame messages handled since the frame-rate timer last fired; the timer reads the count and
// sets it back to zero.
int g_nFrameCount = 0;
// The one window the engine's input objects are on, and the one whose canvas the tracker measures.
CGVLImageWnd* g_pInputWnd = nullptr;
CGVLImageWnd* g_pTrackedWnd = nullptr;
// Hosts go with their frames; the pointers follow.
QPointer<CWnd> g_pVideoHost;
// The parent the video window had before it went to the live image dialog (site 1); a change back
// to site 0 returns it there.
QPointer<CWnd> g_pVideoMDIParent;
// Noted on entering full screen, so that leaving it shows the live image dialog again only if it
// was visible before.
BOOL g_bVideoHostWasVisible = FALSE;
// The zoom scale on entering full screen, applied again on leaving. There is one value for all
// windows, not one for each.
float g_fFullScreenScale = 1.0F;

// "Live Image"
constexpr UINT kLiveImageString = 530;
// The camera's frame format changed: the buffers follow on the UI thread.
constexpr UINT kFormatChangedMessage = WM_APP + 0x61C3;
constexpr DWORD kTrackerInterval = 300;
// RefreshPanes flags of StartVideo and focus, of the tracking step and of a size change.
constexpr UINT kFullRefresh = 15;
constexpr UINT kTrackRefresh = 6;
constexpr UINT kSizeRefresh = CGVLImageWnd::kRefreshNavigatorLayout;
// The main frame's placement around full screen.
constexpr const char* kMainFramePos = "CGVLMainFrame";
// Clipboard formats of text and bitmaps.
constexpr UINT kClipboardText = 1;
constexpr UINT kClipboardBitmap = 2;
// Button styles: the picture centred both ways.
constexpr DWORD kButtonCentred = 0x0300 | 0x0C00;

constexpr auto kActionNone = static_cast<LQDisplayWndActionMode>(0);
constexpr auto kActionHand = static_cast<LQDisplayWndActionMode>(1);
constexpr auto kActionCreate = static_cast<LQDisplayWndActionMode>(3);
constexpr auto kActionSelect = static_cast<LQDisplayWndActionMode>(4);

// Callbacks of the acquisition manager: they run on the grab thread (repaint) or on a plug-in's thread
// (trigger, format) and only post, so the UI thread never waits for them nor they for it.
void RepaintCallback()
{
    const HWND window = g_hVideoWnd.load();
    // exchange returns the old value, so when two frames come in quick succession the first one
    // posts and the second sees true and stops. If the post fails no message will arrive to clear
    // the flag, so it is cleared here; otherwise later frames would be held back.
    if (window && !g_bFramePending.exchange(true) &&
        !::PostMessage(window, CGVLImageWnd::kLiveFrameMessage, 0, 0))
        g_bFramePending = false;
}

void ExtTriggerCallback()
{
    if (const HWND window = g_hVideoWnd.load())
        ::PostMessage(window, CGVLImageWnd::kExtTriggerMessage, 0, 0);
}

void FormatCallback()
{
    if (const HWND window = g_hVideoWnd.load())
        ::PostMessage(window, kFormatChangedMessage, 0, 0);
}

LRESULT CALLBACK TrackerCallback(void*, UINT code, UINT, LPARAM) { return code == LQIT_MSG_UPDATE; }

CGVLImageWndServices& services()
{
    // Created on the first call, so it is ready whichever code asks first. Its callbacks may be
    // empty, and the code here tests each one before calling it.
    static CGVLImageWndServices s;
    return s;
}

} // namespace

// Builds the two managers a window owns from the start, calibration marks and annotations; the
// reticle, input and focus box managers are added later. Annotations are activated last, so they
// are the ones that get the mouse in a new window.
CGVLImageWnd::CGVLImageWnd()
{
    m_ID.Create();
    m_AOI.SetOwner(this);
    CLQDisplayProperty settings = CGVLConfig::DisplayProperty;
    SetDisplayProperty(settings);
    SetScale(1.0F);
    SetActionMode(kActionSelect);
    m_pCalibrationManager = new CLQCalibrationObjectManager;
    AddGraphicManager(m_pCalibrationManager);
    m_pCalibrationManager->SetDisplayWnd(this);
    m_pCalibrationManager->Initialize();
    SetActiveGraphicManager(m_pCalibrationManager->GetID());
    m_pCalibrationManager->SetSelectionAfterCreating(0);
    m_pAnnotationManager = new CGVLAnnotationObjectManager;
    AddGraphicManager(m_pAnnotationManager);
    m_pAnnotationManager->SetDisplayWnd(this);
    m_pAnnotationManager->SetMSGReceiveWnd(this);
    SetActiveGraphicManager(m_pAnnotationManager->GetID());
    m_pAnnotationManager->SetSelectionAfterCreating(0);
    // Clicks go to the manager the window's mode names, not to whichever holds an object there.
    GetDisplayProperty().SetAutoSelectGraphicManager(0);
}

// Gives up shared state first (video role, grab target, the live dialog's link), then destroys the
// window, then the managers. OnDestroy removes some of the same managers, but DestroyManager and
// ReleaseInputManager null their pointers, so a second pass over them does nothing.
CGVLImageWnd::~CGVLImageWnd()
{
    if (g_pVideoWnd == this)
        SetVideoWindow(FALSE);
    // Called whether or not this is the video window: what counts is whether the grab thread was
    // given this window's paint lock. After SetVideoWindow(FALSE) it finds the lock already
    // withdrawn.
    ReleaseGrabTarget();
    CGVLLiveImageDlg::GetLiveImageDlg()->ForgetHostedWnd(this);
    if (m_hWnd)
        DestroyWindow();
    // The reticles' shown state is a stored setting: the workflow's hiding must not outlive the window.
    if (m_nKind == kKindCalibration)
        ShowCalibrationHiddenManagers();
    DetachInputManager();
    DestroyManager(m_pAnnotationManager);
    // The calibration window must not draw its marks through a manager that is gone.
    if (CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
        m_pCalibrationManager && ui.GetGraphicManager() == m_pCalibrationManager)
        ui.SetGraphicManager(nullptr);
    DestroyManager(m_pCalibrationManager);
    DestroyManager(m_pReticleManager);
    DestroyManager(m_pFocusBoxManager);
    {
        // The frame's other holders walk the link records under its lock.
        CCriticalSection* frameLock = services().frameLock ? services().frameLock() : nullptr;
        if (frameLock)
            frameLock->Lock();
        DeleteLabelLinks();
        if (frameLock)
            frameLock->Unlock();
    }
    delete m_pRestoreButton;
}

void CGVLImageWnd::SetServices(CGVLImageWndServices s) { services() = std::move(s); }
CGVLImageWndServices& CGVLImageWnd::Services() { return services(); }

// Clears the member before taking the manager apart, so code reached during the removal sees null
// and not a dying object. The manager leaves the display first, is then emptied and freed last. It
// is for managers this window owns; the input manager belongs to the engine and goes through
// ReleaseInputManager.
template <class Manager> void CGVLImageWnd::DestroyManager(Manager*& manager)
{
    if (!manager)
        return;
    Manager* doomed = manager;
    manager = nullptr;
    RemoveGraphicManager(doomed);
    doomed->RemoveAll();
    delete doomed;
}

void CGVLImageWnd::SetPathName(const CString& path)
{
    m_strPathName = path;
    UpdateTitle();
}

CString CGVLImageWnd::GetTitle() const
{
    return m_strPathName.IsEmpty() ? CString() : CLQPathName::GetName(m_strPathName.GetString());
}

// Writes the title to the enclosing frame and to the widget around that frame, if there is one.
// Captions are left alone in full screen and while the video window sits in the live image dialog.
// A container set to show the live title gets the video window's title in place of this picture's.
void CGVLImageWnd::UpdateTitle()
{
    if (m_bFullScreen || (g_pVideoWnd == this && GetParent() == CGVLLiveImageDlg::GetLiveImageDlg()))
        return;
    CString title = GetTitle();
    if (m_pContainer && m_pContainer->m_bShowLiveTitle && g_pVideoWnd)
        title = g_pVideoWnd->GetTitle();
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent())) {
        frame->setWindowTitle(QString::fromUtf8(title.GetString()));
        if (QWidget* sub = frame->parentWidget())
            sub->setWindowTitle(QString::fromUtf8(title.GetString()));
    }
}

// The annotations keep a flag of their own, so both are set here, and IsModified reports true when
// either one is.
void CGVLImageWnd::SetModified(int modified)
{
    CLQDisplayWnd::SetModified(modified);
    if (m_pAnnotationManager)
        m_pAnnotationManager->SetModified(modified);
}

int CGVLImageWnd::IsModified()
{
    return CLQDisplayWnd::IsModified() || (m_pAnnotationManager && m_pAnnotationManager->IsModified());
}

// ---- video window -----------------------------------------------------------------------------------

void CGVLImageWnd::SetVideoWindow(BOOL video)
{
    CLQDisplayWnd::SetVideoWindow(video);
    // A message that was pending for another window is gone with it.
    g_bFramePending = false;
    if (video) {
        g_pVideoWnd = this;
        g_hVideoWnd = GetSafeHwnd();
        CString live;
        live.LoadString(kLiveImageString);
        SetPathName(live);
        return;
    }
    if (g_pVideoWnd != this)
        return;
    g_pVideoWnd = nullptr;
    // Cleared before the grab is stopped, so callbacks that run in between find null and post
    // nothing.
    g_hVideoWnd = nullptr;
    ReleaseGrabTarget();
}

void CGVLImageWnd::ReleaseGrabTarget()
{
    // The grab thread must be done with this window's canvas and lock before they go.
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // The address of the paint lock shows whether StartVideo gave this window to the grab thread.
    // Video stops first, and only then are the canvas and the lock withdrawn; the other order
    // would take them from under a running grab.
    if (acquisition.GetContinuousGrabImageCS() == &GetPaintCriticalSection()) {
        acquisition.StopVideo();
        acquisition.SetContinuousGrabImage(nullptr);
        acquisition.SetContinuousGrabImageCS(nullptr);
    }
    ForgetTrackedCanvas();
}

// Points the tracker at this window's canvas and records the window as the tracked one, or records
// none if there is no canvas. The pointer is swapped under the tracker lock, so code that holds
// this lock does not see the source change halfway. It must run again whenever the canvas is
// replaced, which is what CanvasReplaced is for.
void CGVLImageWnd::TrackCanvas()
{
    CLQImageTracker& tracker = LQF_GetImageTracker();
    if (!tracker.CheckInitialized())
        tracker.Initialize(LQITSM_DIB, kTrackerInterval);
    CSingleLock lock(&LQF_GetImageTrackerLock(), TRUE);
    // The canvas keeps a positive height over top-first rows, as the display draws it.
    tracker.SetImage(GetCanvasBIH(), LQITDR_TOP_FIRST);
    g_pTrackedWnd = GetCanvasBIH() ? this : nullptr;
}

void CGVLImageWnd::ForgetTrackedCanvas()
{
    if (g_pTrackedWnd != this)
        return;
    CLQImageTracker& tracker = LQF_GetImageTracker();
    CSingleLock lock(&LQF_GetImageTrackerLock(), TRUE);
    // The canvas header is withdrawn only while the tracker is in DIB mode, the mode TrackCanvas
    // sets up; the tracked window is forgotten in either case.
    if (tracker.GetSrcMode() == LQITSM_DIB)
        tracker.SetImage(static_cast<BITMAPINFOHEADER*>(nullptr));
    g_pTrackedWnd = nullptr;
}

void CGVLImageWnd::CanvasReplaced()
{
    // The tracker must not read the freed canvas of the window it measures on.
    if (g_pTrackedWnd == this)
        TrackCanvas();
}

CGVLImageWnd* CGVLImageWnd::GetVideoWnd() { return g_pVideoWnd; }

int CGVLImageWnd::GetFrameCount() { return g_nFrameCount; }

// Connects the acquisition manager to this window and starts live video. Under the paint lock the
// old grab target is detached, the layer and canvas are given the camera's size, and the new
// canvas is attached. Timers, zoom, input objects, tracker and focus box follow, since they work
// on a canvas that must exist by then.
void CGVLImageWnd::StartVideo()
{
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    acquisition.SetClientInfo(nullptr, GetSafeHwnd());
    acquisition.SetExtTrigger(&ExtTriggerCallback);
    if (g_pVideoWnd == this)
        g_hVideoWnd = GetSafeHwnd();
    {
        CSingleLock lock(&GetPaintCriticalSection(), TRUE);
        // No frame goes into a canvas that is being replaced.
        acquisition.SetContinuousGrabImage(nullptr);
        // A window that already has a picture reuses its first layer and rebuilds just the mask. A
        // new layer is added after AllocImage has run on its image, so it does not join the
        // display empty.
        CLQLayer* layer = HasImage() ? GetLayer(0) : nullptr;
        const bool fresh = layer == nullptr;
        if (fresh)
            layer = new CLQLayer;
        acquisition.AllocImage(layer->GetImage());
        acquisition.SetNotifyFunction(&FormatCallback);
        acquisition.SetRepaintFunction(&RepaintCallback);
        acquisition.SetContinuousGrabImageCS(&GetPaintCriticalSection());
        if (fresh)
            AddLayer(layer);
        else
            layer->CreateMask();
        SetCanvasSize(LQSize(layer->GetImage().Width(), layer->GetImage().Height()));
        acquisition.SetContinuousGrabImage(g_pVideoWnd ? g_pVideoWnd->GetCanvasBIH() : nullptr);
    }
    // SetTimer restarts an id: the periods never add up.
    KillTimer(kFrameRateTimer);
    KillTimer(kTrackTimer);
    SetTimer(kFrameRateTimer, 1000, nullptr);
    SetTimer(kTrackTimer, 200, nullptr);
    Zoom(CGVLConfig::DisplayProperty.GetZoomScale());
    acquisition.PlayVideo();
    RefreshPanes(kFullRefresh);
    // SetVideoDockingSite hides this host when the site changes.
    g_pVideoHost = GetParent();
    SetVideoDockingSite(GetVideoDockingSite(), FALSE);
    AttachInputManager();
    CLQImageTracker& tracker = LQF_GetImageTracker();
    tracker.Initialize(LQITSM_DIB, kTrackerInterval);
    TrackCanvas();
    tracker.SetCallback(this, &TrackerCallback);
    if (!m_pFocusBoxManager)
        CreateFocusBoxManager();
    FitFocusBox();
    if (services().refreshZoomCombo)
        services().refreshZoomCombo();
}

// Runs on the UI thread in answer to FormatCallback. The first layer, its mask and the canvas are
// resized in place, with the grab target null in between, so no frame is written into a buffer of
// the old size. A message that arrives after the video role has moved on, or before there is an
// image, is dropped.
void CGVLImageWnd::OnFrameFormatChanged()
{
    if (g_pVideoWnd != this || !HasImage())
        return;
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // Holds back drawing until image, mask, canvas and tracker all agree on the new size.
    LockWindowUpdate();
    {
        CSingleLock lock(&GetPaintCriticalSection(), TRUE);
        acquisition.SetContinuousGrabImage(nullptr);
        CLQLayer* layer = GetLayer(0);
        acquisition.AllocImage(layer->GetImage());
        layer->CreateMask();
        SetCanvasSize(LQSize(layer->GetImage().Width(), layer->GetImage().Height()));
        acquisition.SetContinuousGrabImage(GetCanvasBIH());
    }
    CanvasReplaced();
    UnlockWindowUpdate();
}

// Draws at docking site 1 or when the video window is the active image window, and otherwise skips
// the drawing. The frame is counted in both cases, so the rate shown is that of handled messages,
// not of drawings.
LRESULT CGVLImageWnd::OnLiveFrame()
{
    // Cleared first: a frame that arrives while this one is drawn is posted again.
    g_bFramePending = false;
    if (!g_pVideoWnd)
        return 0;
    if (GetVideoDockingSite() == 1 || ::GetActiveImageWnd() == g_pVideoWnd)
        g_pVideoWnd->DrawClient();
    ++g_nFrameCount;
    return 0;
}

LRESULT CGVLImageWnd::OnExtTrigger()
{
    if (g_pVideoWnd && services().capture)
        services().capture();
    return 0;
}

void CGVLImageWnd::SetVideoHost(CWnd* host) { g_pVideoHost = host; }
CWnd* CGVLImageWnd::GetVideoHost() { return g_pVideoHost.data(); }

int CGVLImageWnd::GetVideoDockingSite()
{
    return static_cast<int>(CGVLConfig::DisplayProperty.GetDockingSite());
}

// Moves live video between its former parent (site 0) and the live image dialog (site 1). Without
// force, a call for the site already stored does nothing. Going from 0 to 1, the current parent is
// remembered and the dialog takes the window; going back to 0, that parent is shown, becomes the
// host again and gets the window back, and the container is laid out anew.
void CGVLImageWnd::SetVideoDockingSite(int site, BOOL force)
{
    if (!force && site == GetVideoDockingSite())
        return;
    CGVLConfig::DisplayProperty.SetDockingSite(static_cast<CLQDisplayProperty::VIDEO_DOCKING_SITE>(site));
    if (g_pVideoHost)
        g_pVideoHost->ShowWindow(SW_HIDE);
    CGVLImageWnd* video = g_pVideoWnd;
    if (site == 0) {
        if (g_pVideoMDIParent) {
            g_pVideoMDIParent->ShowWindow(SW_SHOW);
            g_pVideoHost = g_pVideoMDIParent.data();
            if (video) {
                video->SetParent(g_pVideoMDIParent->GetSafeHwnd());
                CGVLLiveImageDlg::GetLiveImageDlg()->ForgetHostedWnd(video);
            }
        }
        if (video && video->m_pContainer) {
            video->m_pContainer->RecalcLayout();
            CGVLImageWndContainer::SetCurrentContainer(video->m_pContainer);
        }
    } else if (site == 1 && video) {
        g_pVideoMDIParent = video->GetParent();
        CGVLLiveImageDlg::ShowLiveImageWindow(video);
    }
}

// Refreshes the video window's focus measurement and panes on each tick, even when the input
// objects are on another window; measuring is skipped in that case. Otherwise a tool that responds
// to video is run again on the present canvas. Stage response tools are left to
// ReevaluateLiveInput.
void CGVLImageWnd::OnTrackTimer()
{
    if (g_pVideoWnd)
        g_pVideoWnd->RefreshPanes(kTrackRefresh);
    // While the probes are on a still picture, the live frames are not what they measure.
    if (g_pInputWnd && g_pInputWnd != this)
        return;
    TrackCanvas();
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    if (input && CGEHelper::IsVideoResponseTool(input->GetInputID()))
        ProcessInput(*input);
}

// Measures once more on demand, apart from the timer. Unlike OnTrackTimer it accepts stage
// response tools too, and it does nothing on a window that does not have the input objects.
void CGVLImageWnd::ReevaluateLiveInput()
{
    if (!m_pInputManager)
        return;
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    if (!input || (!CGEHelper::IsVideoResponseTool(input->GetInputID()) &&
                   !CGEHelper::IsStageResponseTool(input->GetInputID())))
        return;
    TrackCanvas();
    ProcessInput(*input);
}

void CGVLImageWnd::ProcessInput(CGEInputBase& input)
{
    input.Process();
    input.PrepareInputPath();
    input.PrepareResultPath();
    Invalidate(TRUE);
}

void CGVLImageWnd::OnTimer(UINT_PTR id)
{
    if (id == kFrameRateTimer) {
        CString text;
        // The timer period is 1000 ms, so the count is already the rate: 25 messages since the
        // last tick give "25 fps". The count starts over even if no service shows the text.
        text.Format("%d fps", g_nFrameCount);
        if (services().showFrameRate)
            services().showFrameRate(text);
        g_nFrameCount = 0;
    } else if (id == kTrackTimer) {
        // The timer keeps running while video is stopped; its ticks do nothing until the mode is
        // play again.
        if (LQF_GetAcquisitionManager().GetCurrentMode() == LQACQ_MODE_PLAY)
            OnTrackTimer();
    }
    CLQDisplayWnd::OnTimer(id);
}

// ---- full screen ------------------------------------------------------------------------------------

void CGVLImageWnd::SetFullScreen(BOOL fullScreen)
{
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    CWnd* frame = services().mainFrame ? services().mainFrame() : nullptr;
    if (fullScreen) {
        g_fFullScreenScale = GetScale();
        m_pSavedParent = GetParent();
        if (m_pRestoreButton)
            m_pRestoreButton->ShowWindow(SW_SHOW);
        acquisition.FullScreenMode();
        if (frame)
            CLQWindowPos(frame).SaveWindowPos(kMainFramePos);
        if (GetVideoDockingSite() == 1) {
            CWnd* dialog = CGVLLiveImageDlg::GetLiveImageDlg();
            g_bVideoHostWasVisible = dialog && dialog->IsWindowVisible();
            if (dialog)
                dialog->ShowWindow(SW_HIDE);
        }
        m_bFullScreen = TRUE;
        return;
    }
    if (m_pRestoreButton)
        m_pRestoreButton->ShowWindow(SW_HIDE);
    acquisition.RestoreScrRes();
    if (m_pSavedParent)
        SetParent(m_pSavedParent->GetSafeHwnd());
    // The members are cleared before the host goes, so nothing reached from its destruction finds
    // a dying window through them. Destroying a parent takes its children along, so a host that is
    // still this window's parent is left alone.
    CWnd* host = m_pFullScreenHost;
    m_pFullScreenHost = nullptr;
    m_pSavedParent = nullptr;
    if (host && host != GetParent())
        host->DestroyWindow();
    if (frame)
        CLQWindowPos(frame).LoadWindowPos(kMainFramePos);
    if (GetVideoDockingSite() == 0) {
        if (m_pContainer)
            m_pContainer->RecalcLayout();
    } else if (CGVLLiveImageDlg* dialog = CGVLLiveImageDlg::GetLiveImageDlg()) {
        if (g_bVideoHostWasVisible)
            dialog->ShowWindow(SW_SHOW);
        dialog->LayoutLiveView();
    }
    Zoom(g_fFullScreenScale);
    // Cleared last: while the window is moved and laid out above, UpdateTitle still keeps off the
    // captions.
    m_bFullScreen = FALSE;
}

// Must come after SetFullScreen(TRUE), which saves the parent that this call replaces; in the
// other order the window would return to the host itself.
void CGVLImageWnd::SetFullScreenHost(CWnd* host)
{
    m_pFullScreenHost = host;
    SetParent(host ? host->GetSafeHwnd() : nullptr);
}

// Esc ends full screen, but the result is FALSE even then, so the key message goes on to normal
// handling.
BOOL CGVLImageWnd::PreTranslateMessage(MSG* msg)
{
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && m_bFullScreen) {
        SetFullScreen(FALSE);
        Invalidate(TRUE);
    }
    return FALSE;
}

// ---- panes ------------------------------------------------------------------------------------------

void CGVLImageWnd::RefreshPanes(UINT flags)
{
    CSingleLock refresh(&m_csRefresh, TRUE);
    if (!HasImage())
        return;
    const bool focusShown = services().focusIndicatorShown && services().focusIndicatorShown();
    const LQSize canvas = GetCanvasSize();
    // Integer halves: an odd width puts the square one pixel left of the true centre.
    const int cx = canvas.Width / 2;
    const int cy = canvas.Height / 2;
    // The square reaches this far to each side, so its real side is twice the half: a kFocusSquare
    // of 65 would give a half of 32 and a side of 64.
    const int half = kFocusSquare / 2;
    CRect rect(cx - half, cy - half, cx + half, cy + half);
    rect.NormalizeRect();
    m_AOI.SetRect(rect);
    m_AOI.SetShow(focusShown);
    // The mask is made anew only when the canvas size changes. The square depends on that size
    // alone, so later calls write the same pixels again and no old square has to be erased.
    if (!m_FocusMask.IsCreated() || m_FocusMask.Width() != canvas.Width ||
        m_FocusMask.Height() != canvas.Height)
        m_FocusMask.Create(canvas.Width, canvas.Height, 1);
    if (m_FocusMask.IsCreated()) {
        // A canvas smaller than the square puts its edges outside the mask. With a width of 40 and
        // a half of 50, left is 20 - 50 = -30 and right is 70; they are clamped to 0 and 40, so
        // SetAt stays within the mask.
        const int left = std::clamp(static_cast<int>(rect.left), 0, canvas.Width);
        const int right = std::clamp(static_cast<int>(rect.right), 0, canvas.Width);
        const int top = std::clamp(static_cast<int>(rect.top), 0, canvas.Height);
        const int bottom = std::clamp(static_cast<int>(rect.bottom), 0, canvas.Height);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                m_FocusMask.SetAt(x, y, 255);
    }
    if (focusShown && services().updateFocus) {
        // The tracker copies seven pixels more on each side than the square; the callback still
        // gets the square itself and the mask.
        CRect grown(rect.left - 7, rect.top - 7, rect.right + 7, rect.bottom + 7);
        CLQImageTracker& tracker = LQF_GetImageTracker();
        {
            // The grab thread writes the canvas the tracker copies under the paint lock.
            CSingleLock paint(&GetPaintCriticalSection(), TRUE);
            // The paint lock is taken before the tracker lock. Code that needs both must keep this
            // order, or two threads could each hold one and wait for the other.
            CSingleLock lock(&LQF_GetImageTrackerLock(), TRUE);
            tracker.UpdateTracker(&grown, LQITAT_DEFAULT);
        }
        services().updateFocus(tracker.GetGrayImage(), m_FocusMask, rect);
    }
    // m_pSavedParent is set on entering full screen and cleared on leaving, so this refresh is
    // limited to full screen at docking site 0.
    if ((flags & kRefreshZoomCombo) && m_pSavedParent && GetVideoDockingSite() == 0 &&
        services().refreshZoomCombo)
        services().refreshZoomCombo();
    CGVLNavigatorWnd* navigator = CGVLNavigatorWnd::GetNavigatorWnd();
    if ((flags & kRefreshNavigatorPosition) && navigator && navigator->GetSafeHwnd())
        navigator->UpdatePosition(0);
    // The pane binds itself to the active image window.
    if ((flags & kRefreshNavigatorImage) && navigator && navigator->GetSafeHwnd())
        navigator->UpdateImage(1);
    else if ((flags & kRefreshNavigatorLayout) && navigator && navigator->GetSafeHwnd())
        navigator->UpdateLayout(1);
    CGVLZoomWnd* zoom = CGVLZoomWnd::GetZoomWnd();
    if ((flags & kRefreshZoomPane) && zoom && zoom->GetSafeHwnd())
        zoom->UpdatePosition(CPoint(static_cast<int>(m_ptCursor.X), static_cast<int>(m_ptCursor.Y)));
}

// Picks the point that the zoom pane follows. On the video window with a stage response tool it is
// the engine's cross hair, and in other cases the mouse position. Without an active input the last
// point stays and the pane is not refreshed.
void CGVLImageWnd::RefreshCursorPoint()
{
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    if (!input)
        return;
    if (IsVideoWindow() && CGEHelper::IsStageResponseTool(input->GetInputID())) {
        const LQPoint3D crossHair = GetGEInputObjectManager().GetCrossHairPosition(1);
        m_ptCursor = LQPoint(static_cast<int>(crossHair.X), static_cast<int>(crossHair.Y));
    } else {
        m_ptCursor = GetCursorPos(1);
    }
    RefreshPanes(kRefreshZoomPane);
}

// The focus square is drawn after the base class has finished, so it lies on top. RefreshPanes
// sets the square for still pictures too, but it is drawn on the video window only.
void CGVLImageWnd::DrawRemainder(CDC* dc, const LQRect& source)
{
    CLQDisplayWnd::DrawRemainder(dc, source);
    if (IsVideoWindow() && m_AOI.IsShow() && m_AOI.GetOwner())
        m_AOI.Draw(dc);
}

// ---- managers -----------------------------------------------------------------------------------------

void CGVLImageWnd::AttachInputManager()
{
    if (m_pInputManager)
        return;
    // The engine has one set of input objects: they leave the window that had them.
    if (g_pInputWnd && g_pInputWnd != this)
        g_pInputWnd->ReleaseInputManager();
    m_pInputManager = &GetGEInputObjectManager();
    AddGraphicManager(m_pInputManager);
    m_pInputManager->SetDisplayWnd(this);
    SetActiveGraphicManager(m_pInputManager->GetID());
    m_pInputManager->SetSelectionAfterCreating(1);
    g_pInputWnd = this;
    if (HasImage())
        TrackCanvas();
}

// Does nothing if this window did not have the input objects. When the video window itself lets go
// of them, they stay without a window until the next AttachInputManager.
void CGVLImageWnd::DetachInputManager()
{
    if (!ReleaseInputManager())
        return;
    // A picture gives the probes back to the live image.
    if (g_pVideoWnd && g_pVideoWnd != this)
        g_pVideoWnd->AttachInputManager();
}

BOOL CGVLImageWnd::ReleaseInputManager()
{
    if (!m_pInputManager)
        return FALSE;
    // Both pointers are cleared before the manager is taken off the display, so code reached
    // during the removal does not find it attached here.
    CGEInputObjectManager* inputs = m_pInputManager;
    m_pInputManager = nullptr;
    if (g_pInputWnd == this)
        g_pInputWnd = nullptr;
    RemoveGraphicManager(inputs);
    // The manager is the engine's: it is emptied, never freed.
    inputs->RemoveAll();
    inputs->SetDisplayWnd(nullptr);
    ForgetTrackedCanvas();
    if (m_pAnnotationManager)
        SetActiveGraphicManager(m_pAnnotationManager->GetID());
    // Without its probes the window cannot stay in input mode: clicks go to the annotations.
    if (m_nKind == kKindInput) {
        // SetMode also repaints, which needs a live window. Without a handle just the pair is
        // written, with no mode chosen.
        if (m_hWnd) {
            SetMode(kKindAnnotation, kModeSelect);
        } else {
            m_nKind = kKindAnnotation;
            m_nMode = kModeNone;
        }
    }
    return TRUE;
}

CGVLImageWnd* CGVLImageWnd::GetInputWnd() { return g_pInputWnd; }

// Gives the units per pixel that apply to this window: the active calibration for live video, the
// one stored with the first layer's image for a still picture. On FALSE x and y keep the values
// the caller gave them, and the callers here then leave their manager's scale as it is.
BOOL CGVLImageWnd::FindUPP(double& x, double& y)
{
    CLQUPP upp;
    if (IsVideoWindow()) {
        CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
        if (!calibrations.CheckActiveCalibration())
            return FALSE;
        upp = calibrations.GetActiveCalibration().GetUPP();
    } else {
        // A still image keeps the calibration it was taken or opened with; without one the pixel is the unit.
        CLQImageCalibrationInfo info;
        if (!HasImage() || !info.ReadFrom(GetLayer(0)->GetImage()))
            return FALSE;
        upp = info.m_calibration.GetUPP();
    }
    x = upp.X;
    y = upp.Y;
    return TRUE;
}

void CGVLImageWnd::AddOverlayManager(CLQGraphicObjectManager* manager)
{
    AddGraphicManager(manager);
    manager->SetDisplayWnd(this);
    manager->SetDisplayQualityHigh(0);
    manager->SetSelectionAfterCreating(1);
}

void CGVLImageWnd::CreateReticleManager()
{
    // The manager with the mouse keeps it: moving the input objects back on top must not leave the probes
    // deaf to clicks.
    CLQGraphicObjectManager* active = GetActiveGraphicManager();
    // The old reticle manager is about to be freed, so it must not be looked up and activated
    // again at the end.
    if (active == m_pReticleManager)
        active = nullptr;
    // A second call replaces the reticles instead of stacking another layer of them.
    DestroyManager(m_pReticleManager);
    auto* reticles = new CLQChartObjectManager;
    AddOverlayManager(reticles);
    m_pReticleManager = reticles;
    double x = 1.0;
    double y = 1.0;
    if (FindUPP(x, y))
        reticles->SetUPP(LQSizeF(static_cast<float>(x), static_cast<float>(y)));
    CLQChartObjectPropertyManager& properties = CLQChartObjectManager::GetPropertyManager();
    reticles->SetShow(properties.IsShow());
    // The stored properties decide which reticles exist: a kind whose default property is missing
    // or not shown gets no object in the new manager.
    CLQGUIDArray& kinds = properties.GetChartIDs();
    for (INT_PTR i = 0; i < kinds.GetSize(); ++i) {
        const CLQGUID kind = kinds[i];
        CLQChartObjectBaseProperty* property = properties.GetDefaultProperty(kind);
        if (property && property->IsShow())
            reticles->SetCreatingGraphicObjectShape(kind);
    }
    // The input objects stay on top of the reticles.
    if (m_pInputManager) {
        RemoveGraphicManager(m_pInputManager);
        AddGraphicManager(m_pInputManager);
    }
    if (active)
        SetActiveGraphicManager(active->GetID());
}

// Replaces an earlier box, so it can be called from both OnCreate and StartVideo. The box starts
// hidden, and since the mouse handlers test IsShow first, it takes no clicks until something shows
// it.
void CGVLImageWnd::CreateFocusBoxManager()
{
    DestroyManager(m_pFocusBoxManager);
    auto* focus = new CGVLFocusBoxManager;
    AddOverlayManager(focus);
    m_pFocusBoxManager = focus;
    double x = 1.0;
    double y = 1.0;
    if (FindUPP(x, y))
        focus->SetUnitsPerPixel(static_cast<float>(x), static_cast<float>(y));
    // The box is created and finished at once; the navigator shows it.
    focus->SetCreatingGraphicObjectShape(GVLGUID_FOCUS_BOX);
    focus->SetShow(0);
    focus->PrepareDrawPath();
}

void CGVLImageWnd::FitFocusBox()
{
    if (!m_pFocusBoxManager)
        return;
    double x = 1.0;
    double y = 1.0;
    if (FindUPP(x, y))
        m_pFocusBoxManager->SetUnitsPerPixel(static_cast<float>(x), static_cast<float>(y));
    // The box lives in display pixels: a new canvas or scale leaves its handle off the window.
    m_pFocusBoxManager->ResetHandles();
}

// ---- mode pair ------------------------------------------------------------------------------------------

void CGVLImageWnd::ResetManager(CLQGraphicObjectManager* manager, BOOL unselect)
{
    if (!manager)
        return;
    manager->CancelCreatingObject();
    if (unselect)
        manager->UnSelectObjects();
    manager->SetState(LQGOM_STATE_NONE);
}

void CGVLImageWnd::ActivateManager(CLQGraphicObjectManager* manager)
{
    if (manager)
        SetActiveGraphicManager(manager->GetID());
}

// Calls the cursor handler directly, so the cursor suits the new mode without waiting for the
// mouse to move.
void CGVLImageWnd::RefreshCursor()
{
    if (m_hWnd)
        OnSetCursor(this, HTCLIENT, WM_MOUSEMOVE);
}

// Clears the mode but keeps the kind. The pair then differs from the one in force before, so
// asking SetMode for the same tool again turns it on.
void CGVLImageWnd::ClearMouseMode()
{
    m_nMode = kModeNone;
    SetActionMode(kActionNone);
    RefreshCursor();
}

void CGVLImageWnd::LeaveMode(int kind, int mode)
{
    // Indexed by kind, so the order must match the kKind constants; a new kind needs its place
    // here too. A null entry is skipped.
    CLQGraphicObjectManager* managers[] = {nullptr, m_pAnnotationManager, m_pInputManager, m_pReticleManager,
                                           m_pCalibrationManager};
    if (kind >= kKindAnnotation && kind <= kKindCalibration) {
        if (CLQGraphicObjectManager* manager = managers[kind]) {
            manager->CancelCreatingObject();
            if (mode == kModeSelect)
                manager->UnSelectObjects();
            manager->SetState(LQGOM_STATE_NONE);
        }
    } else if (mode == kModeHand) {
        SetMouseScroll(0);
    }
    ClearMouseMode();
}

// Asking for the pair already in force turns it off: annotation with create, requested twice, ends
// as annotation with no mode, and a third request turns it on again. A listed pair resets the
// managers concerned and gives the mouse to the target. Other pairs are just recorded, and action
// mode and active manager stay as they were. Callers that want a mode to be on must therefore
// compare the pair first.
int CGVLImageWnd::SetMode(int kind, int mode)
{
    if (kind == m_nKind && mode == m_nMode) {
        LeaveMode(kind, mode);
        Invalidate(FALSE);
        return kind;
    }
    // The hand belongs to no manager, so it is accepted for the view kind and also for kinds
    // outside the known range.
    const bool hand = mode == kModeHand && (kind == kKindView || kind > kKindCalibration || kind < 0);
    const bool listed = hand || (kind == kKindAnnotation && (mode == kModeCreate || mode == kModeSelect)) ||
                        (kind == kKindInput && (mode == kModeCreate || mode == kModeSelect)) ||
                        (kind == kKindReticle && mode == kModeSelect) ||
                        (kind == kKindCalibration && (mode == kModeCreate || mode == kModeSelect));
    if (listed) {
        ClearMouseMode();
        CLQGraphicObjectManager* target = nullptr;
        LQDisplayWndActionMode action = mode == kModeCreate ? kActionCreate : kActionSelect;
        if (hand) {
            ResetManager(m_pAnnotationManager, TRUE);
            SetMouseScroll(1);
            action = kActionHand;
        } else {
            SetMouseScroll(0);
            if (kind == kKindAnnotation) {
                // Creating starts without a selection, while selecting keeps the one there is. The
                // input objects are reset completely, so annotations and inputs are not both being
                // edited; the input branch does the same the other way round.
                ResetManager(m_pAnnotationManager, mode == kModeCreate);
                ResetManager(m_pInputManager, TRUE);
                target = m_pAnnotationManager;
            } else if (kind == kKindInput) {
                ResetManager(m_pInputManager, mode == kModeCreate);
                ResetManager(m_pAnnotationManager, TRUE);
                target = m_pInputManager;
            } else if (kind == kKindReticle) {
                target = m_pReticleManager;
            } else {
                ResetManager(m_pCalibrationManager, mode == kModeCreate);
                target = m_pCalibrationManager;
            }
            if (target && mode == kModeSelect)
                target->SetState(LQGOM_STATE_SELECT_EDIT);
            ActivateManager(target);
        }
        SetActionMode(action);
    }
    Invalidate(FALSE);
    // Stored at the end, because ClearMouseMode has set the mode to none on the way.
    m_nMode = mode;
    m_nKind = kind;
    return kind;
}

// Holds one pair: a second save replaces the first. RestoreMode hands the pair to SetMode, with
// the rule there for a pair that is already in force.
void CGVLImageWnd::SaveMode()
{
    m_nPrevMode = m_nMode;
    m_nPrevKind = m_nKind;
}

void CGVLImageWnd::RestoreMode() { SetMode(m_nPrevKind, m_nPrevMode); }

// The mode is compared first because SetMode would turn create mode off if it were already on. A
// shape can thus be chosen several times in a row and the window stays in create mode.
void CGVLImageWnd::StartAnnotationShape(const CLQGUID& kind)
{
    if (m_nKind != kKindAnnotation || m_nMode != kModeCreate)
        SetMode(kKindAnnotation, kModeCreate);
    if (m_pAnnotationManager)
        m_pAnnotationManager->SetCreatingGraphicObjectShape(kind);
}

void CGVLImageWnd::StartInputShape(const CLQGUID& tool)
{
    // The input pane arms its probes on the video window; a picture the user works on is measured instead.
    if (IsVideoWindow())
        if (CGVLImageWnd* active = ::GetActiveImageWnd(); active && active != this && active->HasImage()) {
            // In the nested call the picture is itself the active window, so the request is passed
            // on once and no further.
            active->StartInputShape(tool);
            return;
        }
    // Has to come before SetMode, which activates m_pInputManager as its target and would find
    // null.
    if (!m_pInputManager && HasImage())
        AttachInputManager();
    if (m_nKind != kKindInput || m_nMode != kModeCreate)
        SetMode(kKindInput, kModeCreate);
    if (CreateInputShape(tool, m_pInputManager)) {
        RefreshCursorPoint();
        Invalidate(FALSE);
    }
}

// Drops an unfinished shape and the earlier objects first, so the manager holds the objects of one
// tool at a time. The new shape's input then becomes the engine's active one, which the timer and
// cursor methods work with. FALSE means there was no manager, or it made no shape for the tool.
BOOL CGVLImageWnd::CreateInputShape(const CLQGUID& tool, CGEInputObjectManager* manager)
{
    if (!manager)
        return FALSE;
    manager->CancelCreatingObject();
    manager->DeleteAllObjects();
    CLQGraphicObjectBase* shape = manager->SetCreatingGraphicObjectShape(tool);
    if (!shape)
        return FALSE;
    GetGEInputManager().SetActiveInput(manager->GetInput(shape));
    return TRUE;
}

// Starts the current tool afresh on the live image. It acts only while the input manager has the
// mouse, so a user who is busy with annotations is not pulled back into measuring.
void CGVLImageWnd::RestartActiveInput()
{
    if (!IsVideoWindow() || !m_pInputManager || GetActiveGraphicManager() != m_pInputManager)
        return;
    if (CGEInputBase* input = GetGEInputManager().GetActiveInput())
        StartInputShape(input->GetInputID());
}

void CGVLImageWnd::StartReticleShape(const CLQGUID& kind)
{
    if (m_pReticleManager)
        m_pReticleManager->SetCreatingGraphicObjectShape(kind);
}

// Hides the other layers, turns on create mode for calibration marks and opens the calibration
// window on this window's manager. The shown states have to be read before SetMode changes
// m_nKind, since the kind tells whether the layers are already hidden. EndCalibration is the way
// back.
void CGVLImageWnd::StartCalibration()
{
    const std::array<CLQGraphicObjectManager*, 3> hidden = CalibrationHiddenManagers();
    for (std::size_t i = 0; i < hidden.size(); ++i)
        if (hidden[i]) {
            // Already calibrating, they are hidden by the workflow itself.
            if (m_nKind != kKindCalibration)
                m_nShownBeforeCalibration[i] = hidden[i]->IsShow();
            hidden[i]->SetShow(0);
        }
    if (services().enterFullScreenLayout)
        services().enterFullScreenLayout();
    if (m_nKind != kKindCalibration || m_nMode != kModeCreate)
        SetMode(kKindCalibration, kModeCreate);
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    ui.SetGraphicManager(m_pCalibrationManager);
    ui.ShowManagerWnd(1);
}

// m_nShownBeforeCalibration uses the same order, index for index, so a change here changes what
// the saved states refer to. A null entry is a manager this window does not have, and the loops
// skip it.
std::array<CLQGraphicObjectManager*, 3> CGVLImageWnd::CalibrationHiddenManagers() const
{
    return {m_pAnnotationManager, m_pInputManager, m_pReticleManager};
}

void CGVLImageWnd::ShowCalibrationHiddenManagers()
{
    const std::array<CLQGraphicObjectManager*, 3> hidden = CalibrationHiddenManagers();
    for (std::size_t i = 0; i < hidden.size(); ++i)
        if (hidden[i])
            hidden[i]->SetShow(m_nShownBeforeCalibration[i]);
}

// Returns FALSE and changes nothing if the window is not calibrating. Otherwise the marks are
// unselected, the hidden layers get back the shown state they had, and the saved mode is restored.
BOOL CGVLImageWnd::EndCalibration()
{
    if (m_nKind != kKindCalibration)
        return FALSE;
    ResetManager(m_pCalibrationManager, TRUE);
    ShowCalibrationHiddenManagers();
    // A mode saved while calibrating would keep the window there.
    if (m_nPrevKind == kKindCalibration) {
        m_nPrevKind = kKindAnnotation;
        m_nPrevMode = kModeSelect;
    }
    // The saved kind can no longer be the calibration kind that is in force, so SetMode makes a
    // real change here and does not turn the pair off.
    RestoreMode();
    // A pair that names no manager leaves the calibration marks with the mouse.
    if (GetActiveGraphicManager() == m_pCalibrationManager)
        ActivateManager(m_pInputManager ? static_cast<CLQGraphicObjectManager*>(m_pInputManager)
                                        : m_pAnnotationManager);
    Invalidate(TRUE);
    return TRUE;
}

// ---- annotation edit operations -----------------------------------------------------------------------

namespace {

// The common condition of the copy, cut and delete commands: the manager exists and the window is
// in annotation select mode. The Can methods add what their command needs, such as a selected
// object, and for deleting also that the annotations have the mouse.
bool selectingAnnotations(int kind, int mode, const CLQGraphicObjectManager* manager)
{
    return manager && kind == CGVLImageWnd::kKindAnnotation && mode == CGVLImageWnd::kModeSelect;
}

} // namespace

void CGVLImageWnd::CopyAnnotations()
{
    if (selectingAnnotations(m_nKind, m_nMode, m_pAnnotationManager))
        m_pAnnotationManager->CopyToClipboard();
}

BOOL CGVLImageWnd::CanCopyAnnotations()
{
    return selectingAnnotations(m_nKind, m_nMode, m_pAnnotationManager) &&
           m_pAnnotationManager->GetSelectedObjectCount() > 0;
}

void CGVLImageWnd::CutAnnotations()
{
    if (selectingAnnotations(m_nKind, m_nMode, m_pAnnotationManager))
        m_pAnnotationManager->CutToClipboard();
}

// Unlike copying and deleting, pasting works in whatever mode the window is.
void CGVLImageWnd::PasteAnnotations()
{
    if (!m_pAnnotationManager)
        return;
    m_pAnnotationManager->PasteFromClipboard();
    Invalidate(FALSE);
}

// Text or a bitmap on the clipboard is enough, whichever program put it there; without either, the
// annotation manager looks for content it can paste.
BOOL CGVLImageWnd::CanPasteAnnotations()
{
    if (!m_pAnnotationManager)
        return FALSE;
    if (CLQClipboard::IsAvailable(kClipboardText) || CLQClipboard::IsAvailable(kClipboardBitmap))
        return TRUE;
    return m_pAnnotationManager->IsClipboardAvailable();
}

void CGVLImageWnd::DeleteSelectedAnnotations()
{
    if (selectingAnnotations(m_nKind, m_nMode, m_pAnnotationManager))
        m_pAnnotationManager->DeleteSelectedObjects();
}

BOOL CGVLImageWnd::CanDeleteSelectedAnnotations()
{
    return selectingAnnotations(m_nKind, m_nMode, m_pAnnotationManager) &&
           GetActiveGraphicManager() == m_pAnnotationManager &&
           m_pAnnotationManager->GetSelectedObjectCount() > 0;
}

void CGVLImageWnd::DeleteAllAnnotations()
{
    if (selectingAnnotations(m_nKind, m_nMode, m_pAnnotationManager))
        m_pAnnotationManager->DeleteAllObjects();
}

BOOL CGVLImageWnd::CanDeleteAllAnnotations()
{
    return selectingAnnotations(m_nKind, m_nMode, m_pAnnotationManager) &&
           GetActiveGraphicManager() == m_pAnnotationManager && m_pAnnotationManager->GetObjectCount(1) > 0;
}

// ---- messages -----------------------------------------------------------------------------------------

LRESULT CGVLImageWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kLiveFrameMessage:
        return OnLiveFrame();
    case kExtTriggerMessage:
        return OnExtTrigger();
    case kFormatChangedMessage:
        OnFrameFormatChanged();
        return 0;
    case LQGOM_MOVED:
        return OnObjectsMoved(wParam, lParam);
    // These notices end here with 0 and do not reach the base class; of the object messages,
    // LQGOM_MOVED alone is handed on to a method.
    case LQGOM_CREATING:
    case LQGOM_CREATED:
    case LQGOM_DELETED_SELECTED:
    case LQGOM_DELETED:
    case LQGOM_CREATE_CANCELLED:
    case LQGOM_MOVING:
    case LQGOM_SELECTED:
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kRestoreCommand) {
            SetFullScreen(FALSE);
            return 0;
        }
        break;
    default:
        break;
    }
    return CLQDisplayWnd::WindowProc(message, wParam, lParam);
}

int CGVLImageWnd::OnCreate(CREATESTRUCT* createStruct)
{
    // Passing -1 on makes the creation of the window fail.
    if (CLQDisplayWnd::OnCreate(createStruct) == -1)
        return -1;
    SetZoomMax(CGVLConfig::DisplayProperty.GetZoomMax());
    SetZoomMin(CGVLConfig::DisplayProperty.GetZoomMin());
    SetBKOutsideColor(CGVLConfig::DisplayProperty.GetBKOutsideColor());
    // The button is a child without WS_VISIBLE, so it stays hidden until SetFullScreen shows it.
    // It starts at 64 by 64 and takes the picture's size if the bitmap loads; without a picture it
    // keeps its first size and still works. An existing button is kept if the window is created
    // again.
    if (!m_pRestoreButton) {
        m_pRestoreButton = new CButton;
        if (m_pRestoreButton->Create("", WS_CHILD | kButtonCentred, RECT{0, 0, 64, 64}, this,
                                     kRestoreCommand)) {
            CBitmap bitmap;
            if (bitmap.LoadBitmap(kRestoreBitmap)) {
                const QImage picture = ImageFromBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
                if (QAbstractButton* button = m_pRestoreButton->GetButtonWidget();
                    button && !picture.isNull()) {
                    button->setIcon(QPixmap::fromImage(picture));
                    button->setIconSize(picture.size());
                }
                if (!picture.isNull())
                    m_pRestoreButton->MoveWindow(0, 0, picture.width(), picture.height());
            }
        }
    }
    // Removes the caption and sizing border. WS_CLIPCHILDREN keeps the window's own painting off
    // the restore button, which lies over the image.
    ModifyStyle(WS_CAPTION | WS_THICKFRAME, WS_CLIPCHILDREN);
    CreateFocusBoxManager();
    if (g_pVideoWnd == this)
        g_hVideoWnd = GetSafeHwnd();
    return 0;
}

// The video role goes first, while the handle is still valid. DetachInputManager may pass the
// input objects to the video window, and with the role given up they cannot come back to this one.
void CGVLImageWnd::OnDestroy()
{
    if (g_pVideoWnd == this)
        SetVideoWindow(FALSE);
    DestroyManager(m_pAnnotationManager);
    DestroyManager(m_pCalibrationManager);
    DestroyManager(m_pReticleManager);
    DetachInputManager();
    CLQDisplayWnd::OnDestroy();
}

void CGVLImageWnd::OnSetFocus(CWnd* oldWnd)
{
    CLQDisplayWnd::OnSetFocus(oldWnd);
    // Focus on a still picture stops video at docking site 0. At site 1 the live image has a
    // dialog of its own and keeps running.
    if (!IsVideoWindow() && GetVideoDockingSite() == 0)
        LQF_GetAcquisitionManager().StopVideo();
    UpdateTitle();
    if (m_pContainer) {
        CGVLImageWndContainer::SetCurrentContainer(m_pContainer);
        m_pContainer->SetActiveView(this);
    }
    RefreshPanes(kFullRefresh);
}

void CGVLImageWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDisplayWnd::OnSize(type, cx, cy);
    if (m_bFullScreen && m_pRestoreButton) {
        // The rectangle is in screen coordinates, but just its width and height are used: the
        // button goes to the top left corner and keeps its size.
        RECT bounds{0, 0, 0, 0};
        m_pRestoreButton->GetWindowRect(&bounds);
        m_pRestoreButton->MoveWindow(0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top);
        m_pRestoreButton->Invalidate(TRUE);
    }
    RefreshPanes(kSizeRefresh);
}

void CGVLImageWnd::OnHScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar)
{
    if (CGVLNavigatorWnd* navigator = CGVLNavigatorWnd::GetNavigatorWnd();
        navigator && navigator->GetSafeHwnd())
        navigator->UpdatePosition(1);
    CLQDisplayWnd::OnHScroll(nSBCode, nPos, scrollBar);
}

void CGVLImageWnd::OnVScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar)
{
    if (CGVLNavigatorWnd* navigator = CGVLNavigatorWnd::GetNavigatorWnd();
        navigator && navigator->GetSafeHwnd())
        navigator->UpdatePosition(1);
    CLQDisplayWnd::OnVScroll(nSBCode, nPos, scrollBar);
}

// A visible focus box gets the press first, with the point mapped from window to buffer
// coordinates. The base class comes next, and the label rule last, so that it works on the
// selection this press has produced.
void CGVLImageWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bLButtonDown = TRUE;
    if (m_pFocusBoxManager && m_pFocusBoxManager->IsShow()) {
        const LQPoint p = MapToBuffer(LQPoint(point.x, point.y), 0);
        m_pFocusBoxManager->OnLButtonDown(nFlags, LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
    }
    CLQDisplayWnd::OnLButtonDown(nFlags, point);
    ApplyLabelSelectionRule();
}

// A double click is a second press: the selection rule runs for it too.
void CGVLImageWnd::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

void CGVLImageWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bLButtonDown = FALSE;
    if (m_pFocusBoxManager && m_pFocusBoxManager->IsShow()) {
        const LQPoint p = MapToBuffer(LQPoint(point.x, point.y), 0);
        m_pFocusBoxManager->OnLButtonUp(nFlags, LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
    }
    CLQDisplayWnd::OnLButtonUp(nFlags, point);
    ApplyLabelSelectionRule();
}

void CGVLImageWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Runs on moves without a pressed button too, so the zoom pane follows the mouse as long as
    // there is an active input.
    RefreshCursorPoint();
    if (m_pFocusBoxManager && m_pFocusBoxManager->IsShow()) {
        const LQPoint p = MapToBuffer(LQPoint(point.x, point.y), 0);
        m_pFocusBoxManager->OnMouseMove(nFlags, LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
    }
    CLQDisplayWnd::OnMouseMove(nFlags, point);
}

void CGVLImageWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    CLQDisplayWnd::OnRButtonDown(nFlags, point);
    // Ends input drawing without going through SetMode: the kind stays input and the mode becomes
    // none.
    const auto dropInput = [this] {
        if (m_pInputManager) {
            m_pInputManager->CancelCreatingObject();
            m_pInputManager->SetState(LQGOM_STATE_NONE);
        }
        ClearMouseMode();
    };
    // A right click ends drawing. Annotations go back to selecting, while an input tool is dropped
    // and the service is asked to choose the selector tool.
    if (m_nKind == kKindAnnotation && m_nMode == kModeCreate) {
        SetMode(kKindAnnotation, kModeSelect);
    } else if (m_nKind == kKindInput && m_nMode == kModeCreate) {
        dropInput();
        if (services().selectSelectorInputTool)
            services().selectSelectorInputTool();
    }
    if (IsVideoWindow() && m_pInputManager && GetActiveGraphicManager() == m_pInputManager) {
        // An input with its own menu or a click tool keeps the click for itself.
        CGEInputBase* input = GetGEInputManager().GetActiveInput();
        if (input && (input->GetInputMenu() > -1 || CGEHelper::IsClickTool(input->GetInputID())))
            return;
    }
    CLQDisplayWnd::OnRButtonDown(nFlags, point);
    // Both branches above leave create mode, so these tests match only if something called since
    // then has turned it on again.
    if (m_nKind == kKindAnnotation && m_nMode == kModeCreate) {
        SetMode(kKindAnnotation, kModeSelect);
    } else if (m_nKind == kKindInput && m_nMode == kModeCreate) {
        dropInput();
        // dropInput has just set the mode to none, so this call enters create mode; with the pair
        // still in force it would turn it off.
        SetMode(kKindInput, kModeCreate);
        // A default CLQGUID means that there is no last tool, and then create mode is left without
        // a shape.
        const CLQGUID last = services().lastInputTool ? services().lastInputTool() : CLQGUID();
        if (last != CLQGUID())
            StartInputShape(last);
    }
}
