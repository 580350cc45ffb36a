/*
 * Gives overlay objects guarded access to their manager's display window, for its scale and
 * cursor, and a hit test for their handles.
 */
#include "LQGraphicObjectSupport.h"

#include "canvas/LQDisplayCursors.h"

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <cmath>

float LQF_DisplayScale(const CLQGraphicObjectManager* manager)
{
    const CLQDisplayWnd* wnd = manager ? manager->GetDisplayWnd() : nullptr;
    const float scale = wnd ? wnd->GetScale() : 1.0f;
    // A NaN, infinite, zero or negative scale becomes 1, so callers can multiply or divide by the
    // result without a check.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

int LQF_SetObjectCursor(const CLQGraphicObjectManager* manager, UINT id)
{
    const HCURSOR cursor = LQF_DisplayCursor(id);
    if (!cursor)
        return 0;
    ::SetCursor(cursor);
    // The mouse may have left the window during a drag; the window the input came through keeps it.
    if (CLQDisplayWnd* wnd = manager ? manager->GetDisplayWnd() : nullptr)
        if (wnd->GetSafeHwnd())
            wnd->setCursor(CursorFromHandle(cursor));
    return 1;
}

bool LQF_InHandleSquare(LQPointF handle, LQPointF pt)
{
    // The right and bottom edges are outside: a handle at (10, 10) takes x from 6 up to but not
    // including 14.
    return handle.X - 4.0f <= pt.X && pt.X < handle.X + 4.0f && handle.Y - 4.0f <= pt.Y &&
           pt.Y < handle.Y + 4.0f;
}
