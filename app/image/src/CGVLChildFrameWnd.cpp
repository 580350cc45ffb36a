/*
 * Hosts one grid of image windows in an MDI child frame and keeps the program's list and current
 * grid in step with the frame's life. Activation of the surrounding Qt sub-window is turned into
 * OnMDIActivate, and a close of its tab into a posted WM_CLOSE, so both reach the frame's own
 * handlers. OnClose settles the save questions before anything is destroyed; sizing and painting
 * are passed on to the grid.
 */
#include <quendalimage/CGVLChildFrameWnd.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLNavigatorWnd.h>
#include <quendalimage/CGVLZoomWnd.h>

#include <gaugeengine/CGEInputObjectManager.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <mfcwnd/CPaintDC.h>
#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/OwnerDraw.h>

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

// CreateImageFrame has the main frame make the child from its runtime class, which depends on this
// dynamic-creation support.
IMPLEMENT_DYNCREATE(CGVLChildFrameWnd, CMDIChildWnd)

namespace {

HMENU g_sharedMenu = nullptr;
HACCEL g_sharedAccel = nullptr;

} // namespace

void CGVLChildFrameWnd::SetSharedMenu(HMENU menu, HACCEL accel)
{
    g_sharedMenu = menu;
    g_sharedAccel = accel;
}

HMENU CGVLChildFrameWnd::GetSharedMenu() { return g_sharedMenu; }
HACCEL CGVLChildFrameWnd::GetSharedAccel() { return g_sharedAccel; }

CGVLChildFrameWnd::CGVLChildFrameWnd() : m_container(this) {}

// Covers a frame destroyed without passing through OnClose, which otherwise has already taken the
// grid out of the list.
CGVLChildFrameWnd::~CGVLChildFrameWnd() { CGVLImageWndContainer::RemoveContainer(&m_container); }

CGVLChildFrameWnd* CGVLChildFrameWnd::CreateImageFrame(CMDIFrameWnd* frame, HMENU menu, HACCEL accel)
{
    if (!frame)
        return nullptr;
    auto* child = dynamic_cast<CGVLChildFrameWnd*>(
        frame->CreateNewChild(RUNTIME_CLASS(CGVLChildFrameWnd), kResourceId, menu, accel));
    if (child)
        CGVLImageWndContainer::SetCurrentContainer(&child->m_container);
    return child;
}

BOOL CGVLChildFrameWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                               CMDIFrameWnd* parent)
{
    if (!CMDIChildWnd::Create(className, windowName, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent))
        return FALSE;
    // The tab's close button closes the sub-window around the frame; the frame decides instead.
    if (QWidget* sub = parentWidget())
        sub->installEventFilter(this);
    // The area signals every activation to each frame, so a frame compares the sub-window's widget
    // with itself and uses m_bMDIActive to pass on changes only. Naming this frame as the context
    // ends the connection when the frame is destroyed.
    if (QMdiArea* area = parent->GetMDIClient()) {
        QObject::connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            const BOOL active = sub && sub->widget() == this;
            if (active == m_bMDIActive)
                return;
            m_bMDIActive = active;
            OnMDIActivate(active, active ? this : nullptr, active ? nullptr : this);
        });
        // The sub-window may have become active before the connection existed, so the present
        // state is taken over once by hand.
        if (QMdiSubWindow* sub = area->activeSubWindow(); sub && sub->widget() == this) {
            m_bMDIActive = TRUE;
            OnMDIActivate(TRUE, this, nullptr);
        }
    }
    return TRUE;
}

// A size of 0 by 0 makes the grid take the program's multi-view size.
BOOL CGVLChildFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext*)
{
    // Fewer windows than asked for still make a usable frame.
    m_container.SetGrid(0, 0, TRUE);
    return TRUE;
}

LRESULT CGVLChildFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        OnClose();
        return 0;
    case kGetTabColorMessage:
        return m_container.HasLiveWindow() ? kLiveTabColor : kTabColor;
    case WM_COMMAND:
        if (LOWORD(wParam) == kChangeDirectionCommand) {
            OnChangeDirection();
            return 0;
        }
        break;
    default:
        break;
    }
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
}

bool CGVLChildFrameWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched == parentWidget()) {
        // Ignoring the event keeps the sub-window open, and returning true keeps the event from
        // its own handler.
        event->ignore();
        // Not inside the sub-window's own handler: closing may delete it.
        PostMessage(WM_CLOSE);
        return true;
    }
    return CMDIChildWnd::eventFilter(watched, event);
}

void CGVLChildFrameWnd::OnClose()
{
    const CGVLImageWnd* active = m_container.GetActiveImageWnd();
    // A frame whose active view shows video stays open, and no save question is asked.
    if (active && active->IsVideoWindow())
        return;
    // With TRUE the images are released once every question is answered, so only Cancel or a
    // failed save keeps the frame; "N&o to All" goes on to close it.
    if (m_container.AskSaveModified(TRUE) == CGVLImageWndContainer::kCancelled)
        return;
    // The grid leaves the list first, so that the count below covers only the other frames. After
    // MDIDestroy only static functions are used, since the frame itself may be gone.
    CGVLImageWndContainer::RemoveContainer(&m_container);
    MDIDestroy();
    // With no image window left, both panes are unbound so that they do not keep pointing at a
    // destroyed one.
    if (CGVLImageWndContainer::GetImageWindowCount() < 1) {
        if (CGVLZoomWnd* zoom = CGVLZoomWnd::GetZoomWnd())
            zoom->SetDisplayWnd(nullptr);
        if (CGVLNavigatorWnd* navigator = CGVLNavigatorWnd::GetNavigatorWnd())
            navigator->SetDisplayWnd(nullptr);
    }
}

void CGVLChildFrameWnd::OnPaint()
{
    CPaintDC dc(this);
    m_container.PaintCaptions(&dc);
}

// Reports the background as erased, so it is not filled before the captions are painted, which
// would flicker.
BOOL CGVLChildFrameWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CGVLChildFrameWnd::OnSize(UINT type, int cx, int cy)
{
    CMDIChildWnd::OnSize(type, cx, cy);
    m_container.RecalcLayout();
}

void CGVLChildFrameWnd::OnMDIActivate(BOOL activate, CWnd*, CWnd*)
{
    if (!activate)
        return;
    // Lookups give null while a grid's views are being destroyed, so a grid on its way out does
    // not become the current one again.
    CGVLImageWnd* window = m_container.GetActiveImageWnd();
    if (!window)
        return;
    CGVLImageWndContainer::SetCurrentContainer(&m_container);
    window->SetFocus();
    // While all windows are being closed, activation can pass to the live frame; the video must
    // not be started again by that.
    if (!CGVLImageWndContainer::IsClosingAll() && m_container.HasLiveWindow())
        LQF_GetAcquisitionManager().PlayVideo();
}

void CGVLChildFrameWnd::OnChangeDirection()
{
    CGVLImageWnd* window = m_container.GetActiveImageWnd();
    if (!window || !window->GetInputManager())
        return;
    window->GetInputManager()->ChangeDirection();
    window->Invalidate(TRUE);
}
