#pragma once
// What both dialog bases do alike: notifications of message 0x052D routed as WM_NOTIFY, the idle update
// and the placement saved under the section when the window goes.

#include <mfc/CString.h>
#include <win32/Types.h>

#include <functional>

class CDialog;

namespace lquiex {

// TRUE with the handler's result when a WM_NOTIFY handler of the dialog took the notification.
BOOL RouteReflectedNotify(CDialog* dialog, LPARAM header, LRESULT* result);
// WM_IDLEUPDATECMDUI to every descendant, then the update handlers of the dialog's controls.
void IdleUpdate(CDialog* dialog);
// Saves the placement under the section (when it is not empty) and empties it.
void SavePlacement(CDialog* dialog, CString& section);

// The messages both bases handle: 0x052D routed as WM_NOTIFY, WM_DESTROY (onDestroy, then left to the
// base), WM_KICKIDLE (onKickIdle's result). `handled` says whether the base still gets the message.
BOOL HandleBaseMessage(CDialog* dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result,
                       const std::function<void()>& onDestroy,
                       const std::function<LRESULT(WPARAM, LPARAM)>& onKickIdle, bool* handled);

} // namespace lquiex
