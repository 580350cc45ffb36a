/*
 * Hands out one shared, changeable table of placement functions, which starts with the real window
 * calls; a replaced entry stays in force until it is put back.
 */
#include "WindowPlacementAccess.h"

#include <mfcwnd/CWnd.h>

namespace lqbase {

namespace {

BOOL windowGet(CWnd* window, WINDOWPLACEMENT* wp)
{
    return window ? ::GetWindowPlacement(window->GetSafeHwnd(), wp) : FALSE;
}

BOOL windowSet(CWnd* window, const WINDOWPLACEMENT* wp)
{
    return window ? ::SetWindowPlacement(window->GetSafeHwnd(), wp) : FALSE;
}

} // namespace

WindowPlacementAccess& windowPlacementAccess()
{
    static WindowPlacementAccess access{&windowGet, &windowSet};
    return access;
}

} // namespace lqbase
