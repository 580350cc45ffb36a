/*
 * Sets up run-time creation for a pane with defaulted construction.
 */
#include <quendalframe/CGVLMeasureWnd.h>

IMPLEMENT_DYNCREATE(CGVLMeasureWnd, CGVLPaneWnd)

CGVLMeasureWnd::CGVLMeasureWnd() = default;
CGVLMeasureWnd::~CGVLMeasureWnd() = default;
