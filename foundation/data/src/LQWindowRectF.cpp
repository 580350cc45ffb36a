#include "LQWindowRectF.h"

#include <mfc/CWnd.h>
#include <win32/Window.h>

LQWindowRectF::LQWindowRectF(HWND hwnd)
{
    RECT rc{};
    if (IsWindow(hwnd) && GetWindowRect(hwnd, &rc)) {
        X = rc.left;
        Y = rc.top;
        Width = lq::WrapSub(rc.right, rc.left);
        Height = lq::WrapSub(rc.bottom, rc.top);
    }
}

LQWindowRectF::LQWindowRectF(const CWnd* wnd) : LQWindowRectF(wnd ? wnd->GetSafeHwnd() : nullptr) {}
