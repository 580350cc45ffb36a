#pragma once
// The rich-edit control as templates use it: an edit of plain text, multi-line whatever the style,
// with the edit's operations and its window class "RichEdit20A".

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CEdit.h>

class MFCWNDLAYER_EXPORT CRichEditCtrl : public CEdit
{
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    CRichEditCtrl() = default;
    using CEdit::Create;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    // The length of the text in bytes.
    long GetTextLength() const { return GetWindowText().GetLength(); }
};
