/*
 * Routes the dialog's messages through the shared lquiex helpers before the base class sees them.
 * Idle messages refresh the command state. WM_DESTROY stores the window placement under
 * m_strSection and then still goes on to the base class.
 */
#include <lquiex/CLQResizeDialog.h>

#include "DialogBaseSupport.h"

IMPLEMENT_DYNAMIC(CLQResizeDialog, CDialog)

CLQResizeDialog::CLQResizeDialog(UINT templateId, CWnd* parent, UINT flags)
    : LQUiResizeDialog(templateId, parent, flags)
{
}

CLQResizeDialog::CLQResizeDialog(LPCSTR templateName, CWnd* parent, UINT flags)
    : LQUiResizeDialog(templateName, parent, flags)
{
}

void CLQResizeDialog::OnDestroy() { lquiex::SavePlacement(this, m_strSection); }

LRESULT CLQResizeDialog::OnKickIdle(WPARAM, LPARAM)
{
    lquiex::IdleUpdate(this);
    return 0;
}

BOOL CLQResizeDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    bool handled = false;
    const BOOL r = lquiex::HandleBaseMessage(
        this, message, wParam, lParam, result, [this] { OnDestroy(); },
        [this](WPARAM w, LPARAM l) { return OnKickIdle(w, l); }, &handled);
    // The flag decides, not r: a message can be fully dealt with and still answer FALSE, and it
    // must not reach the base class then.
    if (handled)
        return r;
    return LQUiResizeDialog::OnWndMsg(message, wParam, lParam, result);
}
