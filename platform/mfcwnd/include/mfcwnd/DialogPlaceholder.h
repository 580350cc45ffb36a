#pragma once
// A control of a dialog template that only marks where a window of the dialog's own goes.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CRect.h>
#include <win32/Types.h>

class CWnd;

enum class LQPlaceholderUse
{
    Keep,   // the control stays as it is
    Hide,   // the control is hidden
    Remove, // the control is destroyed, so the window taking its place can take its id too
};

// The control's rectangle in the parent's client coordinates; (0, 0, 0, 0) and false without the control.
MFCWNDLAYER_EXPORT bool LQTakePlaceholder(CWnd* parent, UINT id, CRect& rect, LQPlaceholderUse use);
