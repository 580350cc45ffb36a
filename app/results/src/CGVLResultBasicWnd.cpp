#include <quendalresults/CGVLResultBasicWnd.h>

IMPLEMENT_DYNCREATE(CGVLResultBasicWnd, CGVLResultWnd)

CGVLResultBasicWnd::CGVLResultBasicWnd() = default;
CGVLResultBasicWnd::~CGVLResultBasicWnd() = default;
