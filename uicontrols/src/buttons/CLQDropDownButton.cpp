/*
 * Paints a push button by hand: the background, then a small triangle near the right edge if the
 * indicator is on, then the caption. The widget underneath still handles the clicks, while
 * eventFilter replaces its paint event with DrawItem. The background comes from the Qt style when
 * themes are on and from a classic frame otherwise. PreSubclassWindow installs the filter, so none
 * of this painting happens until it has run.
 */
#include <lquiex/CLQDropDownButton.h>

#include <lqui/LQUiTheme.h>

#include <mfcwnd/WindowFunctions.h>

#include <gdi/SysColor.h>

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

IMPLEMENT_DYNAMIC(CLQDropDownButton, CLQButton)

namespace {
constexpr DWORD BS_OWNERDRAW = 0xB;

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
} // namespace

CLQDropDownButton::CLQDropDownButton() : m_colour(GetSysColor(COLOR_BTNTEXT)) {}
CLQDropDownButton::~CLQDropDownButton() = default;

BOOL CLQDropDownButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The push button underneath does the clicking; this class paints it.
    if (!CLQButton::Create(caption, (style & ~BS_TYPEMASK) | BS_PUSHBUTTON, rect, parent, id))
        return FALSE;
    PreSubclassWindow();
    return TRUE;
}

void CLQDropDownButton::PreSubclassWindow()
{
    CLQButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    // Qt keeps a filter object only once per watched object, so running this method again does not
    // make the button paint twice.
    if (QAbstractButton* button = GetButtonWidget())
        button->installEventFilter(this);
}

BOOL CLQDropDownButton::UseWinXPThemes() const { return LQUiTheme::IsThemed(); }

void CLQDropDownButton::DrawItem(QPainter& painter)
{
    const QAbstractButton* button = GetButtonWidget();
    const QRect client = button ? button->rect() : rect();
    const bool pressed = button && button->isDown();
    // FALSE means that nothing was painted, because themes are off or there is no widget, and the
    // classic frame has to fill in.
    if (!DrawWinThemeBackground(painter, client, pressed))
        DrawButtonThemeBackground(painter, client, pressed);
    DrawDropDown(painter, client, pressed);
    DrawCaption(painter, client);
}

BOOL CLQDropDownButton::DrawWinThemeBackground(QPainter& painter, const QRect& client, bool pressed)
{
    QAbstractButton* button = GetButtonWidget();
    if (!UseWinXPThemes() || !button)
        return FALSE;
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = client;
    option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (button->hasFocus())
        option.state |= QStyle::State_HasFocus;
    button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
    return TRUE;
}

void CLQDropDownButton::DrawButtonThemeBackground(QPainter& painter, const QRect& client, bool pressed)
{
    // The face colour is set in a copy, which leaves the control's own palette as it was.
    QPalette classic = palette();
    classic.setColor(QPalette::Button, toQColor(GetSysColor(COLOR_BTNFACE)));
    qDrawWinButton(&painter, client, classic, pressed, &classic.brush(QPalette::Button));
}

void CLQDropDownButton::DrawDropDown(QPainter& painter, const QRect& client, bool pressed)
{
    if (!m_bIndicator)
        return;
    const int shift = pressed ? 1 : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(m_colour), 1));
    // right() is the last pixel inside, so 1 is added to get the outer edge: in a client 80 wide
    // the unpressed triangle starts at x 70 and its top row ends at 74.
    DrawDropDownIndicator(painter, client.right() + 1 - 10 + shift, client.height() / 2 + shift, 5, 3);
    painter.restore();
}

void CLQDropDownButton::DrawDropDownIndicator(QPainter& painter, int x, int y, int width, int height)
{
    // Each row loses a pixel at both ends: width 5 and height 3 give rows of 5, 3 and 1 pixels, a
    // triangle pointing down. Rows that would have no width left are skipped.
    for (int i = 0; i < height && width - i >= 0; ++i) {
        const int from = x + i, to = x + width - i - 1;
        if (to >= from)
            painter.drawLine(from, y + i, to, y + i);
    }
}

void CLQDropDownButton::DrawCaption(QPainter& painter, const QRect& client)
{
    const QString text = windowTitle();
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, client.width());
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // A disabled caption looks engraved: the light copy, one pixel down and right, must come first
    // so that the grey text lies on top of it.
    if (!IsWindowEnabled(m_hWnd)) {
        painter.setPen(toQColor(GetSysColor(COLOR_3DHIGHLIGHT)));
        painter.drawText(client.translated(1, 1), flags, shown);
        painter.setPen(toQColor(GetSysColor(COLOR_GRAYTEXT)));
    } else {
        painter.setPen(toQColor(GetSysColor(COLOR_BTNTEXT)));
    }
    painter.drawText(client, flags, shown);
}

bool CLQDropDownButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GetButtonWidget() && m_hWnd && event->type() == QEvent::Paint) {
        QPainter painter(GetButtonWidget());
        DrawItem(painter);
        return true;
    }
    return CLQButton::eventFilter(watched, event);
}
