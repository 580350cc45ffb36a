#pragma once
// The big icon of the program's dialogs and pages, from the program's icon resources.

#include <win32/Types.h>

class CWnd;

// Sets the window's icon from icon resource `iconId`; FALSE (the icon unchanged) when the resource is
// missing or not a picture.
BOOL GVLSetBigIcon(CWnd* window, UINT iconId);
