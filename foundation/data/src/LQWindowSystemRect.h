#pragma once
// Fills a rectangle from what the window system reports for a window, raw (not normalised); leaves it
// all zero when the handle names no window or the query fails.

#include <lqdata/LQNumeric.h>

#include <win32/Message.h>

template <class Rect> void LQReadWindowSystemRect(Rect& r, HWND hwnd, BOOL (*query)(HWND, LPRECT))
{
    RECT rc{};
    if (IsWindow(hwnd) && query(hwnd, &rc)) {
        r.X = rc.left;
        r.Y = rc.top;
        r.Width = lq::WrapSub(rc.right, rc.left);
        r.Height = lq::WrapSub(rc.bottom, rc.top);
    }
}
