#pragma once
// An edit of fixed length shaped by a mask: the literal marks with "_" the places the user types into,
// every other literal character stays; the mask says what a place takes ('0' a digit, '9' a digit or a
// blank, 'A' a letter or digit, anything else any character); an empty place shows the prompt character.
// Typing overwrites the place at the caret and moves on; Backspace empties the place before it.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CEdit.h>

class LQUIEX_EXPORT CLQMaskEdit : public CEdit
{
    DECLARE_DYNAMIC(CLQMaskEdit)

public:
    CLQMaskEdit() = default;

    // mask and literal have the same length; defaultText (or the literal with prompts) is shown.
    void SetEditMask(LPCSTR mask, LPCSTR literal, LPCSTR defaultText = nullptr);
    void SetPromptChar(char prompt);
    char GetPromptChar() const { return m_prompt; }
    // The typed characters of the places (prompts dropped), blanks trimmed.
    CString GetInputData() const;
    // Whether the character may stand at the place.
    bool IsAllowed(int place, char c) const;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    CString m_mask;
    CString m_literal;
    char m_prompt = '_';
};
