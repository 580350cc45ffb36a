#pragma once
// A command-bar combo box: a list of texts, each with a value of its owner's, the selected entry and the
// text of its edit field.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiControl.h>

#include <vector>

// Combo styles: the box alone, or its caption shown before it.
constexpr int LQUI_COMBO_NORMAL = 0;
constexpr int LQUI_COMBO_LABEL = 1;

class LQUILAYER_EXPORT LQUiControlComboBox : public LQUiControl
{
    DECLARE_DYNCREATE(LQUiControlComboBox)

public:
    LQUiControlComboBox();
    ~LQUiControlComboBox() override = default;

    // The index of the new entry.
    int AddString(const CString& text);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Empty outside 0 .. count - 1.
    CString GetLBText(int index) const;
    // -1 when no entry has that text (case-sensitive).
    int FindStringExact(const CString& text) const;
    // -1 (or any index outside the list) selects nothing; the edit text follows the selection.
    void SetCurSel(int index);
    int GetCurSel() const { return m_nCurSel; }
    // 0 outside the list.
    DWORD_PTR GetItemData(int index) const;
    void SetItemData(int index, DWORD_PTR data);
    CString GetEditText() const { return m_strEdit; }
    void SetEditText(const CString& text) { m_strEdit = text; }
    // TRUE: a list without an edit field; FALSE (the default): editable.
    void SetDropDownListStyle(BOOL list = TRUE) { m_bDropDownList = list; }
    BOOL GetDropDownListStyle() const { return m_bDropDownList; }
    // LQUI_COMBO_ value.
    void SetComboStyle(int style) { m_nComboStyle = style; }
    int GetComboStyle() const { return m_nComboStyle; }
    // The width of the dropped list; 0 for the combo's own width.
    void SetDropDownWidth(int width) { m_nDropDownWidth = width; }
    int GetDropDownWidth() const { return m_nDropDownWidth > 0 ? m_nDropDownWidth : m_nWidth; }

    void Copy(const LQUiControl* source, BOOL recursive) override;
    // The box's width, plus the caption before it for LQUI_COMBO_LABEL.
    CSize GetSize(HDC dc) override;
    // The caption (LQUI_COMBO_LABEL), then the box with the edit text and its drop arrow.
    void Draw(HDC dc) override;
    // The box part of the control (the caption of LQUI_COMBO_LABEL comes before it).
    CRect GetBoxRect() const;

private:
    struct Item
    {
        CString text;
        DWORD_PTR data = 0;
    };
    bool Valid(int index) const { return index >= 0 && index < GetCount(); }

    std::vector<Item> m_items;
    int m_nCurSel = -1;
    CString m_strEdit;
    BOOL m_bDropDownList = FALSE;
    int m_nComboStyle = LQUI_COMBO_NORMAL;
    int m_nDropDownWidth = 0;
};

// The font sizes in points, as a list; the size is read and set in twips (a twentieth of a point).
class LQUILAYER_EXPORT LQUiControlSizeComboBox : public LQUiControlComboBox
{
    DECLARE_DYNCREATE(LQUiControlSizeComboBox)

public:
    LQUiControlSizeComboBox();
    // -1 (or any size not above 0) shows no size; a size the list lacks shows as text only.
    void SetTwipSize(LONG twips);
    // -1 while no size is shown or the text is no size.
    LONG GetTwipSize() const;
};
