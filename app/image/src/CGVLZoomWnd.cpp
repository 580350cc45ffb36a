#include <quendalimage/CGVLZoomWnd.h>

IMPLEMENT_DYNCREATE(CGVLZoomWnd, CLQZoomWnd)

namespace {

CGVLZoomWnd* g_pZoomWnd = nullptr;

} // namespace

CGVLZoomWnd::CGVLZoomWnd()
{
    if (!g_pZoomWnd)
        g_pZoomWnd = this;
}

CGVLZoomWnd::~CGVLZoomWnd()
{
    if (g_pZoomWnd == this)
        g_pZoomWnd = nullptr;
}

CGVLZoomWnd* CGVLZoomWnd::GetZoomWnd() { return g_pZoomWnd; }
