#pragma once
// The kit's tab control that hosts child windows (typically child dialogs): one view per tab, the
// selected one shown in the page area and kept to its size, the others hidden. The parent still hears
// TCN_SELCHANGING and TCN_SELCHANGE.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CTabCtrl.h>

#include <vector>

class LQUILAYER_EXPORT LQUiTabCtrl : public CTabCtrl
{
public:
    LQUiTabCtrl() = default;
    using CTabCtrl::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    // Puts an existing window on a new tab (before `index`, or at the end); the window becomes the
    // control's child. The first view added is shown. The tab's index, or -1 (no window, or no control).
    int AddControl(LPCSTR caption, CWnd* view, int index = -1);
    // Shows the view of the tab and selects the tab; FALSE outside the tabs.
    BOOL SetActiveView(int index);
    // The shown view; null without tabs.
    CWnd* GetActiveView() const;
    CWnd* GetView(int index) const;
    // Removes the tab; the window stays (hidden) and belongs to the caller.
    BOOL DeleteView(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ShowCurrent();

    std::vector<CWnd*> m_views;
};
