#include <lquiex/CLQDockingDialog.h>

#include <mfcwnd/AfxModuleState.h>

#include <win32/Resource.h>

#include <QKeyEvent>

IMPLEMENT_DYNAMIC(CLQDockingDialog, CLQResizeDialog)

LRESULT LQForwardMessageString(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* main = AfxGetMainWnd();
    return main && main->m_hWnd ? main->SendMessage(message, wParam, lParam) : 0;
}

CLQDockingDialog::CLQDockingDialog() = default;

CLQDockingDialog::CLQDockingDialog(UINT templateId, CWnd* parent, UINT flags)
    : CLQResizeDialog(templateId, parent, flags), m_nDialogID(templateId)
{
}

CLQDockingDialog::~CLQDockingDialog() = default;

CWnd* CLQDockingDialog::CreatePane(CWnd* parent)
{
    if (m_hWnd)
        return this;
    AfxInstallPreTranslate();
    DialogTemplate dialog;
    HINSTANCE module = nullptr;
    if (!LoadDialogTemplate(MAKEINTRESOURCE(LOWORD(m_nDialogID)), &dialog, &module))
        return nullptr;
    // A pane's dialog is a child of the pane, whatever its template says.
    dialog.style = (dialog.style & ~WS_POPUP) | WS_CHILD;
    if (!CreateIndirect(dialog, parent, module))
        return nullptr;
    return this;
}

BOOL CLQDockingDialog::PreTranslateMessage(MSG* msg)
{
    if (!msg)
        return FALSE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        return FALSE;
    // The command has been sent; the key still goes on to its window.
    if (m_hAccel && ::TranslateAccelerator(m_hWnd, m_hAccel, msg))
        return FALSE;
    return FALSE;
}

void CLQDockingDialog::keyPressEvent(QKeyEvent* e)
{
    // Enter never reaches the dialog manager: no default button is pressed.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    CLQResizeDialog::keyPressEvent(e);
}

LRESULT CLQDockingDialog::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    return LQForwardMessageString(WM_SETMESSAGESTRING, wParam, lParam);
}

LRESULT CLQDockingDialog::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    return LQForwardMessageString(WM_POPMESSAGESTRING, wParam, lParam);
}

LRESULT CLQDockingDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETMESSAGESTRING)
        return OnSetMessageString(wParam, lParam);
    if (message == WM_POPMESSAGESTRING)
        return OnPopMessageString(wParam, lParam);
    const LRESULT result = CLQResizeDialog::WindowProc(message, wParam, lParam);
    if (message == WM_IDLEUPDATECMDUI && m_hWnd) {
        UpdateDialogControls(this, FALSE);
        UpdatePaneBars();
    }
    return result;
}

LRESULT CLQDockingDialog::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CLQResizeDialog::OnKickIdle(wParam, lParam);
    UpdatePaneBars();
    return result;
}
