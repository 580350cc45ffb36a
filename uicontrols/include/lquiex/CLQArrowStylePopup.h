#pragma once
// The drawing bar's arrow style (a start or end cap) popup: it holds the value the main program wrote into it
// when one of its buttons was chosen.

#include <lquiex/lquiex_export.h>

#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqui/LQUiControl.h>

class LQUIEX_EXPORT CLQArrowStylePopup : public LQUiControl
{
    DECLARE_DYNCREATE(CLQArrowStylePopup)

public:
    CLQArrowStylePopup();

    void SetArrowStyle(LQArrowStyle value);
    LQArrowStyle GetArrowStyle() const { return m_value; }
    void Copy(const LQUiControl* source, BOOL recursive) override;
    LQUiControl* Clone(BOOL recursive) const override;

private:
    LQArrowStyle m_value = LQAS_START_FLAT;
};
