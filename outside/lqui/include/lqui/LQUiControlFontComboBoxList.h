#pragma once
// The drop-down list of a font combo: a list box of installed font names, sorted.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CListBox.h>

class LQUILAYER_EXPORT LQUiControlFontComboBoxList : public CListBox
{
    DECLARE_DYNCREATE(LQUiControlFontComboBoxList)

public:
    LQUiControlFontComboBoxList();
    ~LQUiControlFontComboBoxList() override;

    // A new list of the same class (no window).
    virtual LQUiControlFontComboBoxList* Clone() const;
    // The list's window, a child of the parent; FALSE when it cannot be made.
    virtual BOOL CreateListBox(CWnd* parent);
    // Fills the list with the installed font families (charSet is kept for callers); the count added.
    int EnumFontFamiliesEx(BYTE charSet = 1);
    // The item's text in the font it names is drawn by derived lists; this one draws plain text.
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    // The window that owns the list while it is a pop-up; null for none.
    CWnd* GetOwnerWnd() const { return m_pOwner; }

protected:
    // Turns the list from a child of its parent into a pop-up owned by the window.
    void MakePopup(CWnd* owner);

private:
    CWnd* m_pOwner = nullptr;
};
