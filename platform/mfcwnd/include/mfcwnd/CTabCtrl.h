#pragma once
// The tab control on a QTabBar over a framed page area. A click on another tab asks the parent first
// (WM_NOTIFY, TCN_SELCHANGING: nonzero keeps the current tab) and then tells it (TCN_SELCHANGE). The
// TCM_ messages carry the calls.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

class QTabBar;

constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;

constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_GETITEMA = TCM_FIRST + 5;
constexpr UINT TCM_SETITEMA = TCM_FIRST + 6;
constexpr UINT TCM_INSERTITEMA = TCM_FIRST + 7;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;

constexpr UINT TCN_FIRST = 0u - 550u;
constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;

struct TCITEMA
{
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
using TCITEM = TCITEMA;

class MFCWNDLAYER_EXPORT CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)

public:
    CTabCtrl() = default;
    using CWnd::Create;

    // style: WS_ and TCS_ bits; WS_CHILD is implied.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The new tab's index, or -1.
    LONG InsertItem(int item, LPCSTR text);
    LONG InsertItem(int item, TCITEM* tab);
    BOOL GetItem(int item, TCITEM* tab) const;
    BOOL SetItem(int item, TCITEM* tab);
    int GetItemCount() const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    // -1 without tabs.
    int GetCurSel() const;
    // The previous selection, or -1.
    int SetCurSel(int item);
    BOOL GetItemRect(int item, LPRECT rect) const;
    // larger FALSE: the page area of a window rectangle; TRUE: the window rectangle of a page area.
    void AdjustRect(BOOL larger, LPRECT rect);

    QTabBar* GetTabBar() const { return m_tabs; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    LRESULT Notify(UINT code);
    LRESULT Carry(UINT message, WPARAM wParam, LPARAM lParam);

    QTabBar* m_tabs = nullptr;
    int m_current = -1;
};
