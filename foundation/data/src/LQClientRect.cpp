/*
 * Fills a rectangle from a window's client area; a null CWnd becomes a null handle.
 */
#include <lqdata/LQClientRect.h>

#include "LQWindowSystemRect.h"

#include <mfcwnd/CWnd.h>

LQClientRect::LQClientRect(HWND hwnd) { LQReadWindowSystemRect(*this, hwnd, &::GetClientRect); }

LQClientRect::LQClientRect(const CWnd* wnd) : LQClientRect(wnd ? wnd->GetSafeHwnd() : nullptr) {}
