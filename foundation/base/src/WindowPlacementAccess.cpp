#include "WindowPlacementAccess.h"

namespace lqbase {

namespace {

// Until the window layer is wired in, no window can be read or moved; placements load and store nothing.
BOOL noWindowGet(CWnd*, WINDOWPLACEMENT*) { return FALSE; }
BOOL noWindowSet(CWnd*, const WINDOWPLACEMENT*) { return FALSE; }

} // namespace

WindowPlacementAccess& windowPlacementAccess()
{
    static WindowPlacementAccess access{&noWindowGet, &noWindowSet};
    return access;
}

} // namespace lqbase
