#pragma once
// Frame controls (check boxes, push buttons, the down arrow of a drop-down) drawn into memory DCs in the
// application's Qt style.

#include <mfcwnd/mfcwndlayer_export.h>

#include <gdi/GdiObject.h>

#include <win32/Types.h>

class CDC;

constexpr UINT DFC_SCROLL = 3;
constexpr UINT DFC_BUTTON = 4;

constexpr UINT DFCS_BUTTONCHECK = 0x0000;
constexpr UINT DFCS_BUTTONPUSH = 0x0010;
constexpr UINT DFCS_SCROLLDOWN = 0x0001;
constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT DFCS_PUSHED = 0x0200;
constexpr UINT DFCS_CHECKED = 0x0400;
constexpr UINT DFCS_FLAT = 0x4000;

// FALSE for a kind not listed above, an empty rectangle, a DC without a 32-bit bitmap, or no
// widget application (which owns the style).
MFCWNDLAYER_EXPORT BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);
MFCWNDLAYER_EXPORT BOOL DrawFrameControl(CDC* dc, LPRECT rect, UINT type, UINT state);
