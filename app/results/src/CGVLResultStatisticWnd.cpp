#include <quendalresults/CGVLResultStatisticWnd.h>

IMPLEMENT_DYNCREATE(CGVLResultStatisticWnd, CGVLResultWnd)

CGVLResultStatisticWnd::CGVLResultStatisticWnd() = default;
CGVLResultStatisticWnd::~CGVLResultStatisticWnd() = default;
