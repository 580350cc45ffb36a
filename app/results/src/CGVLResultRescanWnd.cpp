#include <quendalresults/CGVLResultRescanWnd.h>

IMPLEMENT_DYNCREATE(CGVLResultRescanWnd, CGVLResultWnd)

CGVLResultRescanWnd::CGVLResultRescanWnd() = default;
CGVLResultRescanWnd::~CGVLResultRescanWnd() = default;
