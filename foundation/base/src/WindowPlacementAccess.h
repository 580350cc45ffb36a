#pragma once
// How window positions reach a window: Get/SetWindowPlacement of the message layer on the CWnd's handle
// (which fail once the window is destroyed). Kept replaceable so a caller can stand in for the window.

#include <lqbase/lqbase_export.h>

#include <win32/WindowPlacement.h>

class CWnd;

namespace lqbase {

struct WindowPlacementAccess
{
    // FALSE when the window is gone or its placement cannot be read.
    BOOL (*get)(CWnd* window, WINDOWPLACEMENT* wp);
    // Moves, sizes and shows the window as the placement says.
    BOOL (*set)(CWnd* window, const WINDOWPLACEMENT* wp);
};

// Exported for the window layer that wires it and for the tests; not part of the public headers.
LQBASE_EXPORT WindowPlacementAccess& windowPlacementAccess();

} // namespace lqbase
