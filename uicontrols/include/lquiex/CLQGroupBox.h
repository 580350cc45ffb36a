#pragma once
// A group box whose title is a check box (CLQGroupCheckBox) or a radio button (CLQGroupRadioBox). The
// title's state enables or disables every sibling control overlapping the box (a box nested inside
// keeps its own switch); radio-titled boxes of one group id exclude each other. The box answers
// BM_GETCHECK and BM_SETCHECK for its title and tells its parent of a click with WM_COMMAND.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQResizeGroupBox.h>

#include <mfc/CBrush.h>
#include <mfcwnd/DialogMessages.h>

class LQUIEX_EXPORT CLQGroupBox : public CLQResizeGroupBox
{
    DECLARE_DYNAMIC(CLQGroupBox)

public:
    static constexpr UINT ID_TITLE = 256;

    CLQGroupBox() = default;
    using CButton::Create;
    // A group box with the switchable title.
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    // The title's check state; -1 without a title.
    int GetCheck() const;
    // Sets the title's state and applies it to the contents.
    void SetCheck(int check);
    void SetBKColor(COLORREF colour) override;
    CButton& GetTitleButton() { return m_title; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The title's kind (BS_AUTOCHECKBOX or BS_RADIOBUTTON) and its box size.
    virtual DWORD TitleStyle() const = 0;
    virtual int TitleSize() const = 0;
    // Blanks in place of the caption, wide enough for the title; the caption width + 5.
    int MoveTitle(int n);
    // Enables or disables the contents by the title's state.
    void CheckControls();
    // The title state set again and applied (what a box nested in a switched one does).
    void Reapply();
    virtual void OnTitleClicked() = 0;
    void NotifyParent();

    void changeEvent(QEvent* e) override;

private:
    CButton m_title;
    CBrush m_brush;
};
