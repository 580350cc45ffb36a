/*
 * Edits a number as text with a limited count of decimals. m_number is the committed value and
 * m_text its formatted form. Keys pass through ValidateChar before the base edit sees them, and
 * losing the focus parses the window text back into m_number and rewrites it in the standard
 * format. SetData changes only the members; the window follows on the next focus or Update.
 */
#include <lquiex/CLQNumEdit.h>

#include <lqbase/CLQString.h>

#include <mfcwnd/MessageBeep.h>

void CLQNumEdit::SetData(double number, int decimals, int negative)
{
    m_number = number;
    m_decimals = decimals;
    m_negative = negative;
    m_text = NumberToText(m_number);
}

void CLQNumEdit::Init(double number, int decimals, int negative)
{
    // The data comes first, because OnSetFocus writes m_text into the window.
    SetData(number, decimals, negative);
    SetFocus();
}

void CLQNumEdit::SetNumber(double number)
{
    m_number = number;
    Update();
}

void CLQNumEdit::SetPrecision(int decimals)
{
    m_decimals = decimals;
    Update();
}

void CLQNumEdit::SetNegValues(int negative)
{
    m_negative = negative;
    Update();
}

CString CLQNumEdit::NumberToText(double number) const { return CLQString::DataToString(number, m_decimals); }

double CLQNumEdit::TextToNumber(const CString& text) const { return CLQString::StringToDouble(text); }

void CLQNumEdit::GetEditCtrlText()
{
    // A text that is not wholly one number ("12abc", a lone sign) keeps the committed number.
    double number = 0;
    if (CLQString::IsOneNumber(GetWindowText(), &number))
        m_number = number;
    m_text = NumberToText(m_number);
    SetEditCtrlText(m_text);
}

void CLQNumEdit::SetEditCtrlText(const CString& text) { SetWindowText(text); }

void CLQNumEdit::Update()
{
    m_text = NumberToText(m_number);
    SetEditCtrlText(m_text);
}

BOOL CLQNumEdit::ValidateChar(UINT nChar)
{
    const bool digit = nChar >= '0' && nChar <= '9';
    if (!(nChar < 0x20 || digit || (nChar == '.' && m_decimals > 0) ||
          (nChar == '-' && m_negative == m_decimals)))
        return FALSE;

    const CString text = GetWindowText();
    // Backspace skips the position tests below, so it still works when the decimals are full.
    if (text.IsEmpty() || nChar == VK_BACK)
        return TRUE;
    int caret = 0, end = 0;
    GetSel(caret, end);
    const int point = text.Find('.');
    if (nChar == '.' && (point >= 0 || caret == 0))
        return FALSE;
    if (nChar == '-' && (text.Find('-') >= 0 || caret != 0))
        return FALSE;
    if (point >= 0) {
        const int after = text.GetLength() - point - 1;
        // With two decimals and the text "1.23" the point is at 1. A caret at 4 gives 4 - 1 = 3 >
        // 2 and is refused here; a caret at 2 or 3 is refused by the next test, as two digits
        // already follow the point. Left of the point digits still go in.
        if (caret - point > m_decimals)
            return FALSE;
        if (caret > point && caret < text.GetLength() && after >= m_decimals)
            return FALSE;
    }
    return TRUE;
}

void CLQNumEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!ValidateChar(nChar)) {
        MessageBeep(0);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

// The base handler is deliberately not called, so a right press does nothing here.
void CLQNumEdit::OnRButtonDown(UINT, CPoint) {}

void CLQNumEdit::OnSetFocus(CWnd* oldWnd)
{
    CEdit::OnSetFocus(oldWnd);
    SetEditCtrlText(m_text);
}

void CLQNumEdit::OnKillFocus(CWnd* newWnd)
{
    CEdit::OnKillFocus(newWnd);
    GetEditCtrlText();
}
