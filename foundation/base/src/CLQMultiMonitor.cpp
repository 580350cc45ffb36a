#include <lqbase/CLQMultiMonitor.h>

#include <mfc/Exceptions.h>

namespace {
BOOL CALLBACK add(HMONITOR m, HANDLE, LPRECT, LPARAM data)
{
    reinterpret_cast<std::vector<CLQMonitor>*>(data)->emplace_back(m);
    return TRUE;
}
} // namespace

CLQMultiMonitor::CLQMultiMonitor()
{
    EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&m_monitors));
}

CLQMonitor CLQMultiMonitor::GetMonitor(int index) const
{
    if (index < 0 || index >= GetCount())
        AfxThrowInvalidArgException();
    return m_monitors[static_cast<size_t>(index)];
}

int CLQMultiMonitor::GetMonitorCount() { return GetSystemMetrics(SM_CMONITORS); }

CLQMonitor CLQMultiMonitor::GetPrimaryMonitor()
{
    return CLQMonitor(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

CLQMonitor CLQMultiMonitor::GetNearestMonitor(LPCRECT rect)
{
    return CLQMonitor(MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST));
}

CLQMonitor CLQMultiMonitor::GetNearestMonitor(POINT pt)
{
    return CLQMonitor(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST));
}

CLQMonitor CLQMultiMonitor::GetNearestMonitor(HWND window)
{
    return CLQMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

BOOL CLQMultiMonitor::IsOnScreen(LPCRECT rect)
{
    return MonitorFromRect(rect, MONITOR_DEFAULTTONULL) != nullptr;
}
BOOL CLQMultiMonitor::IsOnScreen(POINT pt) { return MonitorFromPoint(pt, MONITOR_DEFAULTTONULL) != nullptr; }
BOOL CLQMultiMonitor::IsOnScreen(HWND window)
{
    return MonitorFromWindow(window, MONITOR_DEFAULTTONULL) != nullptr;
}

void CLQMultiMonitor::GetVirtualDesktopRect(LPRECT rect)
{
    if (!rect)
        return;
    rect->left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    rect->top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    rect->right = rect->left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    rect->bottom = rect->top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
}

BOOL CLQMultiMonitor::AllMonitorsShareDisplayFormat() { return GetSystemMetrics(SM_SAMEDISPLAYFORMAT); }
