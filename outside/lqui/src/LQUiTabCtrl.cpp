/*
 * Ties each tab to a view window and shows only that of the current tab. m_views runs parallel to
 * the tabs, index for index, so adding and deleting change both. ShowCurrent then fits the active
 * view into the page area and hides the others.
 */
#include <lqui/LQUiTabCtrl.h>

#include <QTabBar>

#include <algorithm>

BOOL LQUiTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CTabCtrl::Create(style, rect, parent, id))
        return FALSE;
    // A click changes the tab without passing through SetActiveView, so this signal keeps the view
    // in step.
    if (QTabBar* tabs = GetTabBar())
        QObject::connect(tabs, &QTabBar::currentChanged, this, [this](int) { ShowCurrent(); });
    return TRUE;
}

int LQUiTabCtrl::AddControl(LPCSTR caption, CWnd* view, int index)
{
    if (!m_hWnd || !view || !view->GetSafeHwnd())
        return -1;
    const int count = GetItemCount();
    // A negative or too large index appends: with 3 tabs, -1 and 7 both become 3.
    const int at = index < 0 || index > count ? count : index;
    view->SetParent(m_hWnd);
    view->ShowWindow(SW_HIDE);
    // Inserting a tab can change the current one and run ShowCurrent, so m_views must hold the
    // view first; a failed insert takes it out again.
    m_views.insert(m_views.begin() + at, view);
    const LONG inserted = InsertItem(at, caption ? caption : "");
    if (inserted < 0) {
        m_views.erase(m_views.begin() + at);
        return -1;
    }
    if (GetCurSel() < 0)
        SetCurSel(0);
    ShowCurrent();
    return static_cast<int>(inserted);
}

BOOL LQUiTabCtrl::SetActiveView(int index)
{
    if (index < 0 || index >= static_cast<int>(m_views.size()))
        return FALSE;
    SetCurSel(index);
    ShowCurrent();
    return TRUE;
}

CWnd* LQUiTabCtrl::GetView(int index) const
{
    return index >= 0 && index < static_cast<int>(m_views.size()) ? m_views[static_cast<size_t>(index)]
                                                                  : nullptr;
}

CWnd* LQUiTabCtrl::GetActiveView() const { return GetView(GetCurSel()); }

// Hides the view but does not destroy it, so its window remains for the caller.
BOOL LQUiTabCtrl::DeleteView(int index)
{
    if (index < 0 || index >= static_cast<int>(m_views.size()))
        return FALSE;
    CWnd* view = m_views[static_cast<size_t>(index)];
    // The view leaves the list before its tab goes, so a ShowCurrent set off by DeleteItem finds
    // the indexes matching.
    m_views.erase(m_views.begin() + index);
    if (view->GetSafeHwnd())
        view->ShowWindow(SW_HIDE);
    DeleteItem(index);
    // With no tab current, a neighbour is chosen: after deleting index 2 of 3 tabs, min(2, 1)
    // selects 1.
    if (GetCurSel() < 0 && !m_views.empty())
        SetCurSel(std::min(index, static_cast<int>(m_views.size()) - 1));
    ShowCurrent();
    return TRUE;
}

void LQUiTabCtrl::ShowCurrent()
{
    CWnd* active = GetActiveView();
    RECT page{};
    GetClientRect(&page);
    // FALSE asks for the page area that the tabs leave free within the given rectangle.
    AdjustRect(FALSE, &page);
    for (CWnd* view : m_views) {
        if (!view->GetSafeHwnd())
            continue;
        if (view == active) {
            view->MoveWindow(page.left, page.top, page.right - page.left, page.bottom - page.top);
            view->ShowWindow(SW_SHOW);
        } else {
            view->ShowWindow(SW_HIDE);
        }
    }
}

void LQUiTabCtrl::resizeEvent(QResizeEvent* e)
{
    // The base class resizes first, so ShowCurrent measures the page with the tabs in their new
    // place.
    CTabCtrl::resizeEvent(e);
    ShowCurrent();
}
