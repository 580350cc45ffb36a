#include <quendalimage/CGVLFullScreenDlg.h>

#include <quendalimage/CGVLImageWnd.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <QGuiApplication>
#include <QScreen>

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
    if (!window || dialog->GetSafeHwnd())
        return FALSE;
    dialog->m_pImageWnd = window;
    return dialog->Create(IDD, nullptr);
}

BOOL CGVLFullScreenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    m_nAcquisitionMode = acquisition.GetCurrentMode();
    acquisition.StopVideo();
    if (m_pImageWnd) {
        // The parent is kept before the dialog takes the window, so leaving full screen returns it there.
        m_pImageWnd->SetFullScreen(TRUE);
        m_pImageWnd->SetFullScreenHost(this);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    m_rcFull = RECT{0, 0, area.width(), area.height()};
    MoveWindow(0, 0, area.width(), area.height());
    ShowWindow(SW_SHOW);
    PlaceImageWnd(area.width(), area.height());
    SetTimer(kFitTimer, 100, nullptr);
    return TRUE;
}

void CGVLFullScreenDlg::PlaceImageWnd(int width, int height)
{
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
            if (bounds.right - bounds.left != m_rcFull.right || bounds.bottom - bounds.top != m_rcFull.bottom)
                PlaceImageWnd(m_rcFull.right, m_rcFull.bottom);
            else
                KillTimer(kFitTimer);
            m_pImageWnd->SetWindowFit(1);
            if (m_nAcquisitionMode == LQACQ_MODE_PLAY)
                LQF_GetAcquisitionManager().PlayVideo();
        }
        break;
    case WM_DESTROY:
        KillTimer(kFitTimer);
        m_pImageWnd = nullptr;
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
