/*
 * Shows a row of text panes along the bottom edge of its parent, and follows the parent's size
 * through an event filter. SetIndicators builds the list of panes that the other methods address
 * by index, so until it has run there is nothing to address. GetItemRect works out the layout
 * afresh on each call, and paintEvent draws from it. Window text set by message goes to the first
 * pane.
 */
#include <mfcwnd/CStatusBar.h>

#include <mfcwnd/DialogMessages.h>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

namespace {
constexpr int kGap = 2;
constexpr int kBorder = 2;
} // namespace

CString AfxLoadIdleMessage()
{
    CString text;
    if (!text.LoadString(AFX_IDS_IDLEMESSAGE))
        text = "Ready";
    return text;
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    if (!parent)
        return FALSE;
    // Font height plus 8 pixels: a 16 pixel font gives a bar 24 high.
    const int height = QFontMetrics(font()).height() + 2 * kBorder + 4;
    RECT client{0, 0, 0, 0};
    parent->GetClientRect(&client);
    const RECT rect{0, client.bottom - height, client.right, client.bottom};
    if (!CWnd::Create("msctls_statusbar32", nullptr, style | WS_CHILD, rect, parent, id))
        return FALSE;
    setFixedHeight(height);
    // Lets eventFilter see the parent's resize events, which this widget would not receive
    // otherwise.
    parent->installEventFilter(this);
    return TRUE;
}

bool CStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        FollowParent();
    // The resize is only observed, so it still goes on through the base class.
    return CWnd::eventFilter(watched, event);
}

void CStatusBar::FollowParent()
{
    auto* owner = qobject_cast<QWidget*>(parent());
    if (!owner)
        return;
    setGeometry(0, owner->height() - height(), owner->width(), height());
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    // A count of zero is valid even with null ids and leaves the bar without panes.
    if (count < 0 || (count > 0 && !ids))
        return FALSE;
    // Every pane is replaced, so text, style and width set earlier are lost.
    m_panes.assign(static_cast<std::size_t>(count), Pane{});
    const QFontMetrics metrics(font());
    for (int i = 0; i < count; ++i) {
        Pane& pane = m_panes[static_cast<std::size_t>(i)];
        pane.id = ids[i];
        // A separator gets only its id here; the others load their text by id and become as wide
        // as that text.
        if (pane.id != ID_SEPARATOR) {
            pane.text.LoadString(pane.id);
            pane.width = metrics.horizontalAdvance(QString::fromUtf8(pane.text.GetString()));
        }
    }
    update();
    return TRUE;
}

UINT CStatusBar::GetItemID(int index) const
{
    // An index out of range gives the same answer as a real separator.
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].id : ID_SEPARATOR;
}

int CStatusBar::CommandToIndex(UINT id) const
{
    // The first match wins, so for an id used more than once, such as ID_SEPARATOR, the lowest
    // index is returned.
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<std::size_t>(i)].id == id)
            return i;
    return -1;
}

BOOL CStatusBar::SetPaneText(int index, LPCSTR text, BOOL redraw)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    // Null clears the pane.
    m_panes[static_cast<std::size_t>(index)].text = text ? text : "";
    if (redraw)
        update();
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].text : CString();
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(index)];
    pane.id = id;
    pane.style = style;
    pane.width = std::max(0, width);
    update();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    // The outputs are set first, so a caller with a bad index still gets defined values.
    id = ID_SEPARATOR;
    style = SBPS_NORMAL;
    width = 0;
    if (index < 0 || index >= GetCount())
        return;
    const Pane& pane = m_panes[static_cast<std::size_t>(index)];
    id = pane.id;
    style = pane.style;
    width = pane.width;
}

// Tells whether a pane shares the spare width. If no pane has SBPS_STRETCH, the first one
// stretches. The index must be valid, because it is used unchecked once some pane has that style.
bool CStatusBar::IsStretch(int index) const
{
    const bool anyStretch = std::any_of(m_panes.begin(), m_panes.end(),
                                        [](const Pane& p) { return (p.style & SBPS_STRETCH) != 0; });
    return anyStretch ? (m_panes[static_cast<std::size_t>(index)].style & SBPS_STRETCH) != 0 : index == 0;
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const
{
    if (!rect)
        return;
    *rect = RECT{0, 0, 0, 0};
    if (index < 0 || index >= GetCount())
        return;
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    // Space is given to the fixed panes first. With a client width of 400, a stretching pane and
    // two fixed ones of 50 and 30, fixed is 56 + 36 = 92 and spare is 400 - 92 - 2 - 4 = 302. The
    // panes then span 4..306, 312..362 and 368..398.
    int fixed = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (!IsStretch(i))
            fixed += m_panes[static_cast<std::size_t>(i)].width + 2 * kBorder + kGap;
    int stretchCount = 0;
    for (int i = 0; i < GetCount(); ++i)
        stretchCount += IsStretch(i) ? 1 : 0;
    // In a bar too narrow for its fixed panes the stretching ones shrink to zero instead of going
    // negative.
    const int spare = std::max(0, static_cast<int>(client.right) - fixed - kGap - stretchCount * 2 * kBorder);
    int x = kGap;
    for (int i = 0; i <= index; ++i) {
        // The division is reached only for a stretching pane, so stretchCount is at least 1 there.
        const int inner = IsStretch(i) ? spare / stretchCount : m_panes[static_cast<std::size_t>(i)].width;
        if (i == index) {
            *rect = RECT{x + kBorder, kBorder, x + kBorder + inner, client.bottom - kBorder};
            return;
        }
        x += inner + 2 * kBorder + kGap;
    }
}

LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT) {
        const BOOL done = SetPaneText(0, reinterpret_cast<LPCSTR>(lParam));
        // Painted at once, so the message appears even if the caller goes on working without
        // returning to the event loop.
        if (done)
            repaint();
        return done;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < GetCount(); ++i) {
        RECT r;
        GetItemRect(i, &r);
        const QRect inner(r.left, r.top, r.right - r.left, r.bottom - r.top);
        const Pane& pane = m_panes[static_cast<std::size_t>(i)];
        if (!(pane.style & SBPS_NOBORDERS)) {
            QStyleOptionFrame frame;
            frame.initFrom(this);
            // The frame is drawn one pixel outside the pane's rectangle, within the border that
            // GetItemRect leaves free.
            frame.rect = inner.adjusted(-1, -1, 1, 1);
            frame.lineWidth = 1;
            frame.state |= (pane.style & SBPS_POPOUT) ? QStyle::State_Raised : QStyle::State_Sunken;
            style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
        }
        // A disabled pane keeps its frame but shows no text.
        if (pane.style & SBPS_DISABLED)
            continue;
        painter.drawText(inner.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         QString::fromUtf8(pane.text.GetString()));
    }
}
