#pragma once
// A tool bar whose tips can end in the command's shortcut: "Open (Ctrl+O)".

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiToolBar.h>

class LQUIEX_EXPORT CLQToolBarEx : public LQUiToolBar
{
    DECLARE_DYNAMIC(CLQToolBarEx)

public:
    CLQToolBarEx();
    ~CLQToolBarEx() override;

    void SetAccelTips(BOOL enable) { m_bAccelTips = enable; }
    BOOL IsAccelTips() const { return m_bAccelTips; }

    INT_PTR OnToolHitTest(CPoint point, LQUITOOLINFO* info) const override;

private:
    BOOL m_bAccelTips = FALSE;
};
