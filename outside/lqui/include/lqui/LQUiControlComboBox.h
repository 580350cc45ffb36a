#pragma once
// A command-bar combo box: a list of texts, each with a value of its owner's, the selected entry and the
// text of its edit field.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiControl.h>

#include <vector>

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

    void Copy(const LQUiControl* source, BOOL recursive) override;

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
};
