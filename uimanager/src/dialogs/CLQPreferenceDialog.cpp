/*
 * Hosts a set of preference pages in one dialog, with a navigator panel on the left, the chosen
 * page beside it and a band of buttons below. AddPage collects the pages, OnInitDialog turns them
 * into panel groups, and a click in the panel reaches ShowPage through OnWndMsg. Apply, OK and
 * Cancel act on the pages and then report through Notify. The dialog owns its pages and deletes
 * them in OnDestroy, or in the destructor if they are still there.
 */
#include <lquimanager/CLQPreferenceDialog.h>

#include <lquimanager/LQUIManagerMessages.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqbase/CLQWindowPos.h>

#include <mfc/Exceptions.h>
#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Height in pixels kept free below the panel and the page for the buttons.
constexpr int kButtonBand = 47;
constexpr double kPanelShare = 0.3;
// Child, visible, clipping siblings and children.
constexpr DWORD kPanelStyle = WS_CHILD | WS_VISIBLE | 0x04000000 | 0x02000000;
constexpr int kPanelBehaviour = 2;

} // namespace

CLQPreferenceDialog::CLQPreferenceDialog(CWnd* parent, const CString& title)
    : CLQResizeDialog(IDD_LQPREFERENCE, parent), m_pParent(parent), m_strTitle(title)
{
    SetSection("Preference Dialog");
    // Apply concerns the shown page alone and reports that page's id, unlike OK, which goes
    // through every modified page.
    OnCommand(IDC_LQPREFERENCE_APPLY, BN_CLICKED, [this] {
        if (!m_pCurrentPage)
            return;
        m_pCurrentPage->OnPreferenceApply();
        Notify(LQPREFERENCE_APPLIED, static_cast<LPARAM>(m_nCurrentPageID));
    });
    OnCommand(IDC_LQPREFERENCE_RESET, BN_CLICKED, [this] {
        if (m_pCurrentPage)
            m_pCurrentPage->OnPreferenceReset();
    });
    // Asked on each command update, so Apply and Reset follow the shown page's state without the
    // page having to announce a change.
    const auto enableWhileModified = [this](CCmdUI* ui) {
        ui->Enable(m_pCurrentPage && m_pCurrentPage->IsModified());
    };
    OnUpdateCommandUI(IDC_LQPREFERENCE_APPLY, enableWhileModified);
    OnUpdateCommandUI(IDC_LQPREFERENCE_RESET, enableWhileModified);
}

CLQPreferenceDialog::~CLQPreferenceDialog()
{
    // Deletes the pages of a dialog whose window was never made. After OnDestroy the list is
    // empty, so no page is deleted twice.
    for (CLQPreferencePage* page : m_pages)
        delete page;
    m_pages.clear();
    m_pageIds.clear();
    m_pCurrentPage = nullptr;
}

void CLQPreferenceDialog::AddPage(UINT pageId, CLQPreferencePage* page, int flag)
{
    if (!page)
        return;
    // The three lists run in parallel: entry i of each belongs to the same page, so they must grow
    // in step. The dialog owns the page from here on, and the caller must not delete it.
    m_pageIds.push_back(pageId);
    m_pages.push_back(page);
    m_flags.push_back(flag);
    // With the panel already made the group is added at once; before that, OnInitDialog adds it
    // from the lists.
    if (m_wndPanel.GetSafeHwnd())
        m_wndPanel.AddGroup(pageId, flag);
}

CLQPreferencePage* CLQPreferenceDialog::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

void CLQPreferenceDialog::SetNotifyWnd(CWnd* window)
{
    m_pNotifyWnd = window;
    // Remembers that a window was given, so that Notify can tell one that has since gone from none
    // at all.
    m_bNotifySet = window != nullptr;
}

void CLQPreferenceDialog::SetInitialPage(int index)
{
    // Checked against the pages present now, so pages have to be added first; with none, every
    // index throws.
    if (index < 0 || index >= GetPageCount())
        AfxThrowInvalidArgException();
    m_nInitialPage = index;
}

BOOL CLQPreferenceDialog::Create(CWnd* parent)
{
    CLQUIManageState state;
    m_pParent = parent;
    return CLQResizeDialog::Create(IDD_LQPREFERENCE, parent);
}

INT_PTR CLQPreferenceDialog::DoModal()
{
    CLQUIManageState state;
    return CLQResizeDialog::DoModal();
}

CRect CLQPreferenceDialog::GetPanelRect() const
{
    RECT client{};
    GetClientRect(&client);
    const int width = client.right - client.left;
    // A client area 800 wide and 600 high puts the split at 240 and the lower edge at 600 - 47 =
    // 553. The maximum below keeps the rectangle from turning upside down when the window is lower
    // than the button band.
    const int split = client.left + static_cast<int>(kPanelShare * width);
    return CRect(client.left, client.top, split, std::max(client.top, client.bottom - kButtonBand));
}

