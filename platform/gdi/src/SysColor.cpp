/*
 * Answers system colour requests from the application's current Qt palette, by mapping each known
 * index to a palette role and packing the result as a COLORREF. Several indices share one role, so
 * they cannot be told apart by colour.
 */
#include <gdi/SysColor.h>

#include <QGuiApplication>
#include <QPalette>

COLORREF GetSysColor(int index)
{
    // Fetched on every call, so a changed application palette shows in the next answer.
    const QPalette palette = QGuiApplication::palette();
    QColor c;
    switch (index) {
    case COLOR_SCROLLBAR:
    case COLOR_MENU:
    case COLOR_3DFACE:
        c = palette.color(QPalette::Button);
        break;
    case COLOR_BACKGROUND:
    case COLOR_ACTIVECAPTION:
    case COLOR_HIGHLIGHT:
    case COLOR_HOTLIGHT:
    case COLOR_GRADIENTACTIVECAPTION:
        // The colour group is named here so that active and inactive captions can differ, though
        // both use the Highlight role.
        c = palette.color(QPalette::Active, QPalette::Highlight);
        break;
    case COLOR_INACTIVECAPTION:
    case COLOR_GRADIENTINACTIVECAPTION:
        c = palette.color(QPalette::Inactive, QPalette::Highlight);
        break;
    case COLOR_WINDOW:
        c = palette.color(QPalette::Base);
        break;
    case COLOR_WINDOWFRAME:
    case COLOR_3DDKSHADOW:
        c = palette.color(QPalette::Shadow);
        break;
    case COLOR_MENUTEXT:
    case COLOR_WINDOWTEXT:
        c = palette.color(QPalette::WindowText);
        break;
    case COLOR_CAPTIONTEXT:
    case COLOR_HIGHLIGHTTEXT:
        c = palette.color(QPalette::Active, QPalette::HighlightedText);
        break;
    case COLOR_INACTIVECAPTIONTEXT:
        c = palette.color(QPalette::Inactive, QPalette::HighlightedText);
        break;
    case COLOR_3DSHADOW:
        c = palette.color(QPalette::Dark);
        break;
    case COLOR_GRAYTEXT:
        // Grey text is the normal text role taken from the disabled group.
        c = palette.color(QPalette::Disabled, QPalette::WindowText);
        break;
    case COLOR_BTNTEXT:
        c = palette.color(QPalette::ButtonText);
        break;
    case COLOR_3DHIGHLIGHT:
        c = palette.color(QPalette::Light);
        break;
    case COLOR_3DLIGHT:
        c = palette.color(QPalette::Midlight);
        break;
    case COLOR_INFOTEXT:
        c = palette.color(QPalette::ToolTipText);
        break;
    case COLOR_INFOBK:
        c = palette.color(QPalette::ToolTipBase);
        break;
    // An unknown index gives 0, which is also the value of black, so callers cannot detect the
    // failure from the result.
    default:
        return 0;
    }
    // Alpha is dropped, since a COLORREF built by RGB holds three channels.
    return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
}
