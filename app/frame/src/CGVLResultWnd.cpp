/*
 * Adds run-time type information alone, without creation through the class.
 */
#include <quendalframe/CGVLResultWnd.h>

IMPLEMENT_DYNAMIC(CGVLResultWnd, CGVLPaneWnd)
