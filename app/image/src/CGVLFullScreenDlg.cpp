/*
 * Shows one image window without borders over the whole monitor it is on, using a single dialog
 * object whose window is created when needed. ShowFullScreen stores the image window and creates
 * the dialog; OnInitDialog then stops live video, reads the monitor rectangle and takes the image
 * window in as a child. After that the move and resize handlers hold the dialog to the rectangle,
 * while a timer repeats the fit until the image window's bounds match it. Destroying the window
 * clears the stored pointer and the placed flag, so the same object can be shown again.
 */
#include <quendalimage/CGVLFullScreenDlg.h>

#include <quendalimage/CGVLImageWnd.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqbase/CLQMonitor.h>
#include <lqbase/CLQMultiMonitor.h>

#include <QMoveEvent>
#include <QResizeEvent>

CGVLFullScreenDlg::CGVLFullScreenDlg() : CDialog(IDD, nullptr) {}

CGVLFullScreenDlg::~CGVLFullScreenDlg()
{
    if (m_hWnd)
        DestroyWindow();
}

CGVLFullScreenDlg* CGVLFullScreenDlg::GetFullScreenDlg()
{
    // Never freed: a window must not outlive the application object, which goes before statics do.
    static CGVLFullScreenDlg* const dialog = new CGVLFullScreenDlg;
    return dialog;
}

BOOL CGVLFullScreenDlg::ShowFullScreen(CGVLImageWnd* window)
{
    CGVLFullScreenDlg* dialog = GetFullScreenDlg();
    // A live handle means full screen is already up, so a second request is refused and the stored
    // window stays.
    if (!window || dialog->GetSafeHwnd())
        return FALSE;
    dialog->m_pImageWnd = window;
    return dialog->Create(IDD, nullptr);
}

BOOL CGVLFullScreenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Borderless: the client area is the whole window.
    setWindowFlag(Qt::FramelessWindowHint, true);
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // Read before StopVideo, so the timer can tell whether video was playing and has to start
    // again.
    m_nAcquisitionMode = acquisition.GetCurrentMode();
    acquisition.StopVideo();
    // The monitor that shows the image window, at its own place on the desktop.
    const HWND shown = m_pImageWnd ? m_pImageWnd->GetSafeHwnd() : GetSafeHwnd();
    CLQMultiMonitor::GetNearestMonitor(shown).GetMonitorRect(&m_rcFull);
    if (m_rcFull.right <= m_rcFull.left || m_rcFull.bottom <= m_rcFull.top)
        m_rcFull = RECT{0, 0, 1024, 768};
    if (m_pImageWnd) {
        // The parent is kept before the dialog takes the window, so leaving full screen returns it there.
        m_pImageWnd->SetFullScreen(TRUE);
        m_pImageWnd->SetFullScreenHost(this);
    }
    // From here on KeepFullScreenRect acts; move and resize events that came earlier passed
    // through it without effect.
    m_bPlaced = TRUE;
    KeepFullScreenRect();
    ShowWindow(SW_SHOW);
    PlaceImageWnd(m_rcFull.right - m_rcFull.left, m_rcFull.bottom - m_rcFull.top);
    SetTimer(kFitTimer, 100, nullptr);
    return TRUE;
}

void CGVLFullScreenDlg::KeepFullScreenRect()
{
    const QRect full(m_rcFull.left, m_rcFull.top, m_rcFull.right - m_rcFull.left,
                     m_rcFull.bottom - m_rcFull.top);
    if (!m_bPlaced || m_bKeeping || geometry() == full)
        return;
    // setGeometry can send move and resize events straight back into this method; the flag makes
    // those nested calls return.
    m_bKeeping = TRUE;
    setGeometry(full);
    m_bKeeping = FALSE;
}

void CGVLFullScreenDlg::moveEvent(QMoveEvent* e)
{
    CDialog::moveEvent(e);
    KeepFullScreenRect();
}

void CGVLFullScreenDlg::resizeEvent(QResizeEvent* e)
{
    CDialog::resizeEvent(e);
    KeepFullScreenRect();
}

void CGVLFullScreenDlg::PlaceImageWnd(int width, int height)
{
    // Once the image window is back with its own parent, it is no longer sized from here.
    if (m_pImageWnd && m_pImageWnd->GetParent() == this)
        m_pImageWnd->MoveWindow(0, 0, width, height);
}

LRESULT CGVLFullScreenDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        return 1;
    case WM_SIZE: {
        const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
        PlaceImageWnd(LOWORD(lParam), HIWORD(lParam));
        return result;
    }
    case WM_TIMER:
        if (wParam == kFitTimer && m_pImageWnd && m_pImageWnd->GetParent() == this) {
            RECT bounds{0, 0, 0, 0};
            m_pImageWnd->GetWindowRect(&bounds);
            if (bounds.left != m_rcFull.left || bounds.top != m_rcFull.top ||
                bounds.right != m_rcFull.right || bounds.bottom != m_rcFull.bottom)
                PlaceImageWnd(m_rcFull.right - m_rcFull.left, m_rcFull.bottom - m_rcFull.top);
            else
                KillTimer(kFitTimer);
            // Runs on the tick that kills the timer as well, so the fit is also applied at the
            // final size.
            m_pImageWnd->SetWindowFit(1);
            if (m_nAcquisitionMode == LQACQ_MODE_PLAY)
                LQF_GetAcquisitionManager().PlayVideo();
        }
        break;
    case WM_DESTROY:
        KillTimer(kFitTimer);
        m_pImageWnd = nullptr;
        m_bPlaced = FALSE;
        break;
    default:
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CGVLFullScreenDlg::PreTranslateMessage(MSG* msg)
{
    // Neither key closes the dialog; the image window sees Esc first and leaves full screen.
    if (msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN))
        return TRUE;
    return FALSE;
}
