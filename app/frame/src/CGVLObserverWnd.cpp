/*
 * Makes a pane creatable at run time, with defaulted construction.
 */
#include <quendalframe/CGVLObserverWnd.h>

IMPLEMENT_DYNCREATE(CGVLObserverWnd, CGVLPaneWnd)

CGVLObserverWnd::CGVLObserverWnd() = default;
CGVLObserverWnd::~CGVLObserverWnd() = default;
