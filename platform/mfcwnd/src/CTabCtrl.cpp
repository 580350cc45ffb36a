/*
 * Wraps a QTabBar as a tab control driven by window messages. The public methods only pack their
 * arguments into TCM_ messages; WindowProc hands those to Carry, which works on the bar, and then
 * copies the bar's index into m_current. A click takes the other path: the bar's signal asks the
 * parent through TCN_SELCHANGING and reports TCN_SELCHANGE afterwards. Changes made by message run
 * with the bar's signals blocked, so the parent hears of user selections only. m_current has to
 * match the bar between messages, because a click is first rolled back to it.
 */
#include <mfcwnd/CTabCtrl.h>

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <cstring>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("SysTabControl32", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    m_tabs = new QTabBar(this);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    // The bar spans the whole width at the height its style asks for; the page area below belongs
    // to this window.
    m_tabs->setGeometry(0, 0, width(), m_tabs->sizeHint().height());
    // The bar has switched already: it goes back while the parent is asked, which may refuse.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // Without the blocker both setCurrentIndex calls below would enter this handler again.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(m_current);
        // A nonzero answer refuses the change and leaves the bar on the old tab. The handle is
        // tested as well, because the parent may destroy this window while it is being asked.
        if (Notify(TCN_SELCHANGING) || !m_hWnd)
            return;
        // The new index is in place before TCN_SELCHANGE, so a parent calling GetCurSel reads it.
        // Clicking tab 2 while on 0 gives: back to 0, ask, forward to 2, report.
        m_tabs->setCurrentIndex(index);
        m_current = index;
        Notify(TCN_SELCHANGE);
    });
    setFocusProxy(m_tabs);
    m_tabs->show();
    return TRUE;
}

LRESULT CTabCtrl::Notify(UINT code)
{
    if (!m_hWnd)
        return 0;
    // The header lives on the stack, which is enough because the send returns only after the
    // parent has handled it.
    NMHDR header{m_hWnd, GetDlgCtrlID(), code};
    return ::SendMessageA(::GetParent(m_hWnd), WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&header));
}

LONG CTabCtrl::InsertItem(int item, LPCSTR text)
{
    // Only TCIF_TEXT is set, so the item data becomes 0. The const_cast holds because insertion
    // only reads the text.
    TCITEM tab{TCIF_TEXT, 0, 0, const_cast<LPSTR>(text), 0, -1, 0};
    return InsertItem(item, &tab);
}

LONG CTabCtrl::InsertItem(int item, TCITEM* tab)
{
    return static_cast<LONG>(
        SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tab)));
}

BOOL CTabCtrl::GetItem(int item, TCITEM* tab) const
{
    return static_cast<BOOL>(const_cast<CTabCtrl*>(this)->SendMessage(TCM_GETITEMA, static_cast<WPARAM>(item),
                                                                      reinterpret_cast<LPARAM>(tab)));
}

BOOL CTabCtrl::SetItem(int item, TCITEM* tab)
{
    return static_cast<BOOL>(
        SendMessage(TCM_SETITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tab)));
}

int CTabCtrl::GetItemCount() const
{
    return static_cast<int>(const_cast<CTabCtrl*>(this)->SendMessage(TCM_GETITEMCOUNT));
}

BOOL CTabCtrl::DeleteItem(int item)
{
    return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(item)));
}
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
int CTabCtrl::GetCurSel() const
{
    return static_cast<int>(const_cast<CTabCtrl*>(this)->SendMessage(TCM_GETCURSEL));
}
int CTabCtrl::SetCurSel(int item)
{
    return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(item)));
}

BOOL CTabCtrl::GetItemRect(int item, LPRECT rect) const
{
    return static_cast<BOOL>(const_cast<CTabCtrl*>(this)->SendMessage(
        TCM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect)
{
    SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect));
}

LRESULT CTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // m_tabs is still null while CWnd::Create runs WM_CREATE, so early messages go to the base
    // class.
    if (!m_tabs || message < TCM_FIRST || message > TCM_ADJUSTRECT)
        return CWnd::WindowProc(message, wParam, lParam);
    const LRESULT result = Carry(message, wParam, lParam);
    // Inserting or removing tabs can shift the current index silently: with tab 2 current,
    // deleting tab 0 makes it 1. A stale m_current would roll the next click back to the wrong
    // tab.
    m_current = m_tabs->currentIndex();
    return result;
}

