#pragma once
// A combo box of the usual point sizes that reads and writes the size of a rich-text character format.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CComboBox.h>

#include <gdi/CharFormat.h>

class LQUIEX_EXPORT CLQFontSizeCombo : public CComboBox
{
    DECLARE_DYNAMIC(CLQFontSizeCombo)

public:
    // The sizes in points, in list order.
    static constexpr int FONT_SIZES[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

    CLQFontSizeCombo();
    ~CLQFontSizeCombo() override;

    // FALSE when nothing is selected; else cbSize 60, dwMask CFM_SIZE and yHeight the size in twips.
    virtual BOOL GetSelFontSize(CHARFORMAT& format);
    // Selects the listed size nearest below half a point over yHeight; FALSE without CFM_SIZE or when
    // that size is not listed (the selection then stays).
    virtual BOOL SetSelFontSize(CHARFORMAT& format);

protected:
    void PreSubclassWindow() override;
};
