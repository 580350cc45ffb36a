/*
 * Edits an angle as three number fields for degrees, minutes and seconds, drawn by the control
 * itself, with a spin button beside them. Keys, mouse and spin notifications work on one selected
 * field; a change is built as a whole new angle, put to Accept for the range test, and reported to
 * the parent by SendNotify only if taken. m_selected and m_typedDigit carry the typing state from
 * key to key, the latter being -1 when the next digit starts a new number. AdjustLayout fills the
 * part rectangles that hit testing, repainting and drawing share.
 */
#include <lquiex/CLQDMSEdit.h>

#include <lqui/LQUiTheme.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/MessageBeep.h>

#include <gdi/SysColor.h>

#include <QEvent>
#include <QPainter>

#include <cstdlib>

IMPLEMENT_DYNAMIC(CLQDMSEdit, CWnd)

namespace {

constexpr UINT VK_OEM_MINUS = 0xBD;

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QRect toQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

} // namespace

CLQDMSEdit::CLQDMSEdit() : m_maximum(359, 59, 59) {}
CLQDMSEdit::~CLQDMSEdit() = default;

BOOL CLQDMSEdit::Create(const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, parent, id))
        return FALSE;
    // A plain widget takes no focus by default, and Tab would pass the control by.
    setFocusPolicy(Qt::StrongFocus);
    return TRUE;
}

int CLQDMSEdit::OnCreate(CREATESTRUCT* createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    // Created without a size; AdjustLayout places it afterwards. The -1 makes the creation of the
    // whole control fail.
    if (!m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNLEFT | UDS_AUTOBUDDY, RECT{0, 0, 0, 0}, this,
                       ID_SPIN))
        return -1;
    AdjustLayout();
    return 0;
}

// Takes the value as given: the range is not applied and the parent is not notified, unlike a
// change made by the user.
void CLQDMSEdit::SetValue(CLQDMS value)
{
    m_value = value;
    update();
}

