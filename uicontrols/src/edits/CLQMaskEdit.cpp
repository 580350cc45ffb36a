/*
 * Keeps a text in which typing changes only the places that m_literal marks with '_'. SetEditMask
 * fills the window with the literals and the prompt character, OnChar overwrites one place per
 * key, and GetInputData gathers what was entered. m_mask and m_literal are read with the same
 * index, so the two strings have to line up place by place. m_prompt stands for an empty place
 * throughout.
 */
#include <lquiex/CLQMaskEdit.h>

#include <cctype>
#include <string>

IMPLEMENT_DYNAMIC(CLQMaskEdit, CEdit)

void CLQMaskEdit::SetEditMask(LPCSTR mask, LPCSTR literal, LPCSTR defaultText)
{
    m_mask = mask ? mask : "";
    m_literal = literal ? literal : "";
    // A given default text is shown as it stands, without being checked against the mask.
    std::string shown = defaultText ? defaultText : "";
    if (!defaultText)
        for (int i = 0; i < m_literal.GetLength(); ++i)
            shown += m_literal[i] == '_' ? m_prompt : m_literal[i];
    SetWindowText(shown.c_str());
}

void CLQMaskEdit::SetPromptChar(char prompt)
{
    const char previous = m_prompt;
    m_prompt = prompt;
    // The shown text is converted too: GetInputData knows only the current prompt, so places left
    // with the old one would count as input.
    std::string text = GetWindowText().GetString();
    for (int i = 0; i < static_cast<int>(text.size()) && i < m_literal.GetLength(); ++i)
        if (m_literal[i] == '_' && text[i] == previous)
            text[i] = prompt;
    SetWindowText(text.c_str());
}

bool CLQMaskEdit::IsAllowed(int place, char c) const
{
    if (place < 0 || place >= m_literal.GetLength() || m_literal[place] != '_')
        return false;
    // A place beyond the end of m_mask has no rule and gets the default case, any printable
    // character.
    const char rule = place < m_mask.GetLength() ? m_mask[place] : '\0';
    const auto u = static_cast<unsigned char>(c);
    switch (rule) {
    case '0':
        return std::isdigit(u) != 0;
    case '9':
        return std::isdigit(u) != 0 || c == ' ';
    case 'A':
        return std::isalnum(u) != 0;
    default:
        return std::isprint(u) != 0;
    }
}

CString CLQMaskEdit::GetInputData() const
{
    const CString text = GetWindowText();
    // Empty places close up: literal "__-__" with prompt '_' and text "1_-23" gives "123". Spaces
    // are trimmed only at the two ends.
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i)
        if (i < m_literal.GetLength() && m_literal[i] == '_' && text[i] != m_prompt)
            out += text[i];
    const auto first = out.find_first_not_of(' ');
    const auto last = out.find_last_not_of(' ');
    return first == std::string::npos ? CString() : CString(out.substr(first, last - first + 1).c_str());
}

void CLQMaskEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (IsReadOnly() || m_literal.IsEmpty())
        return;
    std::string text = GetWindowText().GetString();
    text.resize(static_cast<std::size_t>(m_literal.GetLength()), m_prompt);
    int start = 0, end = 0;
    GetSel(start, end);
    if (nChar == '\b') {
        int place = start - 1;
        while (place >= 0 && m_literal[place] != '_')
            --place;
        if (place < 0)
            return;
        text[static_cast<std::size_t>(place)] = m_prompt;
        SetWindowText(text.c_str());
        SetSel(place, place);
        return;
    }
    const char c = static_cast<char>(nChar);
    int place = start;
    // With literal "(__) __" and the caret at 3, the loop passes ')' and the space, writes at 5
    // and leaves the caret at 6.
    while (place < m_literal.GetLength() && m_literal[place] != '_')
        ++place;
    if (!IsAllowed(place, c))
        return;
    text[static_cast<std::size_t>(place)] = c;
    SetWindowText(text.c_str());
    SetSel(place + 1, place + 1);
}
