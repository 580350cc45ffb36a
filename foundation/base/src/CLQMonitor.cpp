#include <lqbase/CLQMonitor.h>

#include <mfc/Exceptions.h>
#include <win32/Message.h>

#include <cstdlib>
#include <cstring>

namespace {

BOOL CALLBACK collect(HMONITOR m, HANDLE, LPRECT, LPARAM data)
{
    auto* found = reinterpret_cast<std::pair<HMONITOR, bool>*>(data);
    if (found->first == m)
        found->second = true;
    return TRUE;
}

bool sameMode(const DEVMODEA& a, const DEVMODEA& b)
{
    return a.dmBitsPerPel == b.dmBitsPerPel && a.dmPelsWidth == b.dmPelsWidth &&
           a.dmPelsHeight == b.dmPelsHeight && a.dmDisplayFrequency == b.dmDisplayFrequency;
}

bool intersects(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

CLQMonitor& CLQMonitor::operator=(const CLQMonitor& other)
{
    if (this != &other)
        Attach(other.m_hMonitor);
    return *this;
}

void CLQMonitor::Attach(HMONITOR monitor)
{
    m_hMonitor = monitor;
    m_modes.clear();
    m_current = -1;
    m_changed = 0;
    CString name;
    GetName(name);
    if (name.IsEmpty())
        return;
    DEVMODEA mode{};
    for (DWORD i = 0; EnumDisplaySettingsA(name.GetString(), i, &mode); ++i)
        m_modes.push_back(mode);
    DEVMODEA current{};
    if (EnumDisplaySettingsA(name.GetString(), ENUM_CURRENT_SETTINGS, &current))
        for (size_t i = 0; i < m_modes.size(); ++i)
            if (sameMode(m_modes[i], current)) {
                m_current = static_cast<int>(i);
                break;
            }
}

HMONITOR CLQMonitor::Detach()
{
    HMONITOR m = m_hMonitor;
    m_hMonitor = nullptr;
    return m;
}

int CLQMonitor::IsMonitor(HMONITOR monitor)
{
    if (!monitor)
        return 0;
    std::pair<HMONITOR, bool> found{monitor, false};
    EnumDisplayMonitors(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&found));
    return found.second ? 1 : 0;
}

void CLQMonitor::GetMonitorRect(LPRECT rect) const { Area(rect, FALSE); }

void CLQMonitor::GetWorkAreaRect(LPRECT rect) const { Area(rect, TRUE); }

void CLQMonitor::Area(LPRECT rect, BOOL workArea) const
{
    if (!rect)
        return;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(m_hMonitor, &info)) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    *rect = workArea ? info.rcWork : info.rcMonitor;
}

void CLQMonitor::GetName(CString& name) const
{
    MONITORINFOEXA info{};
    info.cbSize = sizeof info;
    name = GetMonitorInfoA(m_hMonitor, reinterpret_cast<MONITORINFO*>(&info)) ? CString(info.szDevice)
                                                                              : CString();
}

int CLQMonitor::IsPrimaryMonitor() const
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    return GetMonitorInfoA(m_hMonitor, &info) && info.dwFlags == MONITORINFOF_PRIMARY ? 1 : 0;
}

HDC CLQMonitor::CreateDC() const
{
    MONITORINFOEXA info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(m_hMonitor, reinterpret_cast<MONITORINFO*>(&info)))
        return nullptr;
    HDC dc = CreateDCA("DISPLAY", info.szDevice, nullptr, nullptr);
    if (!dc)
        return nullptr;
    const RECT& r = info.rcMonitor;
    SetViewportOrgEx(dc, -r.left, -r.top, nullptr);
    SetViewportExtEx(dc, r.right - r.left, r.bottom - r.top, nullptr);
    return dc;
}

int CLQMonitor::GetBitsPerPixel() const
{
    HDC dc = CreateDC();
    if (!dc)
        return 0;
    const int bits = GetDeviceCaps(dc, PLANES) * GetDeviceCaps(dc, BITSPIXEL);
    DeleteDC(dc);
    return bits;
}

