#pragma once
// The kit's look: whether the window theme is in use (controls then follow the style's look, else they
// draw classic frames in system colours), and the kit's colour indices. Tests switch the theme off to get
// the classic drawing.

#include <lqui/lquilayer_export.h>

#include <gdi/GdiObjects.h>

#include <win32/Types.h>

// Kit colour indices beyond the system's COLOR_ indices (which pass through unchanged).
constexpr int LQUI_COLOR_BASE = 30;
constexpr int LQUI_COLOR_HIGHLIGHT = LQUI_COLOR_BASE + 0;        // hot item background
constexpr int LQUI_COLOR_HIGHLIGHT_BORDER = LQUI_COLOR_BASE + 1; // hot item frame
constexpr int LQUI_COLOR_PUSHED = LQUI_COLOR_BASE + 2;           // pressed item background
constexpr int LQUI_COLOR_TOOLBAR_FACE = LQUI_COLOR_BASE + 3;
constexpr int LQUI_COLOR_MENUBAR_FACE = LQUI_COLOR_BASE + 4;
constexpr int LQUI_COLOR_DISABLED = LQUI_COLOR_BASE + 5;

class LQUILAYER_EXPORT LQUiTheme
{
public:
    // True unless switched off.
    static bool IsThemed();
    static void SetThemed(bool themed);
    // The colour of a kit or system index from the application's palette; 0 for an unknown index.
    static COLORREF GetColor(int index);
    // The kit's standard text font: the application's font, its height in pixels (negative: character
    // height), normal weight.
    static LOGFONT GetStandardFont();
};
