/*
 * Edits a float that has to stay within a range. Each key goes to the base edit first and the
 * resulting text is judged by IsValid afterwards; a bad text is replaced by the value noted before
 * the key. m_lastValid is the fallback that GetValue returns while the text is a lone sign,
 * malformed or out of range. SetValue and ChangeAmount write the window through FormatValue.
 */
#include <lquiex/CLQNumericEdit.h>

#include <lqbase/CLQString.h>

#include <algorithm>
#include <cfloat>

IMPLEMENT_DYNAMIC(CLQNumericEdit, CEdit)

CLQNumericEdit::CLQNumericEdit() : m_minimum(-FLT_MAX), m_maximum(FLT_MAX) {}

void CLQNumericEdit::ChangeAmount(int n)
{
    // The result is clamped before SetValue, which would refuse it: with maximum 10, value 9.5 and
    // delta 1, one step up gives 10 rather than no change.
    float value = GetValue() + static_cast<float>(n) * m_delta;
    value = std::min(value, m_maximum);
    value = std::max(value, m_minimum);
    SetValue(value);
}

void CLQNumericEdit::SetMaxDecimalPoint(int decimals) { m_maxDecimals = std::max(0, decimals); }
int CLQNumericEdit::GetMaxDecimalPoint() const { return m_maxDecimals; }

int CLQNumericEdit::SetValue(float value)
{
    if (value > m_maximum || value < m_minimum)
        return 0;
    m_lastValid = value;
    SetWindowText(FormatValue(value));
    return 1;
}

float CLQNumericEdit::GetValue() const
{
    double value = 0;
    if (IsValid() == LQNV_OK && CLQString::IsOneNumber(GetWindowText(), &value))
        return static_cast<float>(value);
    return m_lastValid;
}

void CLQNumericEdit::SetDelta(float delta) { m_delta = delta; }
float CLQNumericEdit::GetDelta() { return m_delta; }

void CLQNumericEdit::SetRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // std::clamp is undefined when the lower bound exceeds the upper one, hence the test. The
    // window text is not rewritten here.
    if (minimum <= maximum)
        m_lastValid = std::clamp(m_lastValid, minimum, maximum);
}

void CLQNumericEdit::GetRange(float& minimum, float& maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

void CLQNumericEdit::SetVerbose(int verbose) { m_verbose = verbose; }
int CLQNumericEdit::IsVerbose() const { return m_verbose; }

LQNumericValid CLQNumericEdit::IsValid(const CString& text) const
{
    if (text == "+" || text == "-")
        return LQNV_SIGN;
    double value = 0;
    if (!CLQString::IsOneNumber(text, &value))
        return LQNV_SYNTAX;
    // The text is read as a float, as the scan "%f" reads it.
    const float f = static_cast<float>(value);
    // The limits are compared as floats: with a minimum of 0.1f the text "0.1" read as a double
    // lies just below the limit and would be refused.
    if (value > FLT_MAX || value < -FLT_MAX || f > m_maximum || f < m_minimum)
        return LQNV_RANGE;
    return LQNV_OK;
}

LQNumericValid CLQNumericEdit::IsValid() const { return IsValid(GetWindowText()); }

CString& CLQNumericEdit::ConstructFormat(CString& format, float value)
{
    const CString text = CLQString::DataToString(value, m_maxDecimals);
    const int point = text.Find('.');
    const int digits = point < 0 ? 0 : text.GetLength() - point - 1;
    // m_decimals only grows here: once it is 2, a later value with one decimal leaves it at 2. The
    // format then becomes "%.2f".
    m_decimals = std::max(m_decimals, digits);
    format.Format("%%.%df", m_decimals);
    return format;
}

CString CLQNumericEdit::FormatValue(float value)
{
    CString format;
    // Called for its effect on m_decimals; the format string itself is not used.
    ConstructFormat(format, value);
    return CLQString::DataToString(value, m_decimals);
}

void CLQNumericEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == ' ')
        return;
    // Read before the base edit changes the text, so that a refused key can be undone.
    const float noted = GetValue();
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    const CString text = GetWindowText();
    switch (IsValid(text)) {
    case LQNV_OK: {
        CString format;
        // Widens m_decimals to the digits just typed; the text is left as the user typed it.
        ConstructFormat(format, GetValue());
        m_lastValid = GetValue();
        break;
    }
    case LQNV_SIGN:
        // A lone sign may be the start of a number, so it stays in the window and m_lastValid
        // keeps the earlier value.
        break;
    default:
        SetValue(noted);
        SetSel(0, -1);
        break;
    }
}