DEVMODEA CLQMonitor::GetDisplaySetting(int index) const
{
    if (index < 0 || index >= GetDisplaySettingCount())
        AfxThrowInvalidArgException();
    return m_modes[static_cast<size_t>(index)];
}

DEVMODEA CLQMonitor::FindNearestDisplaySetting(DWORD width, DWORD height, DWORD bits, DWORD frequency) const
{
    // Every system this runs on is newer than the ones without a reliable frequency.
    for (size_t i = m_modes.size(); i-- > 0;) {
        const DEVMODEA& m = m_modes[i];
        if (m.dmPelsWidth == width && m.dmPelsHeight == height &&
            std::abs(static_cast<long>(m.dmBitsPerPel) - static_cast<long>(bits)) <= 8 &&
            std::abs(static_cast<long>(m.dmDisplayFrequency) - static_cast<long>(frequency)) < 6)
            return m;
    }
    if (m_current >= 0)
        return m_modes[static_cast<size_t>(m_current)];
    DEVMODEA none{};
    return none;
}

int CLQMonitor::ChangeDisplaySettings(DEVMODEA* mode, DWORD flags)
{
    if (!mode || m_current < 0 || sameMode(*mode, m_modes[static_cast<size_t>(m_current)]))
        return 0;
    CString name;
    GetName(name);
    // The platform layer refuses every switch; nothing changed, so nothing is marked for restoring.
    if (ChangeDisplaySettingsExA(name.GetString(), mode, nullptr, flags, nullptr) != DISP_CHANGE_SUCCESSFUL)
        return 0;
    m_changed = 1;
    return 0;
}

int CLQMonitor::ChangeDisplaySettings(int index)
{
    if (index < 0 || index >= GetDisplaySettingCount())
        return 0;
    DEVMODEA mode = m_modes[static_cast<size_t>(index)];
    return ChangeDisplaySettings(&mode, CDS_FULLSCREEN);
}

void CLQMonitor::RestoreDisplaySettings()
{
    if (!m_changed || m_current < 0)
        return;
    CString name;
    GetName(name);
    DEVMODEA mode = m_modes[static_cast<size_t>(m_current)];
    ChangeDisplaySettingsExA(name.GetString(), &mode, nullptr, 0, nullptr);
    m_changed = 0;
}

void CLQMonitor::ClipRectToMonitor(LPRECT rect, BOOL workArea) const
{
    if (!rect)
        return;
    RECT a;
    Area(&a, workArea);
    const LONG w = rect->right - rect->left, h = rect->bottom - rect->top;
    LONG left = rect->left, top = rect->top;
    if (left + w > a.right)
        left = a.right - w;
    if (top + h > a.bottom)
        top = a.bottom - h;
    if (left < a.left)
        left = a.left;
    if (top < a.top)
        top = a.top;
    *rect = RECT{left, top, left + w, top + h};
}

void CLQMonitor::CenterRectToMonitor(LPRECT rect, BOOL workArea) const
{
    if (!rect)
        return;
    RECT a;
    Area(&a, workArea);
    const LONG w = rect->right - rect->left, h = rect->bottom - rect->top;
    const LONG left = a.left + (a.right - a.left - w) / 2, top = a.top + (a.bottom - a.top - h) / 2;
    *rect = RECT{left, top, left + w, top + h};
}

void CLQMonitor::CenterWindowToMonitor(HWND window, BOOL workArea) const
{
    RECT r;
    if (!GetWindowRect(window, &r))
        return;
    CenterRectToMonitor(&r, workArea);
    SetWindowPos(window, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CLQMonitor::IsOnMonitor(POINT pt) const
{
    RECT a;
    Area(&a, FALSE);
    return pt.x >= a.left && pt.x < a.right && pt.y >= a.top && pt.y < a.bottom;
}

BOOL CLQMonitor::IsOnMonitor(LPCRECT rect) const
{
    RECT a;
    Area(&a, FALSE);
    return rect && intersects(a, *rect);
}

BOOL CLQMonitor::IsOnMonitor(HWND window) const
{
    RECT r;
    return GetWindowRect(window, &r) && IsOnMonitor(&r);
}
