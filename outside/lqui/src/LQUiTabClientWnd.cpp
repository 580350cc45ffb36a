#include <lqui/LQUiTabClientWnd.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <QMdiArea>
#include <QMdiSubWindow>

IMPLEMENT_DYNAMIC(LQUiTabClientWnd, CWnd)

LQUiTabClientWnd::LQUiTabClientWnd() = default;
LQUiTabClientWnd::~LQUiTabClientWnd() = default;

BOOL LQUiTabClientWnd::Attach(CWnd* parent)
{
    if (!parent || m_hWnd)
        return FALSE;
    RECT client{0, 0, 0, 0};
    parent->GetClientRect(&client);
    if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, parent, 0xE900))
        return FALSE;
    m_area = new QMdiArea(this);
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setTabsClosable(true);
    m_area->setTabsMovable(true);
    m_area->setGeometry(0, 0, width(), height());
    m_area->show();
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
    if (m_area)
        m_area->setGeometry(0, 0, width(), height());
}
