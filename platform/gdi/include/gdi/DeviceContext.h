#pragma once
// Device contexts: the screen DC (no pixels on this platform; it gives formats) and memory DCs that
// bitmaps are selected into for block transfers.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObject.h>

#include <win32/Monitor.h>
#include <win32/Types.h>

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr int PLANES = 14;
constexpr int BITSPIXEL = 12;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
// Colours of a palette device (2 for a monochrome bitmap), -1 for more than 256.
constexpr int NUMCOLORS = 24;

// A DC of the whole screen whatever the window; release it with ReleaseDC.
GDILAYER_EXPORT HDC GetDC(HWND window);
GDILAYER_EXPORT int ReleaseDC(HWND window, HDC dc);
// A DC of a display device, freed with DeleteDC: "DISPLAY" (any case) as the driver and no device gives
// the whole screen, a monitor's device name (MONITORINFOEXA::szDevice) that monitor, whose size and depth
// GetDeviceCaps then reports. Null (ERROR_INVALID_PARAMETER) for any other device; output and mode are
// not used.
GDILAYER_EXPORT HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* mode);
// A memory DC with a 1x1 monochrome bitmap selected. A null dc means the screen.
GDILAYER_EXPORT HDC CreateCompatibleDC(HDC dc);
// Deselects what is selected (which the caller still owns) and frees the DC.
GDILAYER_EXPORT BOOL DeleteDC(HDC dc);
// Returns the object of that kind selected before, or null on failure. A bitmap goes into memory DCs
// only, and into one DC at a time.
GDILAYER_EXPORT HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
GDILAYER_EXPORT HGDIOBJ GetCurrentObject(HDC dc, UINT type);
GDILAYER_EXPORT int GetDeviceCaps(HDC dc, int index);
// SRCCOPY between memory DCs, clipped to both bitmaps. Equal formats copy the bits; otherwise
// each pixel is converted (to the nearest colour of a destination colour table).
GDILAYER_EXPORT BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                            DWORD rop);
// The viewport origin and extent of a DC (origin (0, 0) and extent (1, 1) at first). They are kept as
// set for the caller to read back; nothing draws through a DC's coordinates on this platform.
GDILAYER_EXPORT BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
GDILAYER_EXPORT BOOL GetViewportOrgEx(HDC dc, LPPOINT origin);
GDILAYER_EXPORT BOOL SetViewportExtEx(HDC dc, int cx, int cy, LPSIZE previous);
GDILAYER_EXPORT BOOL GetViewportExtEx(HDC dc, LPSIZE extent);