void CLQDMSEdit::SetRange(CLQDMS minimum, CLQDMS maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void CLQDMSEdit::GetRange(CLQDMS& minimum, CLQDMS& maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

BOOL CLQDMSEdit::UseWinXPThemes() const { return LQUiTheme::IsThemed(); }

CSize CLQDMSEdit::GetPartSize(const QString& text) const
{
    if (text.isEmpty())
        return CSize(0, 0);
    const QFontMetrics metrics(font());
    return CSize(metrics.horizontalAdvance(text), metrics.height());
}

void CLQDMSEdit::AdjustLayout()
{
    if (!m_hWnd)
        return;
    const QFontMetrics metrics(font());
    const int h = metrics.height() + 4;
    // Sample texts fix the widths, so the parts do not move as the value changes.
    static const char* const samples[PART_COUNT] = {"-000", "\"", "00", "\"", "00", "\""};
    int x = 4;
    for (int i = 0; i < PART_COUNT; ++i) {
        const CSize size = GetPartSize(QString::fromLatin1(samples[i]));
        m_parts[i] = CRect(x, 4, x + size.cx, h);
        if (size.cx > 0)
            x = m_parts[i].right + 2;
    }
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    const int end = m_parts[PART_SECOND_SIGN].right;
    // Moves the parts right, leaving 19 pixels for the spin button: in a client 150 wide, parts
    // ending at 80 shift by 51 and end at 131. When there is no such room they stay at the left.
    if (end + 19 < client.right)
        for (CRect& r : m_parts)
            r.OffsetRect(client.right - end - 19, 0);
    if (m_spinWanted) {
        if (UseWinXPThemes())
            m_spin.MoveWindow(client.right - 18, 1, 17, client.bottom - 2);
        else
            m_spin.MoveWindow(client.right - 17, 2, 15, client.bottom - 4);
        m_spin.ShowWindow(SW_SHOW);
        m_spin.setEnabled(isEnabled());
    } else {
        m_spin.MoveWindow(0, 0, 0, 0);
        m_spin.ShowWindow(SW_HIDE);
    }
}

void CLQDMSEdit::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    AdjustLayout();
}

void CLQDMSEdit::SelectPart(int part)
{
    int field = -1;
    // Even parts are numbers and odd ones the signs after them, so a sign selects its number: 3 -
    // 3 % 2 = 2.
    if (part >= 0 && part < PART_COUNT)
        field = part - part % 2;
    if (field < 0 || field == m_selected)
        return;
    const int old = m_selected;
    m_selected = field;
    m_typedDigit = -1;
    if (old >= 0)
        update(toQRect(m_parts[old]));
    update(toQRect(m_parts[field]));
}

void CLQDMSEdit::SelectNext()
{
    // Steps of 2 pass over the signs and wrap around: from 4, 6 % 6 = 0.
    if (m_selected >= 0)
        SelectPart((m_selected + 2) % PART_COUNT);
}

void CLQDMSEdit::SelectPrev()
{
    // Adding PART_COUNT keeps the sum from going negative: from 0, 4 % 6 = 4.
    if (m_selected >= 0)
        SelectPart((m_selected + PART_COUNT - 2) % PART_COUNT);
}

// Typing, scrolling and the sign key all pass through here. A refused candidate leaves m_value as
// it was, and the callers then send no notification.
bool CLQDMSEdit::Accept(const CLQDMS& candidate)
{
    if (candidate < m_minimum || candidate > m_maximum)
        return false;
    m_value = candidate;
    return true;
}

void CLQDMSEdit::ScrollPart(int delta)
{
    m_typedDigit = -1;
    long long step = 0;
    switch (m_selected) {
    case PART_DEGREE:
        // Steps are counted in seconds of arc, so they carry into the other fields: one minute
        // added to 10°59'00" gives 11°00'00".
        step = 3600LL * delta;
        break;
    case PART_MINUTE:
        step = 60LL * delta;
        break;
    case PART_SECOND:
        step = delta;
        break;
    default:
        MessageBeep(0xFFFFFFFF);
        return;
    }
    const long long total = m_value.Total() + step;
    // Tested as long long, before the narrowing cast. Leaving out the lowest int means that the
    // negative of an accepted total also fits.
    if (total < -2147483647LL || total > 2147483647LL)
        return;
    if (Accept(CLQDMS(static_cast<int>(total)))) {
        update();
        SendNotify();
    }
}

// Typing 1, 2, 3 into the degrees gives 1, 12 and 123, and from 100 on the selection moves to the
// minutes. The minutes move on after two digits, while the seconds stay selected and start afresh.
void CLQDMSEdit::PushDigit(int n)
{
    const int d = std::abs(m_value.Degrees()), m = std::abs(m_value.Minutes()),
              s = std::abs(m_value.Seconds());
    // Typed degrees take the typing sign; typed minutes and seconds keep the angle's sign.
    auto build = [](int degrees, int minutes, int seconds, int sign) {
        // The minus goes on the whole angle, because 0 degrees could not carry it for an angle
        // such as -0°30'.
        CLQDMS angle(degrees, minutes, seconds);
        return sign < 0 ? -angle : angle;
    };
    // Degrees build on the value itself, which may already have two digits; the other fields need
    // only the one digit remembered.
    const int number = m_typedDigit < 0 ? n : n + (m_selected == PART_DEGREE ? d : m_typedDigit) * 10;
    if (number > 359999)
        return;
    const int sign = m_value.Total() < 0 ? -1 : 1;
    CLQDMS candidate;
    switch (m_selected) {
    case PART_DEGREE:
        candidate = build(number, m, s, m_sign);
        break;
    case PART_MINUTE:
        candidate = build(d, number, s, sign);
        break;
    case PART_SECOND:
        candidate = build(d, m, number, sign);
        break;
    default:
        return;
    }
    // A refused digit is dropped and the typing state kept: with a maximum of 359°59'59", typing
    // 4, 0, 0 stays at 40.
    if (!Accept(candidate))
        return;
    update(toQRect(m_parts[m_selected]));
    if (m_typedDigit < 0) {
        m_typedDigit = n;
    } else if (m_selected == PART_DEGREE) {
        if (std::abs(m_value.Degrees()) >= 100) {
            m_typedDigit = -1;
            SelectNext();
        }
    } else if (m_selected == PART_MINUTE) {
        m_typedDigit = -1;
        SelectPart(PART_SECOND);
    } else {
        m_typedDigit = -1;
    }
    update();
    SendNotify();
}

void CLQDMSEdit::FlipSign()
{
    // The angle is rebuilt from its magnitudes with the new sign; outside the range nothing changes,
    // the sign included.
    const int sign = -m_sign;
    const CLQDMS magnitude(std::abs(m_value.Degrees()), std::abs(m_value.Minutes()),
                           std::abs(m_value.Seconds()));
    if (!Accept(sign < 0 ? -magnitude : magnitude))
        return;
    m_sign = sign;
    update();
    SendNotify();
}

void CLQDMSEdit::SendNotify()
{
    if (!m_hWnd)
        return;
    const HWND target = ::GetParent(m_hWnd);
    if (!::IsWindow(target))
        return;
    // The header lives on the stack and is valid only during the call, so the parent must not keep
    // the pointer.
    NMHDR header{m_hWnd, GetDlgCtrlID(), LQUXM_DMSEDIT_CHANGED};
    ::SendMessageA(target, WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&header));
}

void CLQDMSEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    if (!isEnabled())
        return;
    // The focus comes first: OnSetFocus selects the degrees when nothing is selected, and the part
    // under the mouse then takes over.
    SetFocus();
    for (int i = 0; i < PART_COUNT; ++i)
        if (m_parts[i].PtInRect(point)) {
            SelectPart(i);
            break;
        }
}

void CLQDMSEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!isEnabled())
        return;
    if (nChar >= '0' && nChar <= '9') {
        PushDigit(static_cast<int>(nChar - '0'));
        return;
    }
    if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD0 + 9) {
        PushDigit(static_cast<int>(nChar - VK_NUMPAD0));
        return;
    }
    // A key that is not a digit ends the number being typed.
    m_typedDigit = -1;
    switch (nChar) {
    case VK_HOME:
        SelectPart(PART_DEGREE);
        break;
    case VK_END:
        SelectPart(PART_SECOND);
        break;
    case VK_LEFT:
        SelectPrev();
        break;
    case VK_RIGHT:
        SelectNext();
        break;
    case VK_UP:
        ScrollPart(+1);
        break;
    case VK_DOWN:
        ScrollPart(-1);
        break;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        FlipSign();
        break;
    default:
        break;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CLQDMSEdit::OnSetFocus(CWnd* oldWnd)
{
    CWnd::OnSetFocus(oldWnd);
    m_focused = true;
    // The selection outlives a loss of focus; only its highlight goes and comes back.
    if (m_selected >= 0)
        update(toQRect(m_parts[m_selected]));
    else
        SelectPart(PART_DEGREE);
}

void CLQDMSEdit::OnKillFocus(CWnd* newWnd)
{
    m_typedDigit = -1;
    m_focused = false;
    CWnd::OnKillFocus(newWnd);
    if (m_selected >= 0)
        update(toQRect(m_parts[m_selected]));
}

BOOL CLQDMSEdit::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->idFrom != ID_SPIN)
        return FALSE;
    if (header->code == UDN_DELTAPOS) {
        // The button keeps its default falling range: its up arrow proposes a negative delta.
        const auto* notify = reinterpret_cast<const NMUPDOWN*>(lParam);
        // Only the sign of the delta is used, so a larger one still moves a single step.
        ScrollPart(notify->iDelta < 0 ? +1 : -1);
    }
    SetFocus();
    *result = 0;
    return TRUE;
}

LRESULT CLQDMSEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        // Keeps a surrounding dialog from using the arrow keys to move between its controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        break;
    }
    case WM_ENABLE:
        m_spin.setEnabled(wParam != 0);
        update();
        return 0;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CLQDMSEdit::changeEvent(QEvent* e)
{
    // Passes Qt's change on as WM_ENABLE, where WindowProc brings the spin button in line. Before
    // the window exists there is nothing to send to.
    if (e->type() == QEvent::EnabledChange && m_hWnd)
        SendMessage(WM_ENABLE, isEnabled(), 0);
    CWnd::changeEvent(e);
}

void CLQDMSEdit::DrawDMS(QPainter& painter, int part, bool focused) const
{
    CString text;
    if (part == PART_DEGREE)
        text = m_value.GetDegree("%d");
    else if (part == PART_MINUTE)
        text = m_value.GetMinute("%2d");
    else
        text = m_value.GetSecond("%2d");
    const QRect r = toQRect(m_parts[part]);
    if (focused) {
        painter.fillRect(r, toQColor(GetSysColor(COLOR_HIGHLIGHT)));
        painter.setPen(toQColor(GetSysColor(COLOR_HIGHLIGHTTEXT)));
    } else {
        painter.setPen(toQColor(GetSysColor(isEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT)));
    }
    painter.drawText(r, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromUtf8(text.GetString()));
}

void CLQDMSEdit::DrawSymbol(QPainter& painter, int part) const
{
    static const char16_t signs[] = {u'\u00B0', u'\u2032', u'\u2033'};
    painter.setPen(toQColor(GetSysColor(isEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT)));
    painter.drawText(toQRect(m_parts[part]), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString(QChar(signs[part / 2])));
}

void CLQDMSEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    if (UseWinXPThemes()) {
        painter.fillRect(client, toQColor(GetSysColor(isEnabled() ? COLOR_WINDOW : COLOR_BTNFACE)));
        painter.setPen(toQColor(LQUiTheme::GetColor(COLOR_3DSHADOW)));
        // A one pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence
        // the -1.
        painter.drawRect(client.adjusted(0, 0, -1, -1));
    } else {
        painter.fillRect(client, toQColor(GetSysColor(isEnabled() ? COLOR_WINDOW : COLOR_BTNFACE)));
        auto frame = [&](const QRect& r, int topLeft, int bottomRight) {
            painter.setPen(toQColor(GetSysColor(topLeft)));
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(toQColor(GetSysColor(bottomRight)));
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        };
        frame(client.adjusted(0, 0, -1, -1), COLOR_3DDKSHADOW, COLOR_3DHIGHLIGHT);
        frame(client.adjusted(1, 1, -2, -2), COLOR_3DSHADOW, COLOR_3DLIGHT);
    }
    for (int i = 0; i < PART_COUNT; ++i) {
        if (m_parts[i].Width() == 0)
            continue;
        // The highlight needs all three: an enabled control, the focus and the selected field.
        if (i % 2 == 0)
            DrawDMS(painter, i, isEnabled() && m_focused && m_selected == i);
        else
            DrawSymbol(painter, i);
    }
}
