/*
 * Shows live camera frames in a display window hosted by a single dialog. The acquisition manager
 * calls plain functions without a context, so these post messages to the window held in g_client,
 * and WindowProc does the work on that window's thread. BecomeClient hands the canvas and
 * callbacks to the manager, and OnDestroy takes them back. Closing the dialog hides it and keeps
 * the instance, while Destroy ends it.
 */
#include <mosaicbuilder/CUILiveImageDlg.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqdisplay/CLQLayer.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQWindowPos.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <mfcwnd/AfxModuleState.h>

#include <mfc/CDC.h>
#include <win32/WindowInput.h>

#include <QCloseEvent>

#include <atomic>
#include <cmath>
#include <memory>

namespace {

// The one client window of the callbacks, which the grab thread calls without a context.
std::atomic<HWND> g_client{nullptr};
// One new-frame message in the queue at a time: a slow UI thread is not flooded by a fast camera.
std::atomic<bool> g_framePending{false};

void postNewFrame()
{
    // exchange returns the earlier value, so a frame that comes while a message is still waiting
    // posts nothing. If the post fails, the flag is cleared again, since no message will arrive to
    // clear it.
    if (HWND h = g_client.load(); h && !g_framePending.exchange(true))
        if (!::PostMessage(h, CUILiveDisplayWnd::kNewFrame, 0, 0))
            g_framePending = false;
}

void postExtTrigger()
{
    if (HWND h = g_client.load())
        ::PostMessage(h, CUILiveDisplayWnd::kExtTrigger, 0, 0);
}

void postDeviceChanged()
{
    if (HWND h = g_client.load())
        ::PostMessage(h, CUILiveDisplayWnd::kDeviceChanged, 0, 0);
}

std::unique_ptr<CUILiveImageDlg>& live()
{
    static std::unique_ptr<CUILiveImageDlg> dlg;
    return dlg;
}

} // namespace

CUILiveDisplayWnd::~CUILiveDisplayWnd()
{
    // Destroyed here because overrides of this class, such as OnDestroy, are out of reach once the
    // base destructor runs.
    if (GetSafeHwnd())
        DestroyWindow();
}

CString CUILiveDisplayWnd::RegistryKey()
{
    return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\MosaicBuilder";
}

int CUILiveDisplayWnd::OnCreate(CREATESTRUCT* createStruct)
{
    const int created = CLQDisplayWnd::OnCreate(createStruct);
    SetZoomMin(kZoomMin);
    SetZoomMax(kZoomMax);
    CLQRegistry key;
    if (key.CreateKey(CLQRegistry::HKeyCurrentUser, RegistryKey())) {
        float scale = 0.0f;
        // Outside input: only a finite scale within the window's zoom limits is taken.
        if (key.GetValue(kZoomValue, &scale, sizeof scale) == static_cast<int>(sizeof scale) &&
            std::isfinite(scale) && scale >= kZoomMin && scale <= kZoomMax)
            SetScale(scale);
    }
    return created;
}

// Needs an existing window handle. Video is stopped during the setup and started as the last step,
// when the layer image, callbacks, paint lock and canvas are all in place. Layer 0 must exist
// before AllocImage, which is given its image, and fitFrame must size the canvas before
// GetCanvasBIH is handed to the grab.
void CUILiveDisplayWnd::BecomeClient()
{
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    manager.StopVideo();
    g_client = GetSafeHwnd();
    manager.SetClientInfo(AfxGetInstanceHandle(), GetSafeHwnd());
    manager.SetExtTrigger(&postExtTrigger);
    if (GetLayerCount() == 0)
        AddLayer(LQCM_RGBA8, 1, 1);
    if (CLQLayer* layer = GetLayer(0)) {
        manager.AllocImage(layer->GetImage());
        layer->CreateMask();
    }
    manager.SetNotifyFunction(&postDeviceChanged);
    manager.SetRepaintFunction(&postNewFrame);
    manager.SetContinuousGrabImageCS(&GetPaintCriticalSection());
    fitFrame();
    SetVideoWindow(1);
    manager.SetContinuousGrabImage(GetCanvasBIH());
    m_client = true;
    manager.PlayVideo();
}

// Makes the canvas as large as the image of layer 0. Without a layer the canvas keeps its size.
void CUILiveDisplayWnd::fitFrame()
{
    CLQLayer* layer = GetLayer(0);
    if (!layer)
        return;
    const CLQImage& frame = layer->GetImage();
    SetCanvasSize(LQSize(frame.Width(), frame.Height()));
}

LRESULT CUILiveDisplayWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kNewFrame:
        // Cleared before the repaint is requested, so a frame arriving from here on posts its own
        // message. The worst case is one extra repaint, not a missed frame.
        g_framePending = false;
        ++m_frames;
        Invalidate(FALSE);
        return 0;
    case kExtTrigger:
        return 0;
    case kDeviceChanged: {
        // The new frame size: the grab stops writing while the canvas is replaced.
        CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
        manager.SetContinuousGrabImage(nullptr);
        LockPaint(1);
        if (CLQLayer* layer = GetLayer(0)) {
            manager.AllocImage(layer->GetImage());
            layer->CreateMask();
        }
        fitFrame();
        LockPaint(0);
        // Fetched again after the resize: a header obtained earlier would describe the former
        // canvas.
        manager.SetContinuousGrabImage(GetCanvasBIH());
        Invalidate(FALSE);
        return 0;
    }
    default:
        return CLQDisplayWnd::WindowProc(message, wParam, lParam);
    }
}

