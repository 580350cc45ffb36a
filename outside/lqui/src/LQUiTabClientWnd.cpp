/*
 * Fills a parent window with a QMdiArea in tabbed view, so that child windows appear as tabs.
 * Attach builds it and, for an MDI frame, hands it over as the frame's client area. An event
 * filter on the tab bar offers mouse presses to the parent as messages before Qt handles them.
 */
#include <lqui/LQUiTabClientWnd.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <win32/WindowInput.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabBar>

IMPLEMENT_DYNAMIC(LQUiTabClientWnd, CWnd)

LQUiTabClientWnd::LQUiTabClientWnd() = default;
LQUiTabClientWnd::~LQUiTabClientWnd() = default;

BOOL LQUiTabClientWnd::Attach(CWnd* parent)
{
    // A window that already exists is turned away, so Attach succeeds only once in its lifetime.
    if (!parent || m_hWnd)
        return FALSE;
    RECT client{0, 0, 0, 0};
    parent->GetClientRect(&client);
    if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, parent, 0xE900))
        return FALSE;
    m_area = new QMdiArea(this);
    // QMdiArea has a tab bar only in tabbed view, so this must come before GetTabBar looks for it.
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setTabsClosable(true);
    m_area->setTabsMovable(true);
    m_area->setGeometry(0, 0, width(), height());
    m_area->show();
    m_pNotify = parent;
    if (QTabBar* tabs = GetTabBar())
        tabs->installEventFilter(this);
    // An MDI frame's child frames become the tabs.
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(parent))
        frame->SetMDIClient(m_area);
    return TRUE;
}

QMdiSubWindow* LQUiTabClientWnd::AddWindow(QWidget* window)
{
    if (!m_area || !window)
        return nullptr;
    QMdiSubWindow* sub = m_area->addSubWindow(window);
    sub->show();
    return sub;
}

int LQUiTabClientWnd::GetItemCount() const
{
    return m_area ? static_cast<int>(m_area->subWindowList().size()) : 0;
}

void LQUiTabClientWnd::resizeEvent(QResizeEvent* e)
{
    CWnd::resizeEvent(e);
    // A resize can arrive before Attach has made the area.
    if (m_area)
        m_area->setGeometry(0, 0, width(), height());
}

QTabBar* LQUiTabClientWnd::GetTabBar() const { return m_area ? m_area->findChild<QTabBar*>() : nullptr; }

// Takes a point in this window's coordinates and returns the tab under it, or -1 beside the tabs
// or when no tab bar shows.
int LQUiTabClientWnd::HitTest(const CPoint& point) const
{
    const QTabBar* tabs = GetTabBar();
    if (!tabs || !tabs->isVisible())
        return -1;
    return tabs->tabAt(tabs->mapFrom(this, QPoint(point.x, point.y)));
}

void LQUiTabClientWnd::Refresh()
{
    if (QTabBar* tabs = GetTabBar())
        tabs->update();
    update();
}

bool LQUiTabClientWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == GetTabBar() && m_pNotify &&
        m_pNotify->GetSafeHwnd()) {
        // The press comes in tab bar coordinates and goes out in this window's, the form HitTest
        // takes.
        const QPoint at = GetTabBar()->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
        // A nonzero answer swallows the press, so Qt neither switches nor drags the tab.
        if (m_pNotify->SendMessage(LQUI_TABCLIENT_CLICK, 0, MAKELPARAM(at.x(), at.y())))
            return true;
    }
    return CWnd::eventFilter(watched, event);
}
