#include <lquiex/CLQFontSizeCombo.h>

#include <lqbase/CLQString.h>

#include <cstdlib>

IMPLEMENT_DYNAMIC(CLQFontSizeCombo, CComboBox)

CLQFontSizeCombo::CLQFontSizeCombo() = default;
CLQFontSizeCombo::~CLQFontSizeCombo() = default;

void CLQFontSizeCombo::PreSubclassWindow()
{
    ResetContent();
    for (const int size : FONT_SIZES)
        AddString(CLQString::IntToString(size));
    CComboBox::PreSubclassWindow();
}

BOOL CLQFontSizeCombo::GetSelFontSize(CHARFORMAT& format)
{
    const int index = GetCurSel();
    if (index < 0)
        return FALSE;
    CString text;
    GetLBText(index, text);
    const int points = std::atoi(text.GetString());
    format.cbSize = sizeof(CHARFORMAT);
    format.dwMask = CFM_SIZE;
    format.yHeight = points < 0 ? 0 : points * 20;
    return TRUE;
}

BOOL CLQFontSizeCombo::SetSelFontSize(CHARFORMAT& format)
{
    if (!(format.dwMask & CFM_SIZE))
        return FALSE;
    const LONG points = ((format.yHeight + 5) / 10) / 2;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        CString text;
        GetLBText(i, text);
        if (std::atoi(text.GetString()) == points) {
            SetCurSel(i);
            return TRUE;
        }
    }
    return FALSE;
}
