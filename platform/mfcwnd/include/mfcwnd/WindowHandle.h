#pragma once
// Window handles of plain Qt widgets, and the active window of the calling thread.

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/Types.h>

class QWidget;

// The handle of a widget: a CWnd's own handle, or one made on first use for any other widget and
// released when the widget is destroyed. Null for a null widget or a CWnd without a handle.
MFCWNDLAYER_EXPORT HWND HandleFromWidget(QWidget* widget);
// The widget behind a handle, or null.
MFCWNDLAYER_EXPORT QWidget* WidgetFromHandle(HWND hWnd);
// The active top-level window of the application, or null (also when no GUI exists or when called
// off the UI thread).
MFCWNDLAYER_EXPORT HWND GetActiveWindow();
// The most recently active modal window owned by `owner`, or `owner` itself when it has none.
MFCWNDLAYER_EXPORT HWND GetLastActivePopup(HWND owner);
