#include <quendalimage/CGVLNavigatorWnd.h>

IMPLEMENT_DYNCREATE(CGVLNavigatorWnd, CLQNavigatorWnd)

namespace {

CGVLNavigatorWnd* g_pNavigatorWnd = nullptr;

} // namespace

CGVLNavigatorWnd::CGVLNavigatorWnd()
{
    if (!g_pNavigatorWnd)
        g_pNavigatorWnd = this;
}

CGVLNavigatorWnd::~CGVLNavigatorWnd()
{
    if (g_pNavigatorWnd == this)
        g_pNavigatorWnd = nullptr;
}

CGVLNavigatorWnd* CGVLNavigatorWnd::GetNavigatorWnd() { return g_pNavigatorWnd; }
