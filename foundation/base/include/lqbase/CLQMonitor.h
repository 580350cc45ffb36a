#pragma once
// One display monitor: its rectangles, its display modes and placing rectangles and windows on it.
// Display modes are never switched on this platform: ChangeDisplaySettings reports failure (0).

#include <lqbase/lqbase_export.h>

#include <gdi/DeviceContext.h>
#include <mfc/CObject.h>
#include <mfc/CString.h>
#include <win32/Monitor.h>

#include <vector>

class LQBASE_EXPORT CLQMonitor : public CObject
{
public:
    CLQMonitor() = default;
    explicit CLQMonitor(HMONITOR monitor) { Attach(monitor); }
    CLQMonitor(const CLQMonitor& other) : CObject(other) { Attach(other.m_hMonitor); }
    CLQMonitor& operator=(const CLQMonitor& other);

    void Attach(HMONITOR monitor);
    HMONITOR Detach();
    operator HMONITOR() const { return m_hMonitor; }
    bool operator==(const CLQMonitor& o) const { return m_hMonitor == o.m_hMonitor; }
    bool operator!=(const CLQMonitor& o) const { return m_hMonitor != o.m_hMonitor; }

    int IsMonitor() const { return IsMonitor(m_hMonitor); }
    static int IsMonitor(HMONITOR monitor);
    void GetMonitorRect(LPRECT rect) const;
    void GetWorkAreaRect(LPRECT rect) const;
    void GetName(CString& name) const;
    int IsPrimaryMonitor() const;
    // A DC of the monitor's device whose viewport maps the monitor's top-left corner to (0, 0): origin
    // minus that corner, extent the monitor's size. Null when there is no monitor; free it with DeleteDC.
    HDC CreateDC() const;
    // Planes times bits per pixel of the monitor's DC; 0 when there is no monitor.
    int GetBitsPerPixel() const;

    int GetDisplaySettingCount() const { return static_cast<int>(m_modes.size()); }
    DEVMODEA GetDisplaySetting(int index) const;
    DEVMODEA FindNearestDisplaySetting(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD frequency) const;
    // 1 when the mode was switched; here always 0 (the current mode is kept).
    int ChangeDisplaySettings(DEVMODEA* mode, DWORD flags);
    int ChangeDisplaySettings(int index);
    void RestoreDisplaySettings();

    void ClipRectToMonitor(LPRECT rect, BOOL workArea) const;
    void CenterRectToMonitor(LPRECT rect, BOOL workArea) const;
    // Centres a top-level window on the monitor (or its work area) as CenterRectToMonitor does and moves
    // it there, keeping its size, z-order and activation.
    void CenterWindowToMonitor(HWND window, BOOL workArea) const;
    BOOL IsOnMonitor(POINT pt) const;
    BOOL IsOnMonitor(LPCRECT rect) const;
    BOOL IsOnMonitor(HWND window) const;

private:
    void Area(LPRECT rect, BOOL workArea) const;

    HMONITOR m_hMonitor = nullptr;
    int m_changed = 0;
    std::vector<DEVMODEA> m_modes;
    int m_current = -1;
};
