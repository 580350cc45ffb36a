/*
 * Paints a push button whose face is a small glyph picked by the draw type, and can repeat its
 * press while it is held down. Create installs the object as an event filter on the button widget,
 * so the widget's paint events end up in DrawItem, which draws the background first and the glyph
 * over it. Mouse presses and releases are turned into window messages, whose handlers start and
 * stop a timer. While that timer runs, the parent gets a WM_LBUTTONDOWN with the control id on
 * each tick.
 */
#include <lquiex/CLQDrawButton.h>

#include <lqui/LQUiTheme.h>

#include <gdi/SysColor.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

IMPLEMENT_DYNAMIC(CLQDrawButton, CButton)

namespace {

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A line from a to b that covers a but not b.
void line(QPainter& painter, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
    if (x1 == x2 || y1 == y2) {
        // Exact pixels: from a up to, not including, b.
        const int xEnd = x2 - dx, yEnd = y2 - dy;
        // A QRect built from two points includes both of them, so a line from x 3 to 7 fills 3 to
        // 6, and one from 7 to 3 fills 4 to 7.
        painter.fillRect(QRect(QPoint(std::min(x1, xEnd), std::min(y1, yEnd)),
                               QPoint(std::max(x1, xEnd), std::max(y1, yEnd))),
                         painter.pen().color());
        return;
    }
    // Diagonals: the last pixel before b along the longer axis.
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    // steps cannot be 0 here, because equal points have already returned. A line from (0, 0) to
    // (5, 5) is drawn to (4, 4).
    const double fx = double(x2 - x1) / steps, fy = double(y2 - y1) / steps;
    painter.drawLine(QPointF(x1, y1), QPointF(x1 + fx * (steps - 1), y1 + fy * (steps - 1)));
}

// Rows or columns of a small triangle: {offset along the axis, from, to} relative to the centre.
struct Span
{
    int at, from, to;
};

} // namespace

CLQDrawButton::CLQDrawButton() : m_colour(GetSysColor(COLOR_BTNTEXT)) {}
CLQDrawButton::~CLQDrawButton() = default;

BOOL CLQDrawButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The type bits in the caller's style are replaced, so a plain push button is created
    // whichever type was asked for.
    if (!CButton::Create(caption, (style & ~BS_TYPEMASK) | BS_PUSHBUTTON, rect, parent, id))
        return FALSE;
    if (QAbstractButton* button = GetButtonWidget()) {
        button->setText(QString());
        // Without the filter the widget would paint itself and no press would reach the repeat
        // logic.
        button->installEventFilter(this);
    }
    return TRUE;
}

void CLQDrawButton::SetAutoRepeat(BOOL enable, int interval)
{
    m_autoRepeat = enable;
    // An interval of 0 or less becomes 1 millisecond.
    m_interval = std::max(1, interval);
    // Switching the feature off while the button is held ends the running repeat at once.
    if (!enable)
        StopRepeat();
}

BOOL CLQDrawButton::UseWinXPThemes() const { return LQUiTheme::IsThemed(); }

void CLQDrawButton::DrawWinThemeBackground(QPainter& painter, const QRect& rect) const
{
    const QAbstractButton* button = GetButtonWidget();
    const bool pressed = button && button->isDown();
    if (UseWinXPThemes() && button) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = rect;
        if (pressed)
            option.state |= QStyle::State_Sunken;
        else
            option.state |= QStyle::State_Raised;
        button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
        return;
    }
    // The classic push frame.
    painter.fillRect(rect, toQColor(GetSysColor(COLOR_BTNFACE)));
    const QRect r = rect.adjusted(0, 0, -1, -1);
    // A press swaps the light and the dark edges, which makes the frame look sunken.
    painter.setPen(toQColor(GetSysColor(pressed ? COLOR_3DDKSHADOW : COLOR_3DHIGHLIGHT)));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(toQColor(GetSysColor(pressed ? COLOR_3DHIGHLIGHT : COLOR_3DDKSHADOW)));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void CLQDrawButton::DrawItem(QPainter& painter)
{
    const QRect r = GetButtonWidget() ? GetButtonWidget()->rect() : rect();
    DrawWinThemeBackground(painter, r);
    DrawType(painter, r);
}

