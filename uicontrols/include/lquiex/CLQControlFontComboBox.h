#pragma once
// The drawing bar's font-name combo: the kit's font combo with the library's list, filled with the
// installed fonts.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiControlFontComboBox.h>

class CWnd;

class LQUIEX_EXPORT CLQControlFontComboBox : public LQUiControlFontComboBox
{
    DECLARE_DYNCREATE(CLQControlFontComboBox)

public:
    // The list's window is owned by the application's main window.
    CLQControlFontComboBox();
    // The list's window is owned by the parent.
    explicit CLQControlFontComboBox(CWnd* parent);
    LQUiControl* Clone(BOOL recursive) const override;

private:
    void Init(CWnd* parent);
};
