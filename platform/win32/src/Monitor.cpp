#include <win32/Monitor.h>

#include <win32/LastError.h>
#include <win32/Message.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

QList<QScreen*> screens()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return QGuiApplication::screens();
}

QScreen* screenOf(HMONITOR m)
{
    for (QScreen* s : screens())
        if (reinterpret_cast<HMONITOR>(s) == m)
            return s;
    return nullptr;
}

// Screens without a name (the offscreen platform) are named after their place in the list.
QByteArray deviceName(QScreen* s)
{
    const QByteArray name = s->name().toUtf8();
    return name.isEmpty() ? "DISPLAY" + QByteArray::number(screens().indexOf(s) + 1) : name;
}

RECT toRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

HMONITOR primary()
{
    const auto list = screens();
    return list.isEmpty() ? nullptr : reinterpret_cast<HMONITOR>(QGuiApplication::primaryScreen());
}

long long distance2(const RECT& a, const RECT& b)
{
    const long long dx = std::max<long long>(
        {0, static_cast<long long>(b.left) - a.right + 1, static_cast<long long>(a.left) - b.right + 1});
    const long long dy = std::max<long long>(
        {0, static_cast<long long>(b.top) - a.bottom + 1, static_cast<long long>(a.top) - b.bottom + 1});
    return dx * dx + dy * dy;
}

HMONITOR fromRect(const RECT& r, DWORD flags)
{
    HMONITOR best = nullptr;
    long long bestArea = 0;
    HMONITOR nearest = nullptr;
    long long nearestDist = LLONG_MAX;
    for (QScreen* s : screens()) {
        const RECT m = toRect(s->geometry());
        const long long w = std::min(r.right, m.right) - std::max(r.left, m.left);
        const long long h = std::min(r.bottom, m.bottom) - std::max(r.top, m.top);
        // An empty rectangle (a point) counts when it lies inside.
        const bool pointInside = r.left == r.right && r.top == r.bottom && r.left >= m.left &&
                                 r.left < m.right && r.top >= m.top && r.top < m.bottom;
        const long long area = pointInside ? 1 : (w > 0 && h > 0 ? w * h : 0);
        if (area > bestArea) {
            bestArea = area;
            best = reinterpret_cast<HMONITOR>(s);
        }
        const long long d = distance2(r, m);
        if (d < nearestDist) {
            nearestDist = d;
            nearest = reinterpret_cast<HMONITOR>(s);
        }
    }
    if (best)
        return best;
    if (flags == MONITOR_DEFAULTTONEAREST)
        return nearest;
    if (flags == MONITOR_DEFAULTTOPRIMARY)
        return primary();
    return nullptr;
}

} // namespace

BOOL EnumDisplayMonitors(HANDLE, LPCRECT clip, MONITORENUMPROC proc, LPARAM data)
{
    if (!proc)
        return FALSE;
    for (QScreen* s : screens()) {
        RECT r = toRect(s->geometry());
        if (clip && (clip->right <= r.left || clip->left >= r.right || clip->bottom <= r.top ||
                     clip->top >= r.bottom))
            continue;
        if (!proc(reinterpret_cast<HMONITOR>(s), nullptr, &r, data))
            break;
    }
    return TRUE;
}

BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info)
{
    QScreen* s = screenOf(monitor);
    if (!s || !info || (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXA))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->rcMonitor = toRect(s->geometry());
    info->rcWork = toRect(s->availableGeometry());
    info->dwFlags = s == QGuiApplication::primaryScreen() ? MONITORINFOF_PRIMARY : 0;
    if (info->cbSize == sizeof(MONITORINFOEXA)) {
        auto* ex = reinterpret_cast<MONITORINFOEXA*>(info);
        const QByteArray name = deviceName(s).left(CCHDEVICENAME - 1);
        std::memset(ex->szDevice, 0, sizeof ex->szDevice);
        std::memcpy(ex->szDevice, name.constData(), name.size());
    }
    return TRUE;
}

HMONITOR MonitorFromPoint(POINT pt, DWORD flags)
{
    const RECT r{pt.x, pt.y, pt.x, pt.y};
    return fromRect(r, flags);
}

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags) { return rect ? fromRect(*rect, flags) : nullptr; }

HMONITOR MonitorFromWindow(HWND window, DWORD flags)
{
    RECT r{};
    if (!GetWindowRect(window, &r))
        return flags == MONITOR_DEFAULTTONULL ? nullptr : primary();
    return fromRect(r, flags);
}

BOOL EnumDisplaySettingsA(LPCSTR device, DWORD modeNum, DEVMODEA* mode)
{
    if (!mode || (modeNum != 0 && modeNum != ENUM_CURRENT_SETTINGS && modeNum != ENUM_REGISTRY_SETTINGS))
        return FALSE;
    QScreen* screen = nullptr;
    for (QScreen* s : screens())
        if (!device || deviceName(s) == device)
            screen = screen ? screen : s;
    if (!device)
        screen = screens().isEmpty() ? nullptr : QGuiApplication::primaryScreen();
    if (!screen)
        return FALSE;
    std::memset(mode, 0, sizeof *mode);
    const QByteArray name = deviceName(screen).left(31);
    std::memcpy(mode->dmDeviceName, name.constData(), name.size());
    mode->dmSize = sizeof(DEVMODEA);
    mode->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    const QSize px = screen->geometry().size() * screen->devicePixelRatio();
    mode->dmPelsWidth = static_cast<DWORD>(px.width());
    mode->dmPelsHeight = static_cast<DWORD>(px.height());
    mode->dmBitsPerPel = static_cast<DWORD>(screen->depth());
    mode->dmDisplayFrequency = static_cast<DWORD>(screen->refreshRate() + 0.5);
    mode->dmPosition = {screen->geometry().left(), screen->geometry().top()};
    return TRUE;
}

LONG ChangeDisplaySettingsExA(LPCSTR, DEVMODEA*, HWND, DWORD, LPVOID)
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return DISP_CHANGE_FAILED;
}

int GetSystemMetrics(int index)
{
    const auto list = screens();
    if (list.isEmpty())
        return 0;
    QRect virt;
    for (QScreen* s : list)
        virt = virt.united(s->geometry());
    const QRect prim = QGuiApplication::primaryScreen()->geometry();
    switch (index) {
    case SM_CXSCREEN:
        return prim.width();
    case SM_CYSCREEN:
        return prim.height();
    case SM_XVIRTUALSCREEN:
        return virt.left();
    case SM_YVIRTUALSCREEN:
        return virt.top();
    case SM_CXVIRTUALSCREEN:
        return virt.width();
    case SM_CYVIRTUALSCREEN:
        return virt.height();
    case SM_CMONITORS:
        return static_cast<int>(list.size());
    case SM_SAMEDISPLAYFORMAT: {
        for (QScreen* s : list)
            if (s->depth() != list.front()->depth())
                return 0;
        return 1;
    }
    default:
        return 0;
    }
}
