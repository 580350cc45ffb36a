#pragma once
// A control of a dialog template that only marks where a window of the dialog's own goes.

#include <mfc/CRect.h>
#include <win32/Types.h>

class CDialog;

// The control's rectangle in the dialog's client coordinates, (0, 0, 0, 0) and false without it. With
// `remove` the control goes, so that the window taking its place can take its id too.
bool TakePlaceholder(CDialog* dialog, UINT id, CRect& rect, bool remove);
