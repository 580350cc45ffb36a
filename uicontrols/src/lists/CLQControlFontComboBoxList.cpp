#include <lquiex/CLQControlFontComboBoxList.h>

#include <lqui/LQUiTheme.h>

#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/PaintingFrames.h>
#include <gdi/Text.h>

#include <cstring>

IMPLEMENT_DYNCREATE(CLQControlFontComboBoxList, LQUiControlFontComboBoxList)

namespace {
constexpr DWORD kListStyle = 0x42A00053; // child, clip children, border, v-scroll, owner-drawn sorted strings
constexpr int kKitSelectedFill = 31;
constexpr int kKitSelectedFrame = 32;
constexpr int kKitSelectedText = 45;
constexpr int kPointSize = 10;
} // namespace

LQUiControlFontComboBoxList* CLQControlFontComboBoxList::Clone() const
{
    return LQUiControlFontComboBoxList::Clone();
}

BOOL CLQControlFontComboBoxList::CreateListBox(CWnd* parent)
{
    // Windows of this layer have no extended styles: the pop-up has no task-bar entry anyway.
    if (!Create(kListStyle, RECT{0, 0, 0, 0}, parent, 0))
        return FALSE;
    MakePopup(parent);
    return TRUE;
}

void CLQControlFontComboBoxList::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    if (!drawItem || !drawItem->hDC || static_cast<int>(drawItem->itemID) < 0)
        return;
    HDC dc = drawItem->hDC;
    CString face;
    GetText(static_cast<int>(drawItem->itemID), face);
    RECT rect = drawItem->rcItem;
    const COLORREF oldText = GetTextColor(dc);
    const COLORREF oldBack = GetBkColor(dc);
    if (drawItem->itemState & ODS_SELECTED) {
        HBRUSH fill = CreateSolidBrush(LQUiTheme::GetColor(kKitSelectedFill));
        HBRUSH frame = CreateSolidBrush(LQUiTheme::GetColor(kKitSelectedFrame));
        FillRect(dc, &rect, fill);
        FrameRect(dc, &rect, frame);
        DeleteObject(fill);
        DeleteObject(frame);
        SetTextColor(dc, LQUiTheme::GetColor(kKitSelectedText));
    } else {
        HBRUSH back = CreateSolidBrush(oldBack);
        FillRect(dc, &rect, back);
        DeleteObject(back);
    }
    LOGFONTA lf{};
    // 10 points at the screen's 96 dots per inch.
    lf.lfHeight = -(kPointSize * 96 + 36) / 72;
    std::strncpy(lf.lfFaceName, face.GetString(), sizeof lf.lfFaceName - 1);
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    rect.left += 3;
    DrawTextA(dc, face, face.GetLength(), &rect, DT_SINGLELINE | DT_VCENTER);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
}
