#pragma once
// The font combo's drop-down list: a pop-up list box owned by the combo's window, each font name drawn
// in its own font (10 points), the selected one on the kit's highlight.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiControlFontComboBoxList.h>

class LQUIEX_EXPORT CLQControlFontComboBoxList : public LQUiControlFontComboBoxList
{
    DECLARE_DYNCREATE(CLQControlFontComboBoxList)

public:
    LQUiControlFontComboBoxList* Clone() const override;
    // An owner-drawn, sorted list (styles 0x42A00053) made a pop-up of the parent.
    BOOL CreateListBox(CWnd* parent) override;
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
};
