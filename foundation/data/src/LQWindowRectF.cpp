/*
 * Does the same for LQWindowRectF, with a null CWnd again ending as a rejected null handle.
 */
#include <lqdata/LQWindowRectF.h>

#include "LQWindowSystemRect.h"

#include <mfcwnd/CWnd.h>

LQWindowRectF::LQWindowRectF(HWND hwnd) { LQReadWindowSystemRect(*this, hwnd, &::GetWindowRect); }

LQWindowRectF::LQWindowRectF(const CWnd* wnd) : LQWindowRectF(wnd ? wnd->GetSafeHwnd() : nullptr) {}