CRect CLQPreferenceDialog::GetPageRect() const
{
    RECT client{};
    GetClientRect(&client);
    // Built from the panel's rectangle, so the two meet at the split without a gap or overlap.
    const CRect panel = GetPanelRect();
    return CRect(panel.right, panel.top, client.right, panel.bottom);
}

BOOL CLQPreferenceDialog::OnInitDialog()
{
    CLQUIManageState state;
    CLQResizeDialog::OnInitDialog();
    if (!m_strTitle.IsEmpty())
        SetWindowTextA(m_hWnd, m_strTitle);
    // An icon set by the caller wins over the one from the resources.
    setWindowIcon(m_icon.isNull() ? QIcon(UILoadImage(IDI_LQPREFERENCE, RT_ICON)) : m_icon);

    const CRect panel = GetPanelRect();
    m_wndPanel.Create(kPanelStyle, panel, this, IDC_LQPREFERENCE_PANEL);
    m_wndPanel.SetBehaviour(kPanelBehaviour);
    for (size_t i = 0; i < m_pageIds.size(); ++i)
        m_wndPanel.AddGroup(m_pageIds[i], m_flags[i]);
    // The panel's share here must stay the one GetPanelRect uses, as the page is placed by that
    // rectangle.
    SetResize(IDC_LQPREFERENCE_PANEL, 0, 0, static_cast<float>(kPanelShare), 1);
    SetResize(IDC_LQPREFERENCE_RESET, 0, 1, 0, 1);
    for (UINT id : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL), IDC_LQPREFERENCE_APPLY})
        SetResize(id, 1, 1, 1, 1);

    if (m_pages.empty()) {
        // Nothing to show: closes as OK would, once the dialog runs.
        PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDOK), BN_CLICKED), 0);
        return TRUE;
    }
    // A start index outside the list becomes the nearest page. The early return above matters
    // here, since with no pages the upper bound would be -1, below the lower one, which std::clamp
    // does not allow.
    const int initial = std::clamp(m_nInitialPage, 0, GetPageCount() - 1);
    const UINT initialId = m_pageIds[static_cast<size_t>(initial)];
    if (auto* group = static_cast<CLQPreferencePanelGroup*>(m_wndPanel.FindGroup(initialId)))
        m_wndPanel.ExpandGroup(group, TRUE);
    ShowPage(initialId);

    // The smallest size shows the navigator beside the largest page, above the buttons.
    int pageWidth = 0;
    int pageHeight = 0;
    for (const CLQPreferencePage* page : m_pages) {
        pageWidth = std::max(pageWidth, static_cast<int>(page->GetPageSize().cx));
        pageHeight = std::max(pageHeight, static_cast<int>(page->GetPageSize().cy));
    }
    // The navigator takes its share of any width: the page's part must still hold the largest page.
    const int fitWidth = static_cast<int>(std::ceil(pageWidth / (1.0 - kPanelShare)));
    // With a largest page of 500 by 400 and a panel 200 wide, the sum is 700 but the share needs
    // 500 / 0.7, rounded up to 715, so the minimum is 715 by 447. At that width the split is at
    // 214 and leaves 501 for the page.
    const QSize minimum(std::max(panel.Width() + pageWidth, fitWidth), pageHeight + kButtonBand);
    setMinimumSize(minimum);
    // The minimum is set first, and a position stored under the section name is preferred to the
    // default size.
    if (!CLQWindowPos(this).LoadWindowPos(GetSection())) {
        // First opening: the smallest size that shows everything, centred.
        resize(minimum);
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    return TRUE;
}

void CLQPreferenceDialog::OnSize(UINT type, int cx, int cy)
{
    CLQResizeDialog::OnSize(type, cx, cy);
    // The page is not registered with SetResize, so it is fitted by hand after the base class has
    // done its part. Sizes that arrive before a page is shown are skipped.
    if (m_pCurrentPage && m_pCurrentPage->GetSafeHwnd()) {
        const CRect page = GetPageRect();
        m_pCurrentPage->MoveWindow(page.left, page.top, page.Width(), page.Height());
    }
}

