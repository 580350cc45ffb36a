#include <mfcwnd/CSpinButtonCtrl.h>

#include <gdi/SysColor.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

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
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    return previous;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CWnd* previous = m_buddy;
    m_buddy = buddy;
    return previous;
}

BOOL CSpinButtonCtrl::OnDeltaPos(NMUPDOWN*, LRESULT*) { return FALSE; }

void CSpinButtonCtrl::Step(BOOL up)
{
    if (!m_hWnd)
        return;
    const int direction = m_upper >= m_lower ? 1 : -1;
    NMUPDOWN notify{{m_hWnd, GetDlgCtrlID(), UDN_DELTAPOS}, m_pos, up ? direction : -direction};
    LRESULT result = 0;
    if (!OnDeltaPos(&notify, &result)) {
        const HWND parent = ::GetParent(m_hWnd);
        result = ::SendMessageA(parent, WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notify));
    }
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
    const QRect second = horizontal ? QRect(first.right() + 1, 0, r.width() - first.width(), r.height())
                                    : QRect(0, first.bottom() + 1, r.width(), r.height() - first.height());
    const QColor arrow = toQColor(GetSysColor(isEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    for (const QRect& half : {first, second}) {
        painter.fillRect(half, toQColor(GetSysColor(COLOR_BTNFACE)));
        painter.setPen(toQColor(GetSysColor(COLOR_3DSHADOW)));
        painter.drawRect(half.adjusted(0, 0, -1, -1));
        const QPoint c = half.center();
        painter.setPen(arrow);
        const bool isFirst = half == first;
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
