#pragma once
// The system's task panel: a click on a group caption (mouse, Enter or Space) is reported to the owner
// (else the parent) with 0x8A18, wParam 4 and the group in lParam, besides the kit's item notifications
// (wParam 1 click, 2 right click) under the same number. Tooltips show from the second hit test over the
// same item on, while the main window's status bar shows the item's caption.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQTaskPanelGroup.h>
#include <lquiex/LQUIExMessages.h>

#include <lqui/LQUiTaskPanel.h>

constexpr WPARAM LQUX_TASKPANEL_GROUPCLICK = 4;

class LQUIEX_EXPORT CLQTaskPanel : public LQUiTaskPanel
{
    DECLARE_DYNAMIC(CLQTaskPanel)

public:
    CLQTaskPanel() = default;

    virtual void OnGroupClick(CLQTaskPanelGroup* group);
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;

    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    UINT GetLastTipId() const { return m_nLastTipId; }

protected:
    // Shows the text in the main window's status bar; an empty text brings back its idle message. TRUE.
    BOOL SetStatusText(const CString& text) const;

private:
    mutable UINT m_nLastTipId = 0;
};
