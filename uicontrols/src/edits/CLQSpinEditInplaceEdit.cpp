/*
 * Filters the keys typed into the spin edit and tells its parent when typing starts and ends.
 */
#include <lquiex/CLQSpinEditInplaceEdit.h>

LRESULT CLQSpinEditInplaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    return CEdit::WindowProc(message, wParam, lParam);
}

void CLQSpinEditInplaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    if (nChar == VK_RETURN) {
        ::SendMessageA(parent, LQUXM_INPLACEEDIT_ENDUPDATE, 0, 0);
        return;
    }
    // Backspace edits the text but does not bring up the parent's buttons by itself.
    if (nChar == VK_BACK) {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    const CString text = GetWindowText();
    int caret = 0, end = 0;
    GetSel(caret, end);
    // A minus goes in only at the front and only once, so "-5" with the caret at 0 refuses
    // another. Other control characters are dropped as well.
    const bool typed = (nChar >= '0' && nChar <= '9') ||
                       (nChar == '-' && caret == 0 && (text.IsEmpty() || text[0] != '-')) ||
                       (nChar == '.' && text.Find('.') < 0);
    if (!typed)
        return;
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    ::SendMessageA(parent, LQUXM_INPLACEEDIT_STARTUPDATE, 0, 0);
}

void CLQSpinEditInplaceEdit::OnSetFocus(CWnd* oldWnd)
{
    CEdit::OnSetFocus(oldWnd);
    SetSel(0, -1);
}
