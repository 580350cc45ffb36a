#include <quendalresults/CGVLResultUserWnd.h>

IMPLEMENT_DYNCREATE(CGVLResultUserWnd, CGVLResultWnd)

CGVLResultUserWnd::CGVLResultUserWnd() = default;
CGVLResultUserWnd::~CGVLResultUserWnd() = default;
