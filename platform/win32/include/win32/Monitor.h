#pragma once
// Monitors, display modes and system metrics over the screens of the Qt GUI application. Without a
// GUI application there are no monitors: queries return 0 or null. Display modes cannot be changed
// here: ChangeDisplaySettingsExA always reports DISP_CHANGE_FAILED.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

constexpr DWORD MONITOR_DEFAULTTONULL = 0;
constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
constexpr DWORD MONITORINFOF_PRIMARY = 1;
constexpr int CCHDEVICENAME = 32;

struct MONITORINFO
{
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
};

struct MONITORINFOEXA
{
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
    CHAR szDevice[CCHDEVICENAME];
};
static_assert(sizeof(MONITORINFO) == 40 && sizeof(MONITORINFOEXA) == 72);

struct DEVMODEA
{
    CHAR dmDeviceName[32];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    POINT dmPosition;
    DWORD dmDisplayOrientation;
    DWORD dmDisplayFixedOutput;
    SHORT dmColor;
    SHORT dmDuplex;
    SHORT dmYResolution;
    SHORT dmTTOption;
    SHORT dmCollate;
    CHAR dmFormName[32];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
    DWORD dmPanningWidth;
    DWORD dmPanningHeight;
};
static_assert(sizeof(DEVMODEA) == 156);
using DEVMODE = DEVMODEA;

constexpr DWORD DM_BITSPERPEL = 0x00040000;
constexpr DWORD DM_PELSWIDTH = 0x00080000;
constexpr DWORD DM_PELSHEIGHT = 0x00100000;
constexpr DWORD DM_DISPLAYFREQUENCY = 0x00400000;
constexpr DWORD ENUM_CURRENT_SETTINGS = 0xFFFFFFFFu;
constexpr DWORD ENUM_REGISTRY_SETTINGS = 0xFFFFFFFEu;
constexpr DWORD CDS_FULLSCREEN = 0x4;
constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
constexpr LONG DISP_CHANGE_FAILED = -1;

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_XVIRTUALSCREEN = 76;
constexpr int SM_YVIRTUALSCREEN = 77;
constexpr int SM_CXVIRTUALSCREEN = 78;
constexpr int SM_CYVIRTUALSCREEN = 79;
constexpr int SM_CMONITORS = 80;
constexpr int SM_SAMEDISPLAYFORMAT = 81;

// Called once per monitor with its rectangle; return FALSE to stop. The device-context argument
// is always null here.
using MONITORENUMPROC = BOOL (*)(HMONITOR monitor, HANDLE dc, LPRECT rect, LPARAM data);

// Enumerates the monitors that intersect `clip` (all when null), in the order of the screens.
WIN32LAYER_EXPORT BOOL EnumDisplayMonitors(HANDLE dc, LPCRECT clip, MONITORENUMPROC proc, LPARAM data);
// `info->cbSize` must be sizeof(MONITORINFO) or sizeof(MONITORINFOEXA).
WIN32LAYER_EXPORT BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info);
WIN32LAYER_EXPORT HMONITOR MonitorFromPoint(POINT pt, DWORD flags);
WIN32LAYER_EXPORT HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags);
WIN32LAYER_EXPORT HMONITOR MonitorFromWindow(HWND window, DWORD flags);
// Only the current mode is known: index 0 and ENUM_CURRENT_SETTINGS give it, index 1 and on fail.
WIN32LAYER_EXPORT BOOL EnumDisplaySettingsA(LPCSTR deviceName, DWORD modeNum, DEVMODEA* mode);
// Always DISP_CHANGE_FAILED: this platform does not switch display modes.
WIN32LAYER_EXPORT LONG ChangeDisplaySettingsExA(LPCSTR deviceName, DEVMODEA* mode, HWND, DWORD flags, LPVOID);
WIN32LAYER_EXPORT int GetSystemMetrics(int index);
