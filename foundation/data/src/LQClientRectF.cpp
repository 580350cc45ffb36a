/*
 * Fills the float rectangle from a window's client area, turning a null CWnd into a null handle.
 */
#include <lqdata/LQClientRectF.h>

#include "LQWindowSystemRect.h"

#include <mfcwnd/CWnd.h>

LQClientRectF::LQClientRectF(HWND hwnd) { LQReadWindowSystemRect(*this, hwnd, &::GetClientRect); }

LQClientRectF::LQClientRectF(const CWnd* wnd) : LQClientRectF(wnd ? wnd->GetSafeHwnd() : nullptr) {}
