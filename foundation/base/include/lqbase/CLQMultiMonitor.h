#pragma once
// All display monitors, in the order the system lists them.

#include <lqbase/lqbase_export.h>

#include <lqbase/CLQMonitor.h>

#include <vector>

class LQBASE_EXPORT CLQMultiMonitor : public CObject
{
public:
    CLQMultiMonitor();

    int GetCount() const { return static_cast<int>(m_monitors.size()); }
    // Raises CInvalidArgException outside the list.
    CLQMonitor GetMonitor(int index) const;

    static int GetMonitorCount();
    static CLQMonitor GetPrimaryMonitor();
    static CLQMonitor GetNearestMonitor(LPCRECT rect);
    static CLQMonitor GetNearestMonitor(POINT pt);
    static CLQMonitor GetNearestMonitor(HWND window);
    static BOOL IsOnScreen(LPCRECT rect);
    static BOOL IsOnScreen(POINT pt);
    static BOOL IsOnScreen(HWND window);
    static void GetVirtualDesktopRect(LPRECT rect);
    static BOOL AllMonitorsShareDisplayFormat();

private:
    std::vector<CLQMonitor> m_monitors;
};