void CUILiveDisplayWnd::saveZoom()
{
    CLQRegistry key;
    const float scale = GetScale();
    if (key.CreateKey(CLQRegistry::HKeyCurrentUser, RegistryKey()))
        key.SetValue(kZoomValue, &scale, static_cast<int>(sizeof scale));
}

// Undoes BecomeClient. Video stops first, then the canvas, callbacks and critical section are
// withdrawn, so the manager keeps no pointer into a window that is going away. m_client limits
// this to a window that did become the client. The zoom is saved before the base class handles the
// destruction.
void CUILiveDisplayWnd::OnDestroy()
{
    if (m_client) {
        CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
        manager.StopVideo();
        manager.SetContinuousGrabImage(nullptr);
        manager.SetRepaintFunction(nullptr);
        manager.SetNotifyFunction(nullptr);
        manager.SetExtTrigger(nullptr);
        manager.SetContinuousGrabImageCS(nullptr);
        m_client = false;
    }
    g_client = nullptr;
    saveZoom();
    CLQDisplayWnd::OnDestroy();
}

void CUILiveDisplayWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ADD || nChar == VK_SUBTRACT) {
        Zoom(nChar == VK_ADD ? 1 : 0, LQPoint(0, 0));
        return;
    }
    CLQDisplayWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CUILiveDisplayWnd::DrawRemainder(CDC* dc, const LQRect&)
{
    const LQSize& canvas = GetCanvasSize();
    // R2_NOT inverts the pixels below, so the centre cross shows on dark and bright frames alike.
    // The former mode is put back because the caller owns the DC.
    const int old = dc->SetROP2(R2_NOT);
    dc->MoveTo(0, canvas.Height / 2);
    dc->LineTo(canvas.Width, canvas.Height / 2);
    dc->MoveTo(canvas.Width / 2, 0);
    dc->LineTo(canvas.Width / 2, canvas.Height);
    dc->SetROP2(old);
}

CUILiveImageDlg::CUILiveImageDlg() : CLQDialog(IDD, nullptr) {}

// Creates the dialog on first use and returns the same one afterwards. If Create fails, the
// pointer is reset and null returned, so the next call tries again. Existing gives the pointer
// without creating anything.
CUILiveImageDlg* CUILiveImageDlg::Get()
{
    std::unique_ptr<CUILiveImageDlg>& dlg = live();
    if (!dlg) {
        dlg.reset(new CUILiveImageDlg);
        if (!dlg->Create(IDD, nullptr)) {
            dlg.reset();
            return nullptr;
        }
    }
    return dlg.get();
}

CUILiveImageDlg* CUILiveImageDlg::Existing() { return live().get(); }

void CUILiveImageDlg::Destroy()
{
    std::unique_ptr<CUILiveImageDlg>& dlg = live();
    if (!dlg)
        return;
    LQF_GetAcquisitionManager().StopVideo();
    // The position is read from the window, so it is saved before the dialog is deleted. The
    // display goes before its parent, which lets its OnDestroy detach from the manager first.
    CLQWindowPos(dlg.get()).SaveWindowPos(kPositionName);
    if (dlg->m_display.GetSafeHwnd())
        dlg->m_display.DestroyWindow();
    dlg.reset();
}

BOOL CUILiveImageDlg::OnInitDialog()
{
    CLQDialog::OnInitDialog();
    CLQWindowPos(this).LoadWindowPos(kPositionName);
    // The window's handle exists only once Create returns: the callbacks post to it.
    if (m_display.Create(this))
        m_display.BecomeClient();
    m_display.setGeometry(rect());
    return TRUE;
}

void CUILiveImageDlg::resizeEvent(QResizeEvent* event)
{
    CLQDialog::resizeEvent(event);
    // A resize that comes before OnInitDialog has created the display is skipped; OnInitDialog
    // sets the geometry itself.
    if (m_display.GetSafeHwnd())
        m_display.setGeometry(rect());
}

void CUILiveImageDlg::ShowLive(bool minimised) { ShowWindow(minimised ? SW_SHOWMINIMIZED : SW_RESTORE); }

int CUILiveImageDlg::GetCanvasImage(CLQImage& image)
{
    return m_display.GetCanvasImage(image, LQRect(0, 0, 0, 0), 0);
}

void CUILiveImageDlg::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the widget, so a close from the title bar takes the
    // same path as a call to Close.
    event->ignore();
    Close();
}

void CUILiveImageDlg::Close()
{
    // Closing only hides the window; Finish and Cancel of the tiling dialog destroy it.
    LQF_GetAcquisitionManager().StopVideo();
    CLQWindowPos(this).SaveWindowPos(kPositionName);
    ShowWindow(SW_HIDE);
    // Runs last, so the listener finds the video stopped and the window already hidden. Having no
    // listener is allowed.
    if (m_closed)
        m_closed();
}
