#pragma once
// The program's list of zoom percentages that the zoom combo offers.

#include <mfc/CString.h>

#include <win32/Types.h>

// 5, 10, 25 to 200 in steps of 25, 300 to 900 in steps of 100, 1000.
void ResetZoomList();
BOOL HasZoom(int percent);
// Appends the percentage; the new count.
int AddZoom(int percent);
int GetZoomCount();
// 0 outside 0 .. count - 1.
int GetZoomAt(int index);
// "%d%%"; empty outside the list.
CString GetZoomText(int index);
