#pragma once
// A list box whose items show their full text (up to 79 characters) as a tooltip.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiListBox.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

class LQUIEX_EXPORT CLQTooltipListBox : public LQUiListBox
{
public:
    static constexpr int MAX_TIP = 79;

    CLQTooltipListBox();
    ~CLQTooltipListBox() override;

    // The item whose rectangle holds the client point (outside FALSE), or -1 (outside TRUE).
    int ItemFromPoint2(CPoint point, BOOL& outside) const;
    // The tool under a client point: the item's index with its rectangle and tip text, or -1.
    virtual INT_PTR OnToolHitTest(CPoint point, CRect& rect, CString& text) const;

protected:
    void PreSubclassWindow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_tips = false;
};
