/*
 * Fills the rectangle with a window's screen bounds; a null CWnd becomes a null handle, which
 * IsWindow rejects.
 */
#include <lqdata/LQWindowRect.h>

#include "LQWindowSystemRect.h"

#include <mfcwnd/CWnd.h>

LQWindowRect::LQWindowRect(HWND hwnd) { LQReadWindowSystemRect(*this, hwnd, &::GetWindowRect); }

LQWindowRect::LQWindowRect(const CWnd* wnd) : LQWindowRect(wnd ? wnd->GetSafeHwnd() : nullptr) {}
