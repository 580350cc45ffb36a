#pragma once
// A command-bar combo box of font names; its drop-down list is a LQUiControlFontComboBoxList the combo
// owns, which a derived combo may replace.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiControl.h>

#include <mfcwnd/DialogMessages.h>

#include <gdi/CharFormat.h>
#include <lqui/LQUiControlFontComboBoxList.h>

#include <memory>

// The notification of the font and size combos (WM_NOTIFY): a chosen format to set (code 0x1000), or a
// request for the current one to show (0x1001), which the receiver writes into the record.
constexpr UINT LQUI_FCN_SETFORMAT = 0x1000;
constexpr UINT LQUI_FCN_GETFORMAT = 0x1001;
struct LQUINMCHARFORMAT
{
    NMHDR hdr{nullptr, 0, LQUI_FCN_SETFORMAT};
    CHARFORMATA cf{};
};

class LQUILAYER_EXPORT LQUiControlFontComboBox : public LQUiControl
{
    DECLARE_DYNCREATE(LQUiControlFontComboBox)

public:
    // charSet: the character set the list is filled for.
    explicit LQUiControlFontComboBox(BYTE charSet = 1);
    ~LQUiControlFontComboBox() override;

    // The list the combo drops down; null once released.
    LQUiControlFontComboBoxList* GetCommandBarList() const { return m_list.get(); }
    // Gives the combo another list; the old one is destroyed.
    void SetCommandBarList(std::unique_ptr<LQUiControlFontComboBoxList> list) { m_list = std::move(list); }
    BYTE GetCharSet() const { return m_charSet; }

    // The chosen font's name, shown in the combo.
    CString GetEditText() const { return m_strEdit; }
    void SetEditText(const CString& text) { m_strEdit = text; }

    CSize GetSize(HDC dc) override;
    void Draw(HDC dc) override;
    void Copy(const LQUiControl* source, BOOL recursive) override;

private:
    std::unique_ptr<LQUiControlFontComboBoxList> m_list;
    BYTE m_charSet;
    CString m_strEdit;
};
