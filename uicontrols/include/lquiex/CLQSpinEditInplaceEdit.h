#pragma once
// The edit a CLQSpinEdit types in: digits, Backspace, one leading minus and one point; Enter ends the
// typing. It tells its parent when typing starts (a typed digit, sign or point) and ends (Enter).

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CEdit.h>

// Both from the in-place edit to its spin edit, wParam and lParam 0.
constexpr UINT LQUXM_INPLACEEDIT_STARTUPDATE = 0x525C;
constexpr UINT LQUXM_INPLACEEDIT_ENDUPDATE = 0x525D;

class LQUIEX_EXPORT CLQSpinEditInplaceEdit : public CEdit
{
public:
    CLQSpinEditInplaceEdit() = default;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* oldWnd) override;
};
