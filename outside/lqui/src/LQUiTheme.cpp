/*
 * Supplies colors and a standard font for the bars, taken from the running Qt application and
 * handed out in Win32 form. Indices below LQUI_COLOR_BASE go to GetSysColor; the rest are worked
 * out from the application palette at the time of the call, so a palette change shows at the next
 * paint. The themed flag is state of its own that neither lookup reads.
 */
#include <lqui/LQUiTheme.h>

#include <gdi/SysColor.h>

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

std::atomic<bool> g_themed{true};

COLORREF toColorRef(const QColor& c)
{
    return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
}

} // namespace

bool LQUiTheme::IsThemed() { return g_themed.load(); }

void LQUiTheme::SetThemed(bool themed) { g_themed.store(themed); }

COLORREF LQUiTheme::GetColor(int index)
{
    if (index < LQUI_COLOR_BASE)
        return GetSysColor(index);
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case LQUI_COLOR_HIGHLIGHT:
        return toColorRef(palette.color(QPalette::Highlight).lighter(170));
    case LQUI_COLOR_HIGHLIGHT_BORDER:
        return toColorRef(palette.color(QPalette::Highlight));
    case LQUI_COLOR_PUSHED:
        return toColorRef(palette.color(QPalette::Highlight).lighter(130));
    case LQUI_COLOR_TOOLBAR_FACE:
    case LQUI_COLOR_MENUBAR_FACE:
        return toColorRef(palette.color(QPalette::Button));
    case LQUI_COLOR_DISABLED:
        return toColorRef(palette.color(QPalette::Disabled, QPalette::WindowText));
    default:
        return 0;
    }
}

LOGFONT LQUiTheme::GetStandardFont()
{
    const QFont font = QGuiApplication::font();
    LOGFONT lf{};
    // A negative lfHeight means character height instead of cell height, so 13 pixels give -13.
    // The floor of 1 keeps out 0, which would ask for a default size.
    lf.lfHeight = -std::max(1, QFontInfo(font).pixelSize());
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    const QByteArray face = font.family().toUtf8();
    // The struct starts zeroed, so the byte left free here ends even a name that is cut.
    std::strncpy(lf.lfFaceName, face.constData(), sizeof(lf.lfFaceName) - 1);
    return lf;
}
