#include <quendalresults/CGVLResultWnd.h>

IMPLEMENT_DYNAMIC(CGVLResultWnd, CGVLPaneWnd)
