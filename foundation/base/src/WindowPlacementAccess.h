#pragma once
// How window positions reach a window. The window layer provides IsWindow and Get/SetWindowPlacement of
// a CWnd's HWND; tests put a fake window in its place.

#include "lqbase_export.h"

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
