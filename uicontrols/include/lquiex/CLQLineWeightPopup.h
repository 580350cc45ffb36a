#pragma once
// The drawing bar's line weight popup: it holds the value the main program wrote into it when one of its
// buttons was chosen.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiControl.h>

class LQUIEX_EXPORT CLQLineWeightPopup : public LQUiControl
{
    DECLARE_DYNCREATE(CLQLineWeightPopup)

public:
    CLQLineWeightPopup();

    void SetLineWeight(float value);
    float GetLineWeight() const { return m_value; }
    void Copy(const LQUiControl* source, BOOL recursive) override;
    LQUiControl* Clone(BOOL recursive) const override;

private:
    float m_value = 1.0f;
};
