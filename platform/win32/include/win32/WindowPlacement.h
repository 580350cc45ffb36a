#pragma once
// WINDOWPLACEMENT with its stored 44-byte layout (little-endian 32-bit fields in declaration order).

#include <win32/win32layer_export.h>

#include <win32/Types.h>

// Show commands of ShowWindow and WINDOWPLACEMENT.
constexpr UINT SW_HIDE = 0;
constexpr UINT SW_SHOWNORMAL = 1;
constexpr UINT SW_SHOWMINIMIZED = 2;
constexpr UINT SW_SHOWMAXIMIZED = 3;
constexpr UINT SW_MAXIMIZE = 3;
constexpr UINT SW_SHOWNOACTIVATE = 4;
constexpr UINT SW_SHOW = 5;
constexpr UINT SW_MINIMIZE = 6;
constexpr UINT SW_SHOWMINNOACTIVE = 7;
constexpr UINT SW_SHOWNA = 8;
constexpr UINT SW_RESTORE = 9;
constexpr UINT SW_SHOWDEFAULT = 10;
constexpr UINT SW_FORCEMINIMIZE = 11;

// WINDOWPLACEMENT flags.
constexpr UINT WPF_SETMINPOSITION = 0x1;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x2;

struct WINDOWPLACEMENT
{
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
static_assert(sizeof(WINDOWPLACEMENT) == 44);

namespace win32 {
constexpr DWORD kWindowPlacementBytes = 44;
// Field by field, little-endian, so the stored form does not depend on this compiler's struct layout.
WIN32LAYER_EXPORT void storeWindowPlacement(const WINDOWPLACEMENT& wp, BYTE out[kWindowPlacementBytes]);
WIN32LAYER_EXPORT WINDOWPLACEMENT loadWindowPlacement(const BYTE in[kWindowPlacementBytes]);
} // namespace win32
