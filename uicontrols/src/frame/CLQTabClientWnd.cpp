#include <lquiex/CLQTabClientWnd.h>

IMPLEMENT_DYNAMIC(CLQTabClientWnd, LQUiTabClientWnd)

CLQTabClientWnd::CLQTabClientWnd() = default;
CLQTabClientWnd::~CLQTabClientWnd() = default;
