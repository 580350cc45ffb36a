#include "LQClientRectF.h"

#include <mfc/CWnd.h>
#include <win32/Window.h>

LQClientRectF::LQClientRectF(HWND hwnd)
{
    RECT rc{};
    if (IsWindow(hwnd) && GetClientRect(hwnd, &rc)) {
        X = rc.left;
        Y = rc.top;
        Width = lq::WrapSub(rc.right, rc.left);
        Height = lq::WrapSub(rc.bottom, rc.top);
    }
}

LQClientRectF::LQClientRectF(const CWnd* wnd) : LQClientRectF(wnd ? wnd->GetSafeHwnd() : nullptr) {}
