/*
 * Adds a unit to the number edit: the window shows number and unit when idle and the bare number
 * while being edited.
 */
#include <lquiex/CLQUnitEdit.h>

void CLQUnitEdit::SetData(double number, int decimals, int negative, const CString& unit)
{
    // Unlike in the base class, here SetData is the one that takes the focus and Init the one that
    // does not.
    Init(number, decimals, negative, unit);
    SetFocus();
}

void CLQUnitEdit::Init(double number, int decimals, int negative, const CString& unit)
{
    CLQNumEdit::SetData(number, decimals, negative);
    m_unit = unit;
    Update();
}

void CLQUnitEdit::SetUnitSymbol(const CString& unit)
{
    m_unit = unit;
    Update();
}

CString CLQUnitEdit::NumberToUnit(double number) const { return NumberToText(number) + " " + m_unit; }

void CLQUnitEdit::Update()
{
    m_text = NumberToText(m_number);
    m_unitText = NumberToUnit(m_number);
    SetEditCtrlText(m_unitText);
}

void CLQUnitEdit::OnSetFocus(CWnd* oldWnd)
{
    CEdit::OnSetFocus(oldWnd);
    SetEditCtrlText(IsReadOnly() ? m_unitText : m_text);
}

void CLQUnitEdit::OnKillFocus(CWnd* newWnd)
{
    CEdit::OnKillFocus(newWnd);
    if (IsReadOnly())
        return;
    // Parses while the window still holds the bare number; Update then puts the unit back. A
    // read-only edit kept its unit text and needs neither.
    GetEditCtrlText();
    Update();
}
