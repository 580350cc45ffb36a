#pragma once
// The rich-edit control as templates use it: an edit of plain text, multi-line whatever the style,
// with the edit's operations and its window class "RichEdit20A". The text carries no formats of its
// own, so the default character format is the whole text's font and colour.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CEdit.h>

#include <win32/RichEditFormat.h>

class MFCWNDLAYER_EXPORT CRichEditCtrl : public CEdit
{
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    CRichEditCtrl() = default;
    using CEdit::Create;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    // The length of the text in bytes.
    long GetTextLength() const { return GetWindowText().GetLength(); }
    // Takes the members the mask names: face, size (twips), bold, italic, underline, strike-out and the
    // text colour (ignored with CFE_AUTOCOLOR). FALSE before the window exists.
    BOOL SetDefaultCharFormat(const CHARFORMAT2A& format);
    // The members set so far (an earlier format's members stay where a later mask leaves them out);
    // returns the mask of those members.
    DWORD GetDefaultCharFormat(CHARFORMAT2A& format) const;

private:
    CHARFORMAT2A m_default{};
};
