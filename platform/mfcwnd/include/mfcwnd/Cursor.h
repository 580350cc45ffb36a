#pragma once
// Cursors by resource id: libraries register the cursors they draw under their resource ids, and
// LoadCursor finds them (the module argument is not needed: ids are unique in the system). The
// standard cursor ids map to Qt's shapes. SetCursor applies to the window handling WM_SETCURSOR (or
// the window under the mouse).

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/WindowInput.h>

#include <QCursor>

constexpr UINT IDC_ARROW = 32512;
constexpr UINT IDC_IBEAM = 32513;
constexpr UINT IDC_WAIT = 32514;
constexpr UINT IDC_CROSS = 32515;
constexpr UINT IDC_SIZEALL = 32646;
constexpr UINT IDC_SIZEWE = 32644;
constexpr UINT IDC_SIZENS = 32645;
constexpr UINT IDC_HAND = 32649;

// Registers (or replaces) the cursor of an id; the handle stays valid for the process.
MFCWNDLAYER_EXPORT HCURSOR RegisterCursorResource(UINT id, const QCursor& cursor);
// Null for an id nobody registered.
MFCWNDLAYER_EXPORT HCURSOR LoadCursor(HINSTANCE module, UINT id);
// The previous cursor; a null cursor hides it.
MFCWNDLAYER_EXPORT HCURSOR SetCursor(HCURSOR cursor);
MFCWNDLAYER_EXPORT HCURSOR GetCursor();
MFCWNDLAYER_EXPORT QCursor CursorFromHandle(HCURSOR cursor);
// Screen position of the mouse.
MFCWNDLAYER_EXPORT BOOL GetCursorPos(LPPOINT point);
