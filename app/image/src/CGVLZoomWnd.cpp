/*
 * A zoom window that shows the active image window around a given point, with its latest instance
 * reachable through GetZoomWnd.
 */
#include <quendalimage/CGVLZoomWnd.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalsettings/CGVLConfig.h>

IMPLEMENT_DYNCREATE(CGVLZoomWnd, CLQZoomWnd)

namespace {

CGVLZoomWnd* g_pZoomWnd = nullptr;

} // namespace

CGVLZoomWnd::CGVLZoomWnd()
{
    g_pZoomWnd = this;
    SetProperty(CGVLConfig::ZoomProperty);
}

CGVLZoomWnd::~CGVLZoomWnd()
{
    if (g_pZoomWnd == this)
        g_pZoomWnd = nullptr;
}

CGVLZoomWnd* CGVLZoomWnd::GetZoomWnd() { return g_pZoomWnd; }

void CGVLZoomWnd::UpdatePosition(CPoint point)
{
    CGVLImageWnd* active = GetGVLActiveImageWnd();
    // Set even when null, so the display does not stay on a former window; the position is then
    // not updated.
    SetDisplayWnd(active);
    if (active)
        CLQZoomWnd::UpdatePosition(point);
}
