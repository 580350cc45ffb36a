#pragma once
// Owner-drawn combo boxes that show line samples: the five dash styles (the index is the LQDashStyle
// value) and the line weights 1 to 5 (the index is the weight less 1). Made with CBS_OWNERDRAWFIXED.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CComboBox.h>

class LQUIEX_EXPORT CLQLineTypeCombo : public CComboBox
{
    DECLARE_DYNAMIC(CLQLineTypeCombo)

public:
    CLQLineTypeCombo();
    ~CLQLineTypeCombo() override;

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

protected:
    // Five empty items, the first selected.
    void PreSubclassWindow() override;
};
