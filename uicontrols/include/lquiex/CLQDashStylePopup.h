#pragma once
// The drawing bar's dash style popup: it holds the value the main program wrote into it when one of its
// buttons was chosen.

#include <lquiex/lquiex_export.h>

#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqui/LQUiControl.h>

class LQUIEX_EXPORT CLQDashStylePopup : public LQUiControl
{
    DECLARE_DYNCREATE(CLQDashStylePopup)

public:
    CLQDashStylePopup();

    void SetDashStyle(LQDashStyle value);
    LQDashStyle GetDashStyle() const { return m_value; }
    void Copy(const LQUiControl* source, BOOL recursive) override;
    LQUiControl* Clone(BOOL recursive) const override;

private:
    LQDashStyle m_value = static_cast<LQDashStyle>(0);
};
