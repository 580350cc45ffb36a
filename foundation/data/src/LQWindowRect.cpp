#include "LQWindowRect.h"

#include <mfc/CWnd.h>
#include <win32/Window.h>

LQWindowRect::LQWindowRect(HWND hwnd)
{
    RECT rc{};
    if (IsWindow(hwnd) && GetWindowRect(hwnd, &rc)) {
        X = rc.left;
        Y = rc.top;
        Width = lq::WrapSub(rc.right, rc.left);
        Height = lq::WrapSub(rc.bottom, rc.top);
    }
}

LQWindowRect::LQWindowRect(const CWnd* wnd) : LQWindowRect(wnd ? wnd->GetSafeHwnd() : nullptr) {}
