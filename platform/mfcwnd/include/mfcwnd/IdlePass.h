#pragma once
// The idle pass of the UI thread: whenever its event queue runs empty outside a dialog's modal loop, the
// main window (AfxGetMainWnd) and every descendant get WM_IDLEUPDATECMDUI, so update handlers of tool bars
// and controls run. Modal dialogs idle through WM_KICKIDLE instead.

#include <mfcwnd/mfcwndlayer_export.h>

// Starts the pass on the calling (UI) thread; a second call does nothing. Needs a Qt application.
MFCWNDLAYER_EXPORT void AfxStartIdlePass();
MFCWNDLAYER_EXPORT void AfxStopIdlePass();
// The update itself: WM_IDLEUPDATECMDUI to the main window and its descendants.
MFCWNDLAYER_EXPORT void AfxIdleUpdateCmdUI();
