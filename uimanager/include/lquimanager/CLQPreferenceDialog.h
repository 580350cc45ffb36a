#pragma once
// The host of preference pages: a navigator with one group per page on the left, the selected page on
// the right, and Reset, OK, Cancel and Apply. Each step is told to the notify window (else the parent)
// with LQMSG_PREFERENCE_NOTIFY: Apply (1, page id); OK applies every modified page in the order added,
// each (1, page id), then (2, dialog id); Cancel cancels the modified pages, then (3, dialog id).
// A notify window that no longer exists hears nothing; the parent hears it in its place. A dialog
// without either tells the application's main window, as the dialog made without a parent belongs to it.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQPreferencePage.h>
#include <lquiex/CLQPreferencePanel.h>
#include <lquiex/CLQResizeDialog.h>

#include <QIcon>
#include <QPointer>

#include <vector>

constexpr UINT IDD_LQPREFERENCE = 5000;
constexpr UINT IDI_LQPREFERENCE = 5001;
constexpr UINT IDC_LQPREFERENCE_PANEL = 5002;
constexpr UINT IDC_LQPREFERENCE_APPLY = 5003;
constexpr UINT IDC_LQPREFERENCE_RESET = 5004;

class LQUIMANAGER_EXPORT CLQPreferenceDialog : public CLQResizeDialog
{
public:
    explicit CLQPreferenceDialog(CWnd* parent = nullptr, const CString& title = CString());
    ~CLQPreferenceDialog() override;

    // The page must be created as a child (CLQPreferencePage::Create) after SetPage(1); the dialog owns
    // it from now on. The id is also the string id of its navigator group ("caption\ndescription").
    void AddPage(UINT pageId, CLQPreferencePage* page, int flag = -1);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CLQPreferencePage* GetPage(int index) const;

    void SetNotifyWnd(CWnd* window);
    CWnd* GetNotifyWnd() const { return m_pNotifyWnd; }
    void SetDialogID(UINT id) { m_nDialogID = id; }
    UINT GetDialogID() const { return m_nDialogID; }
    // CInvalidArgException for an index outside the pages added so far.
    void SetInitialPage(int index);
    // A null icon shows the library's icon 5001.
    void SetIcon(const QIcon& icon) { m_icon = icon; }

    // Modeless creation from template 5000.
    BOOL Create(CWnd* parent);
    using CLQResizeDialog::Create;

    CLQPreferencePage* GetCurrentPage() const { return m_pCurrentPage; }
    UINT GetCurrentPageID() const { return m_nCurrentPageID; }
    CLQPreferencePanel& GetPanel() { return m_wndPanel; }
    // The navigator's and the page's rectangles in the client area (below them, 47 pixels of buttons).
    CRect GetPanelRect() const;
    CRect GetPageRect() const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    INT_PTR DoModal() override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    // Shows the first page with that id; nothing for an id not in the list or the current one.
    void ShowPage(UINT pageId);
    void Notify(WPARAM what, LPARAM value);

private:
    void Close(int result);

    QPointer<CWnd> m_pNotifyWnd;
    bool m_bNotifySet = false;
    QPointer<CWnd> m_pParent;
    UINT m_nDialogID = 0;
    std::vector<UINT> m_pageIds;
    std::vector<CLQPreferencePage*> m_pages;
    std::vector<int> m_flags;
    CLQPreferencePanel m_wndPanel;
    CLQPreferencePage* m_pCurrentPage = nullptr;
    UINT m_nCurrentPageID = 0;
    int m_nInitialPage = 0;
    CString m_strTitle;
    QIcon m_icon;
};