void CLQPreferenceDialog::ShowPage(UINT pageId)
{
    // Choosing the shown page again does nothing, which avoids a hide and show. Without a current
    // page the same id is looked up afresh.
    if (m_pCurrentPage && pageId == m_nCurrentPageID)
        return;
    if (m_pCurrentPage && m_pCurrentPage->GetSafeHwnd())
        m_pCurrentPage->ShowWindow(SW_HIDE);
    // The id is stored even when no page has it. There is then no current page, and Apply and
    // Reset have nothing to act on.
    m_nCurrentPageID = pageId;
    m_pCurrentPage = nullptr;
    // With duplicate ids the first page added is found and the later one cannot be reached.
    const auto it = std::find(m_pageIds.begin(), m_pageIds.end(), pageId);
    if (it == m_pageIds.end())
        return;
    CLQPreferencePage* page = m_pages[static_cast<size_t>(it - m_pageIds.begin())];
    m_pCurrentPage = page;
    // A page without a window still becomes the current one, so Apply and Reset reach it though
    // nothing is drawn.
    if (!page->GetSafeHwnd())
        return;
    // The parent comes first, because the rectangle set next is in this dialog's client
    // coordinates.
    page->SetParent(m_hWnd);
    const CRect rect = GetPageRect();
    page->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
    page->ShowWindow(SW_SHOW);
}

void CLQPreferenceDialog::Notify(WPARAM what, LPARAM value)
{
    CWnd* target = m_bNotifySet ? m_pNotifyWnd.data() : m_pParent.data();
    // A notify window that is gone: its owner's parent hears it instead of every window.
    if (m_bNotifySet && (!target || !target->GetSafeHwnd()))
        target = m_pParent.data();
    // A dialog made without a parent belongs to the application's main window, which hears it then.
    if (!target && !m_pParent)
        target = AfxGetMainWnd();
    // Sent, not posted: the receiver has finished with the message before the dialog goes on.
    if (target && target->GetSafeHwnd())
        target->SendMessage(LQMSG_PREFERENCE_NOTIFY, what, value);
}

void CLQPreferenceDialog::Close(int result)
{
    // A modeless dialog is only hidden, so its window and pages live on and can be shown again.
    if (IsModal())
        EndDialog(result);
    else
        ShowWindow(SW_HIDE);
}

void CLQPreferenceDialog::OnOK()
{
    // Works on a copy of the ids and looks each one up again, because applying a page or notifying
    // its listener runs outside code that may change the lists. An id that has gone is skipped.
    for (UINT id : std::vector<UINT>(m_pageIds)) {
        const auto it = std::find(m_pageIds.begin(), m_pageIds.end(), id);
        if (it == m_pageIds.end())
            continue;
        CLQPreferencePage* page = m_pages[static_cast<size_t>(it - m_pageIds.begin())];
        if (page->IsModified()) {
            page->OnPreferenceApply();
            Notify(LQPREFERENCE_APPLIED, static_cast<LPARAM>(id));
        }
    }
    Close(IDOK);
    // Goes out after Close and carries the dialog's own id, where the applied messages carry a
    // page's id.
    Notify(LQPREFERENCE_OK, static_cast<LPARAM>(m_nDialogID));
}

void CLQPreferenceDialog::OnCancel()
{
    // Walks a copy too, so a page's Cancel may change the list without upsetting the loop.
    for (CLQPreferencePage* page : std::vector<CLQPreferencePage*>(m_pages))
        if (page->IsModified())
            page->Cancel();
    Close(IDCANCEL);
    Notify(LQPREFERENCE_CANCEL, static_cast<LPARAM>(m_nDialogID));
}

LRESULT CLQPreferenceDialog::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    CLQResizeDialog::OnKickIdle(wParam, lParam);
    // The page is a window of its own and gets its idle updates only by being passed them here.
    if (m_pCurrentPage && m_pCurrentPage->GetSafeHwnd())
        m_pCurrentPage->OnKickIdle(wParam, lParam);
    return 0;
}

void CLQPreferenceDialog::OnDestroy()
{
    // Each page's window is destroyed before its object. Clearing the lists afterwards leaves the
    // destructor nothing to delete, and the base class comes last.
    for (CLQPreferencePage* page : m_pages) {
        if (page->GetSafeHwnd())
            page->DestroyWindow();
        delete page;
    }
    m_pages.clear();
    m_pageIds.clear();
    m_flags.clear();
    m_pCurrentPage = nullptr;
    CLQResizeDialog::OnDestroy();
}

BOOL CLQPreferenceDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == LQUI_TASKPANEL_NOTIFY &&
        (wParam == LQUI_TPN_CLICK || wParam == LQUX_TASKPANEL_GROUPCLICK)) {
        const auto* item = reinterpret_cast<const LQUiTaskPanelItem*>(lParam);
        // A click on an entry inside a group counts as a click on the group, whose id is the
        // page's id. A null item changes no page, but the message still counts as handled.
        const LQUiTaskPanelItem* group = item && !item->IsGroup() ? item->GetItemGroup() : item;
        if (group)
            ShowPage(group->GetID());
        if (result)
            *result = 0;
        return TRUE;
    }
    return CLQResizeDialog::OnWndMsg(message, wParam, lParam, result);
}
