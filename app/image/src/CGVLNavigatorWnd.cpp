/*
 * A navigator window that follows the active image window: both updates first set that window as
 * the display and then let the base class work. The latest instance created is reachable through
 * GetNavigatorWnd, which returns null when there is none.
 */
#include <quendalimage/CGVLNavigatorWnd.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalsettings/CGVLConfig.h>

IMPLEMENT_DYNCREATE(CGVLNavigatorWnd, CLQNavigatorWnd)

namespace {

CGVLNavigatorWnd* g_pNavigatorWnd = nullptr;

} // namespace

CGVLNavigatorWnd::CGVLNavigatorWnd()
{
    g_pNavigatorWnd = this;
    SetProperty(CGVLConfig::NavigatorProperty);
}

CGVLNavigatorWnd::~CGVLNavigatorWnd()
{
    // An older instance must not clear the pointer to a newer one.
    if (g_pNavigatorWnd == this)
        g_pNavigatorWnd = nullptr;
}

CGVLNavigatorWnd* CGVLNavigatorWnd::GetNavigatorWnd() { return g_pNavigatorWnd; }

void CGVLNavigatorWnd::UpdateImage(BOOL force)
{
    SetDisplayWnd(GetGVLActiveImageWnd());
    CLQNavigatorWnd::UpdateImage(force);
}

void CGVLNavigatorWnd::UpdateLayout(BOOL force)
{
    SetDisplayWnd(GetGVLActiveImageWnd());
    CLQNavigatorWnd::UpdateLayout(force);
}
