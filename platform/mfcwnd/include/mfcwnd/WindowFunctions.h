#pragma once
// Window functions on handles of widgets: text, enabling, focus, dialog items and the keyboard
// navigation of dialog boxes.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/DialogMessages.h>

#include <mfc/CString.h>
#include <win32/Types.h>

// The window text of a CWnd is its widget's window title; controls show it.
MFCWNDLAYER_EXPORT BOOL SetWindowTextA(HWND hWnd, LPCSTR text);
MFCWNDLAYER_EXPORT CString GetWindowTextString(HWND hWnd);
// The previous state: nonzero when the window was disabled.
MFCWNDLAYER_EXPORT BOOL EnableWindow(HWND hWnd, BOOL enable);
MFCWNDLAYER_EXPORT BOOL IsWindowEnabled(HWND hWnd);
// The first descendant CWnd with that control id, or null.
MFCWNDLAYER_EXPORT HWND GetDlgItem(HWND dialog, int id);
MFCWNDLAYER_EXPORT int GetDlgCtrlID(HWND hWnd);
// A control's notification: WM_COMMAND to its parent with MAKEWPARAM(control id, code) and the
// control's handle.
MFCWNDLAYER_EXPORT void NotifyParent(HWND control, UINT code);
// The window with the keyboard focus (a CWnd, or the handle of a plain widget), or null.
MFCWNDLAYER_EXPORT HWND GetFocus();
MFCWNDLAYER_EXPORT HWND SetFocus(HWND hWnd);
// Sends the message to every child CWnd (deep: also their children), in creation order.
MFCWNDLAYER_EXPORT void SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                 BOOL deep = TRUE);
// The virtual-key code of a Qt key (letters, digits, function, editing, navigation and keypad keys);
// 0 for others.
MFCWNDLAYER_EXPORT UINT VirtualKeyFromQt(int qtKey);
// The same for a key pressed with these Qt modifiers: the numeric pad's digits and decimal point have
// their own codes (VK_NUMPAD0 to VK_NUMPAD9, VK_DECIMAL).
MFCWNDLAYER_EXPORT UINT VirtualKeyFromQt(int qtKey, int qtModifiers);
// Dialog-box navigation for a key message of a window inside `dialog`: Tab and Shift+Tab move the focus,
// arrows move it between buttons, Enter presses the focused push button or else the default button
// (DM_GETDEFID, IDOK without one), Escape sends IDCANCEL. TRUE when the message was one of these and was
// carried out; any other message is left to its window.
MFCWNDLAYER_EXPORT BOOL IsDialogMessageA(HWND dialog, MSG* msg);
inline BOOL IsDialogMessage(HWND dialog, MSG* msg) { return IsDialogMessageA(dialog, msg); }