void CLQDrawButton::DrawType(QPainter& painter, const QRect& rect) const
{
    const int inset = UseWinXPThemes() ? 4 : 2;
    // GDI rectangle: right and bottom exclusive.
    int left = rect.left() + inset, top = rect.top() + inset;
    // A rectangle 20 wide starting at 0 with an inset of 2 gives left 2, right 18 and cx 10.
    int right = rect.left() + rect.width() - inset, bottom = rect.top() + rect.height() - inset;
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(toQColor(isEnabled() ? m_colour : LQUiTheme::GetColor(COLOR_BTNSHADOW)), 1));
    // Gives the largest square that fits, centred: a box of 20 by 14 yields a side of 14, moved 3
    // to the right.
    auto centredSquare = [&](int l, int t, int r, int b) {
        const int side = std::min(r - l, b - t);
        const int x = l + (r - l - side) / 2, y = t + (b - t - side) / 2;
        return QRect(x, y, side, side);
    };
    // As line() leaves out its end point, {2, -4, 5} is a run of 9 pixels at offset 2, and {-2, 0,
    // 1} is the single pixel of the tip. The opposite direction uses the same table with the
    // offset subtracted instead of added.
    static const Span smallHorizontal[] = {{2, -4, 5}, {1, -3, 4}, {0, -2, 3}, {-1, -1, 2}, {-2, 0, 1}};
    static const Span smallVertical[] = {{-1, 0, 1}, {0, -1, 2}, {1, -2, 3}};
    static const Span mediumVertical[] = {{-2, 0, 1}, {-1, -1, 2}, {0, -2, 3}, {1, -3, 4}, {2, -4, 5}};
    switch (m_drawType) {
    case LQDT_SPLIT:
        top += 2;
        bottom -= 2;
        line(painter, left, top, cx - 2, top);
        line(painter, cx - 2, top, cx - 2, bottom);
        line(painter, cx + 2, top, cx + 2, bottom);
        line(painter, cx + 2, top, right, top);
        break;
    case LQDT_CIRCLE: {
        const QRect sq = centredSquare(left, top, right, bottom);
        // A one pixel pen makes the outline one pixel wider and higher than its rectangle, so the
        // rectangle is cut by one to stay inside the square.
        painter.drawEllipse(sq.adjusted(0, 0, -1, -1));
        break;
    }
    case LQDT_CROSS: {
        const QRect sq = centredSquare(left + 1, top + 1, right - 1, bottom - 1);
        const int l = sq.left(), t = sq.top(), r = sq.left() + sq.width(), b = sq.top() + sq.height();
        line(painter, l, t, r, b);
        line(painter, r, t, l, b);
        break;
    }
    case LQDT_LEFT_SMALL:
    case LQDT_RIGHT_SMALL:
        for (const Span& s : smallHorizontal) {
            const int x = m_drawType == LQDT_LEFT_SMALL ? cx + s.at : cx - s.at;
            line(painter, x, cy + s.from, x, cy + s.to);
        }
        break;
    case LQDT_LEFT_LARGE:
    case LQDT_RIGHT_LARGE: {
        const int w = right - left, h = bottom - top;
        // Each column is two pixels shorter than the one before: a height of 12 gives six columns
        // of 12, 10, 8, 6, 4 and 2 pixels, running towards the tip.
        for (int i = 0; i < h / 2; ++i) {
            const int x = m_drawType == LQDT_LEFT_LARGE ? right - w / 4 - i - 1 : left + w / 4 + i;
            line(painter, x, top + i, x, bottom - i);
        }
        break;
    }
    case LQDT_UP_SMALL:
    case LQDT_DOWN_SMALL:
        for (const Span& s : smallVertical) {
            const int y = m_drawType == LQDT_UP_SMALL ? cy + s.at : cy - s.at;
            line(painter, cx + s.from, y, cx + s.to, y);
        }
        break;
    case LQDT_UP_MEDIUM:
    case LQDT_DOWN_MEDIUM:
        for (const Span& s : mediumVertical) {
            const int y = m_drawType == LQDT_UP_MEDIUM ? cy + s.at : cy - s.at;
            line(painter, cx + s.from, y, cx + s.to, y);
        }
        break;
    default:
        break;
    }
    painter.restore();
}

void CLQDrawButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_autoRepeat && m_hWnd) {
        if (QAbstractButton* button = GetButtonWidget())
            button->repaint();
        // OnTimer and StopRepeat act only while this flag is set. The parent is told once right
        // away and then on each tick.
        m_repeating = TRUE;
        ::SendMessageA(::GetParent(m_hWnd), WM_LBUTTONDOWN, GetDlgCtrlID(), 0);
        SetTimer(REPEAT_TIMER, static_cast<UINT>(m_interval), nullptr);
    }
    CButton::OnLButtonDown(nFlags, point);
}

void CLQDrawButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The repeat ends before the base class handles the release, so whatever that triggers runs
    // with the timer already stopped.
    StopRepeat();
    CButton::OnLButtonUp(nFlags, point);
}

void CLQDrawButton::OnTimer(UINT_PTR id)
{
    if (id != REPEAT_TIMER) {
        CButton::OnTimer(id);
        return;
    }
    if (m_repeating && m_hWnd)
        ::SendMessageA(::GetParent(m_hWnd), WM_LBUTTONDOWN, GetDlgCtrlID(), 0);
}

void CLQDrawButton::StopRepeat()
{
    // A second call does nothing, so the release and SetAutoRepeat can both call this without
    // knowing whether a repeat is running.
    if (!m_repeating)
        return;
    m_repeating = FALSE;
    if (m_hWnd)
        KillTimer(REPEAT_TIMER);
}

bool CLQDrawButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != GetButtonWidget() || !m_hWnd)
        return CButton::eventFilter(watched, event);
    switch (event->type()) {
    // Returning true keeps the widget's own painting from running afterwards and covering the
    // glyph.
    case QEvent::Paint: {
        QPainter painter(GetButtonWidget());
        DrawItem(painter);
        return true;
    }
    // The press is passed on as a message but not consumed: the widget must still see it to set
    // the down state that the background is drawn from.
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
        return false;
    case QEvent::MouseButtonRelease:
        // The release is forwarded only during a repeat, which is the state OnLButtonUp has to
        // end.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_repeating)
            SendMessage(WM_LBUTTONUP, 0, 0);
        return false;
    default:
        return false;
    }
}
