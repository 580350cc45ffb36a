#include "LQWindowRectF.h"

#include "LQWindowSystemRect.h"

#include <mfc/CWnd.h>

LQWindowRectF::LQWindowRectF(HWND hwnd) { LQReadWindowSystemRect(*this, hwnd, &::GetWindowRect); }

LQWindowRectF::LQWindowRectF(const CWnd* wnd) : LQWindowRectF(wnd ? wnd->GetSafeHwnd() : nullptr) {}
