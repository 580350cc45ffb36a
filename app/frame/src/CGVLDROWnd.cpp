/*
 * Makes this CGVLPaneWnd subclass creatable at run time through its runtime class.
 */
#include <quendalframe/CGVLDROWnd.h>

IMPLEMENT_DYNCREATE(CGVLDROWnd, CGVLPaneWnd)

CGVLDROWnd::CGVLDROWnd() = default;
CGVLDROWnd::~CGVLDROWnd() = default;
