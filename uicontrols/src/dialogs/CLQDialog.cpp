/*
 * Adds two behaviours to a plain dialog: OnDestroy saves its placement under a section, and the
 * idle message triggers an update. OnWndMsg offers messages to the shared handler first, and
 * CDialog gets only those left unhandled.
 */
#include <lquiex/CLQDialog.h>

#include "DialogBaseSupport.h"

IMPLEMENT_DYNAMIC(CLQDialog, CDialog)

CLQDialog::CLQDialog(LPCSTR templateName, CWnd* parent) : CDialog(templateName, parent) {}

CLQDialog::CLQDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

void CLQDialog::OnDestroy() { lquiex::SavePlacement(this, m_section); }

LRESULT CLQDialog::OnKickIdle(WPARAM, LPARAM)
{
    lquiex::IdleUpdate(this);
    return 0;
}

BOOL CLQDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    bool handled = false;
    const BOOL r = lquiex::HandleBaseMessage(
        this, message, wParam, lParam, result, [this] { OnDestroy(); },
        [this](WPARAM w, LPARAM l) { return OnKickIdle(w, l); }, &handled);
    if (handled)
        return r;
    return CDialog::OnWndMsg(message, wParam, lParam, result);
}
