#pragma once
// A window's outer rectangle in screen coordinates, read once at construction: X = left, Y = top,
// Width = right - left, Height = bottom - top, as the window system gives them (not normalised).
// All zero when the handle (or the object's handle; a null pointer counts as none) names no window.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQRectF.h>

#include <win32/Types.h>

class CWnd;

class LQDATA_EXPORT LQWindowRectF : public LQRectF
{
public:
    explicit LQWindowRectF(HWND hwnd);
    explicit LQWindowRectF(const CWnd* wnd);
};
