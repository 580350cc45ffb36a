#pragma once
// The owner window of a device manager.

#include <win32/Types.h>

class CWnd;

// Sends synchronously to the window when it and its handle exist; -1 otherwise.
LRESULT LQF_SendToManagerWnd(CWnd* window, UINT message, WPARAM wParam, LPARAM lParam);
