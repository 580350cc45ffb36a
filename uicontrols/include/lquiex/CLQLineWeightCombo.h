#pragma once
// The line-weight sibling of CLQLineTypeCombo: item i draws a solid line i + 1 pixels wide.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQLineTypeCombo.h>

class LQUIEX_EXPORT CLQLineWeightCombo : public CComboBox
{
    DECLARE_DYNAMIC(CLQLineWeightCombo)

public:
    CLQLineWeightCombo();
    ~CLQLineWeightCombo() override;

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

protected:
    void PreSubclassWindow() override;
};
