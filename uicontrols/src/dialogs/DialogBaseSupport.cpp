/*
 * Holds the message handling that dialogs share as free functions. HandleBaseMessage picks the
 * messages it knows and calls back into the dialog for destruction and idle work, whose default
 * actions are SavePlacement and IdleUpdate.
 */
#include "DialogBaseSupport.h"

#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/WindowFunctions.h>

#include <lquiex/LQUIExMessages.h>

namespace lquiex {

BOOL RouteReflectedNotify(CDialog* dialog, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    // The handler writes to a local, so result may be null and stays unchanged if no handler takes
    // the message.
    LRESULT local = 0;
    AFX_NOTIFY notify{&local, header};
    // The code goes in the low word and WM_NOTIFY in the high word; NM_CLICK, which is -2, becomes
    // 0x004EFFFE.
    if (!dialog->OnCmdMsg(static_cast<UINT>(header->idFrom),
                          MAKELONG(static_cast<WORD>(header->code), WM_NOTIFY), &notify, nullptr))
        return FALSE;
    if (result)
        *result = local;
    return TRUE;
}

void IdleUpdate(CDialog* dialog)
{
    SendMessageToDescendants(dialog->m_hWnd, WM_IDLEUPDATECMDUI, 0, 0, TRUE);
    // FALSE leaves controls without a command handler enabled.
    dialog->UpdateDialogControls(dialog, FALSE);
}

void SavePlacement(CDialog* dialog, CString& section)
{
    if (section.IsEmpty())
        return;
    CLQWindowPos pos(dialog);
    pos.SaveWindowPos(section);
    // The caller's string is emptied, so a second call does not save again.
    section.Empty();
}

BOOL HandleBaseMessage(CDialog* dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result,
                       const std::function<void()>& onDestroy,
                       const std::function<LRESULT(WPARAM, LPARAM)>& onKickIdle, bool* handled)
{
    *handled = true;
    switch (message) {
    case LQUXM_REFLECTED_NOTIFY:
        return RouteReflectedNotify(dialog, lParam, result);
    case WM_KICKIDLE:
        if (result)
            *result = onKickIdle(wParam, lParam);
        return TRUE;
    case WM_DESTROY:
        onDestroy();
        // Destruction is reported as not handled, so the base class still gets the message after
        // the hook.
        break;
    default:
        break;
    }
    *handled = false;
    return FALSE;
}

} // namespace lquiex
