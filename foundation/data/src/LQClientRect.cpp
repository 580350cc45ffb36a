#include "LQClientRect.h"

#include <mfc/CWnd.h>
#include <win32/Window.h>

LQClientRect::LQClientRect(HWND hwnd)
{
    RECT rc{};
    if (IsWindow(hwnd) && GetClientRect(hwnd, &rc)) {
        X = rc.left;
        Y = rc.top;
        Width = lq::WrapSub(rc.right, rc.left);
        Height = lq::WrapSub(rc.bottom, rc.top);
    }
}

LQClientRect::LQClientRect(const CWnd* wnd) : LQClientRect(wnd ? wnd->GetSafeHwnd() : nullptr) {}
