#include <lquiex/CLQControlStatic.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObjects.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CLQControlStatic, LQUiControl)

namespace {
constexpr int kThickness = 22;
} // namespace

CLQControlStatic::CLQControlStatic() { m_nType = LQUI_CONTROL_LABEL; }

CSize CLQControlStatic::GetSize(HDC dc)
{
    SIZE text{0, 0};
    if (dc && !m_strCaption.IsEmpty())
        GetTextExtentPoint32A(dc, m_strCaption, m_strCaption.GetLength(), &text);
    // A vertical bar runs the text down the bar.
    if (m_bVertical)
        return CSize(std::max<int>(kThickness, text.cy), text.cx);
    return CSize(text.cx, std::max<int>(kThickness, text.cy));
}

void CLQControlStatic::Draw(HDC dc)
{
    if (!dc)
        return;
    // The label is never drawn selected or pressed.
    const BOOL checked = m_bChecked;
    m_bChecked = FALSE;
    LQUiControl::Draw(dc);
    m_bChecked = checked;
    SetBkMode(dc, TRANSPARENT);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // On a bar docked at the left or right the caption runs down the bar, in the DC's font turned a
    // quarter clockwise.
    HFONT vertical = nullptr;
    HGDIOBJ oldFont = nullptr;
    if (m_bVertical) {
        LOGFONTA lf = GdiMessageLogFont();
        if (HGDIOBJ current = GetCurrentObject(dc, OBJ_FONT))
            GetObjectA(current, sizeof lf, &lf);
        lf.lfEscapement = lf.lfOrientation = -900;
        vertical = CreateFontIndirectA(&lf);
        oldFont = SelectObject(dc, vertical);
    }
    RECT rect = m_rcControl;
    if (!m_bEnabled) {
        RECT shifted{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
        SetTextColor(dc, GetSysColor(COLOR_3DHIGHLIGHT));
        DrawTextA(dc, m_strCaption, m_strCaption.GetLength(), &shifted, format);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    }
    DrawTextA(dc, m_strCaption, m_strCaption.GetLength(), &rect, format);
    if (vertical) {
        SelectObject(dc, oldFont);
        DeleteObject(vertical);
    }
}

LQUiControl* CLQControlStatic::Clone(BOOL recursive) const { return LQUiControl::Clone(recursive); }
