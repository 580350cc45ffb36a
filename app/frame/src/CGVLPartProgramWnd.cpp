/*
 * Registers a pane for run-time creation and defaults its construction.
 */
#include <quendalframe/CGVLPartProgramWnd.h>

IMPLEMENT_DYNCREATE(CGVLPartProgramWnd, CGVLPaneWnd)

CGVLPartProgramWnd::CGVLPartProgramWnd() = default;
CGVLPartProgramWnd::~CGVLPartProgramWnd() = default;
