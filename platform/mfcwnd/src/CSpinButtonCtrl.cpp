/*
 * Draws a pair of arrow buttons and keeps a position that they change by one per click. A click
 * goes through Step, which offers the change to OnDeltaPos and then to the parent before SetPos
 * applies it. SetPos is the one place that writes the position: it limits it to the range and can
 * copy it as text into a buddy window. The range may run backwards, which also turns the direction
 * of the arrows.
 */
#include <mfcwnd/CSpinButtonCtrl.h>

#include <mfcwnd/WindowFunctions.h>

#include <gdi/SysColor.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <string>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("msctls_updown32", "", style | WS_CHILD, rect, parent, id);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    // Setting the same position again pulls it into the new range and refreshes the buddy's text.
    SetPos(m_pos);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

int CSpinButtonCtrl::SetPos(int pos)
{
    const int previous = m_pos;
    // The lower bound may be the larger one, as in 100..0, while std::clamp needs its bounds in
    // order.
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if (m_buddy && m_buddy->m_hWnd && (GetStyle() & UDS_SETBUDDYINT))
        ::SetWindowTextA(m_buddy->m_hWnd, std::to_string(m_pos).c_str());
    return previous;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CWnd* previous = m_buddy;
    m_buddy = buddy;
    const DWORD style = GetStyle();
    // The two geometries can only be combined when both windows share a parent, because each is
    // given in its parent's coordinates.
    if (buddy && buddy->m_hWnd && m_hWnd && buddy->parentWidget() == parentWidget() &&
        (style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) {
        // Copied before the buddy is resized, since both placements are worked out from its old
        // rectangle.
        const QRect b = buddy->geometry();
        const int w = std::min(width(), b.width());
        // The control takes its width out of the buddy. With a buddy at x 10 and width 100 and a
        // control 16 wide, the buddy shrinks to 84 and the control goes to 109 + 1 - 16 = 94,
        // right beside it.
        if (style & UDS_ALIGNRIGHT) {
            buddy->setGeometry(b.x(), b.y(), b.width() - w, b.height());
            setGeometry(b.right() + 1 - w, b.y(), w, b.height());
        } else {
            buddy->setGeometry(b.x() + w, b.y(), b.width() - w, b.height());
            setGeometry(b.x(), b.y(), w, b.height());
        }
    }
    SetPos(m_pos);
    return previous;
}

LRESULT CSpinButtonCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case UDM_SETRANGE:
        // The upper bound travels in the low word and the lower bound in the high word, hence the
        // swapped order. The casts to short keep the sign.
        SetRange32(static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam))),
                   static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))));
        return 0;
    case UDM_GETRANGE:
        // Same packing as UDM_SETRANGE, with 16 bits for each bound.
        return MAKELONG(static_cast<WORD>(m_upper), static_cast<WORD>(m_lower));
    case UDM_SETRANGE32:
        SetRange32(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case UDM_GETRANGE32:
        if (auto* lower = reinterpret_cast<int*>(wParam))
            *lower = m_lower;
        if (auto* upper = reinterpret_cast<int*>(lParam))
            *upper = m_upper;
        return 0;
    case UDM_SETPOS:
        // Only the low word counts here, read as signed; UDM_SETPOS32 takes the full int.
        return SetPos(static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))));
    case UDM_SETPOS32:
        return SetPos(static_cast<int>(lParam));
    case UDM_GETPOS:
    case UDM_GETPOS32:
        return m_pos;
    case UDM_SETBUDDY: {
        CWnd* previous = SetBuddy(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        // The reply is the window handle of the former buddy, or null if there was none.
        return reinterpret_cast<LRESULT>(previous ? previous->m_hWnd : nullptr);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(m_buddy ? m_buddy->m_hWnd : nullptr);
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

// FALSE lets Step pass the notification on to the parent; with TRUE, Step skips the parent and
// goes by the result alone.
BOOL CSpinButtonCtrl::OnDeltaPos(NMUPDOWN*, LRESULT*) { return FALSE; }

void CSpinButtonCtrl::Step(BOOL up)
{
    if (!m_hWnd)
        return;
    // In a reversed range such as 100..0, up means towards 0, so it subtracts 1.
    const int direction = m_upper >= m_lower ? 1 : -1;
    NMUPDOWN notify{{m_hWnd, GetDlgCtrlID(), UDN_DELTAPOS}, m_pos, up ? direction : -direction};
    LRESULT result = 0;
    if (!OnDeltaPos(&notify, &result)) {
        const HWND parent = ::GetParent(m_hWnd);
        result = ::SendMessageA(parent, WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notify));
    }
    // A nonzero result vetoes the change. Handlers can edit iDelta in the shared structure, so it
    // is read back only now. They may also have destroyed the window, hence the second look at
    // m_hWnd.
    if (result == 0 && m_hWnd)
        SetPos(m_pos + notify.iDelta);
}

void CSpinButtonCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool horizontal = GetStyle() & UDS_HORZ;
    const QRect r = rect();
    const QRect first =
        horizontal ? QRect(0, 0, r.width() / 2, r.height()) : QRect(0, 0, r.width(), r.height() / 2);
    // The second half takes the odd pixel: a width of 17 splits into 8 and 9.
    const QRect second = horizontal ? QRect(first.right() + 1, 0, r.width() - first.width(), r.height())
                                    : QRect(0, first.bottom() + 1, r.width(), r.height() - first.height());
    const QColor arrow = toQColor(GetSysColor(isEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    for (const QRect& half : {first, second}) {
        painter.fillRect(half, toQColor(GetSysColor(COLOR_BTNFACE)));
        painter.setPen(toQColor(GetSysColor(COLOR_3DSHADOW)));
        // QPainter draws the outline one pixel beyond the right and bottom edges, so the rectangle
        // is made smaller to stay within its half.
        painter.drawRect(half.adjusted(0, 0, -1, -1));
        const QPoint c = half.center();
        painter.setPen(arrow);
        const bool isFirst = half == first;
        // Three lines of growing length, 1, 3 and 5 pixels, form the arrow. It points up or left
        // in the first half, down or right in the second.
        for (int i = 0; i < 3; ++i) {
            if (horizontal) {
                const int x = isFirst ? c.x() - 1 + i : c.x() + 1 - i;
                painter.drawLine(x, c.y() - i, x, c.y() + i);
            } else {
                const int y = isFirst ? c.y() - 1 + i : c.y() + 1 - i;
                painter.drawLine(c.x() - i, y, c.x() + i, y);
            }
        }
    }
}

void CSpinButtonCtrl::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    const QPoint p = e->position().toPoint();
    // The upper (vertical) or the right (horizontal) half is the "up" arrow.
    Step((GetStyle() & UDS_HORZ) ? p.x() >= width() / 2 : p.y() < height() / 2);
}
