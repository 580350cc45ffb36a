/*
 * Supplies dynamic creation and the defaulted constructor and destructor for a CGVLPaneWnd
 * subclass.
 */
#include <quendalframe/CGVLInputWnd.h>

IMPLEMENT_DYNCREATE(CGVLInputWnd, CGVLPaneWnd)

CGVLInputWnd::CGVLInputWnd() = default;
CGVLInputWnd::~CGVLInputWnd() = default;
