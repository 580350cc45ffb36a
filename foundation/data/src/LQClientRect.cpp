#include "LQClientRect.h"

#include "LQWindowSystemRect.h"

#include <mfc/CWnd.h>

LQClientRect::LQClientRect(HWND hwnd) { LQReadWindowSystemRect(*this, hwnd, &::GetClientRect); }

LQClientRect::LQClientRect(const CWnd* wnd) : LQClientRect(wnd ? wnd->GetSafeHwnd() : nullptr) {}