LRESULT CTabCtrl::Carry(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int index = static_cast<int>(wParam);
    const bool valid = index >= 0 && index < m_tabs->count();
    auto* tab = reinterpret_cast<TCITEM*>(lParam);
    switch (message) {
    case TCM_GETITEMCOUNT:
        return m_tabs->count();
    case TCM_INSERTITEMA: {
        // Only negative indexes are refused. One past the end appends: index 10 in a bar of three
        // tabs returns 3.
        if (!tab || index < 0)
            return -1;
        // The first tab inserted becomes current, which would otherwise look like a click to the
        // parent.
        const QSignalBlocker quiet(m_tabs);
        const int at = m_tabs->insertTab(
            index, (tab->mask & TCIF_TEXT) && tab->pszText ? QString::fromUtf8(tab->pszText) : QString());
        m_tabs->setTabData(at, static_cast<qlonglong>((tab->mask & TCIF_PARAM) ? tab->lParam : 0));
        return at;
    }
    case TCM_SETITEMA:
        if (!tab || !valid)
            return FALSE;
        // Fields whose mask bit is missing keep their present value.
        if ((tab->mask & TCIF_TEXT) && tab->pszText)
            m_tabs->setTabText(index, QString::fromUtf8(tab->pszText));
        if (tab->mask & TCIF_PARAM)
            m_tabs->setTabData(index, static_cast<qlonglong>(tab->lParam));
        return TRUE;
    case TCM_GETITEMA:
        if (!tab || !valid)
            return FALSE;
        // cchTextMax counts the terminator. With 4 and the text "Pages", n is min(5, 3) = 3,
        // giving "Pag" and a null at index 3.
        if ((tab->mask & TCIF_TEXT) && tab->pszText && tab->cchTextMax > 0) {
            const QByteArray text = m_tabs->tabText(index).toUtf8();
            const auto n = std::min<std::size_t>(static_cast<std::size_t>(text.size()),
                                                 static_cast<std::size_t>(tab->cchTextMax - 1));
            std::memcpy(tab->pszText, text.constData(), n);
            tab->pszText[n] = '\0';
        }
        if (tab->mask & TCIF_PARAM)
            tab->lParam = static_cast<LPARAM>(m_tabs->tabData(index).toLongLong());
        return TRUE;
    case TCM_DELETEITEM: {
        if (!valid)
            return FALSE;
        const QSignalBlocker quiet(m_tabs);
        m_tabs->removeTab(index);
        return TRUE;
    }
    case TCM_DELETEALLITEMS: {
        const QSignalBlocker quiet(m_tabs);
        while (m_tabs->count())
            m_tabs->removeTab(0);
        return TRUE;
    }
    case TCM_GETCURSEL:
        return m_tabs->currentIndex();
    case TCM_SETCURSEL: {
        if (!valid)
            return -1;
        const int previous = m_tabs->currentIndex();
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(index);
        return previous;
    }
    case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !valid)
            return FALSE;
        // tabRect is relative to the bar, so it is shifted into this window. RECT edges are
        // exclusive: left 0 and width 60 give right 60, where QRect::right() would say 59.
        const QRect r = m_tabs->tabRect(index).translated(m_tabs->pos());
        *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return TRUE;
    }
    case TCM_ADJUSTRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return 0;
        // The page lies under the tabs, inside a two-pixel frame.
        const int top = m_tabs->height();
        // Zero in wParam turns a window rectangle into its page, nonzero does the reverse. With a
        // bar 20 high, {0,0,200,100} becomes {2,22,198,98} and back.
        const int sign = wParam ? -1 : 1;
        rect->left += sign * 2;
        rect->right -= sign * 2;
        rect->top += sign * (top + 2);
        rect->bottom -= sign * 2;
        return 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CTabCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts on the bar's last pixel row, so tabs and frame join without a gap.
    frame.rect = rect().adjusted(0, m_tabs ? m_tabs->height() - 1 : 0, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

void CTabCtrl::resizeEvent(QResizeEvent* e)
{
    // A resize can arrive before Create has built the bar.
    if (m_tabs)
        m_tabs->setGeometry(0, 0, width(), m_tabs->sizeHint().height());
    CWnd::resizeEvent(e);
}
