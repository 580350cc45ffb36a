/*
 * Hosts the live video window in a single modeless dialog that is created on first use and
 * afterwards only hidden and shown. ShowLiveImageWindow puts the window into the dialog, fits it
 * to the client area and starts the video; closing stops the video and stores the placement.
 */
#include <quendalimage/CGVLLiveImageDlg.h>

#include <quendalimage/CGVLImageWnd.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqbase/CLQWindowPos.h>

#include <win32/Resource.h>

#include <mfcwnd/MenuResource.h>
#include <mfcwnd/PreTranslate.h>

namespace {

constexpr const char* kPlacement = "LiveImagePos";
constexpr UINT kAcceleratorTable = 110;

} // namespace

CGVLLiveImageDlg::CGVLLiveImageDlg() : CDialog(IDD, nullptr) {}

CGVLLiveImageDlg::~CGVLLiveImageDlg()
{
    // The hosted window is the live window's; it leaves before the dialog's window goes.
    if (m_pHosted && m_pHosted->GetParent() == this)
        m_pHosted->SetParent(nullptr);
    m_pHosted = nullptr;
    if (m_hWnd)
        DestroyWindow();
    if (m_hAccel)
        DestroyAcceleratorTable(m_hAccel);
}

CGVLLiveImageDlg* CGVLLiveImageDlg::GetLiveImageDlg()
{
    // Never freed: a window must not outlive the application object, which goes before statics do.
    static CGVLLiveImageDlg* const dialog = new CGVLLiveImageDlg;
    return dialog;
}

void CGVLLiveImageDlg::ShowLiveImageWindow(CWnd* window)
{
    CGVLLiveImageDlg* dialog = GetLiveImageDlg();
    // OnInitDialog hides the dialog during creation, so the ShowWindow below is needed on the
    // first call too.
    if (!dialog->GetSafeHwnd() && !dialog->Create(IDD, nullptr))
        return;
    dialog->ShowWindow(SW_SHOW);
    // With a null window the dialog is still shown and the video started, with whatever it already
    // hosts.
    if (window) {
        window->SetParent(dialog->GetSafeHwnd());
        CGVLImageWnd::SetVideoHost(dialog);
        dialog->m_pHosted = window;
        dialog->LayoutLiveView();
    }
    LQF_GetAcquisitionManager().PlayVideo();
}

BOOL CGVLLiveImageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CLQWindowPos(this).LoadWindowPos(kPlacement);
    LayoutLiveView();
    ShowWindow(SW_HIDE);
    AfxInstallPreTranslate();
    if (!m_hAccel)
        m_hAccel = LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(kAcceleratorTable));
    return TRUE;
}

BOOL CGVLLiveImageDlg::PreTranslateMessage(MSG* msg)
{
    // The command has been sent; the message is still dispatched.
    if (m_hAccel && msg && ::TranslateAccelerator(m_hWnd, m_hAccel, msg))
        return FALSE;
    return FALSE;
}

void CGVLLiveImageDlg::LayoutLiveView()
{
    // WM_SIZE can arrive before a window is hosted, in which case there is nothing to lay out.
    if (!m_pHosted || !GetSafeHwnd())
        return;
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    m_pHosted->MoveWindow(0, 0, client.right - client.left, client.bottom - client.top);
    m_pHosted->Invalidate(TRUE);
}

LRESULT CGVLLiveImageDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message does not reach the base class, so the dialog's window survives and the next show
    // reuses it. The placement is saved before hiding.
    if (message == WM_CLOSE) {
        LQF_GetAcquisitionManager().StopVideo();
        CLQWindowPos(this).SaveWindowPos(kPlacement);
        ShowWindow(SW_HIDE);
        return 0;
    }
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    // Laid out after the base class has handled the new size.
    if (message == WM_SIZE)
        LayoutLiveView();
    return result;
}
