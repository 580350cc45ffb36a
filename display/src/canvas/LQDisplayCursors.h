#pragma once
// The library's cursors, drawn on first use (a Qt application must exist by then) and kept in the
// cursor table under their resource ids.

#include <mfcwnd/Cursor.h>

// Null for an unknown id, and without a GUI application.
HCURSOR LQF_DisplayCursor(UINT id);
