#pragma once
// A drop-down list of check boxes. The check state of an item is its item data (0 unchecked), so the
// item data serves nothing else. The control's text is the checked items' texts in list order, joined
// by the user locale's list separator and a blank. In the open list a click or the space bar toggles
// the item under it and tells the parent WM_COMMAND (id, CBN_SELCHANGE) with the combo's handle; the
// list stays open and closing it never selects an item.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CComboBox.h>

#include <mfc/CString.h>

class LQUIEX_EXPORT CLQCheckComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CLQCheckComboBox)

public:
    CLQCheckComboBox();
    ~CLQCheckComboBox() override;
    using CComboBox::Create;

    // Always a drop-down list, owner-drawn with variable heights, keeping its strings.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    // The item-data result: CB_ERR for an index outside the list.
    int SetCheck(int index, BOOL check);
    int GetCheck(int index) const;
    void SelectAll(BOOL check = TRUE);
    void ResetContent();
    // Makes this control the one the open list acts on (it happens when its list opens).
    void SetMe();
    // The control whose list was opened last; null when none or when it is gone.
    static CLQCheckComboBox* GetCurrent();

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnReflectedNotify(UINT code) override;
    void RecalcText();

private:
    // Procedure of the drop-down list windows of every check combo.
    static LRESULT CheckListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
    void Toggle(int index);
    int CheckBoxWidth() const;

    HWND m_listWnd = nullptr;
    CString m_text;
    BOOL m_textValid = FALSE;
    BOOL m_editHeightSet = FALSE;
};
