/*
 * Fills a combo box with blank entries and paints line samples for them with a given pen.
 */
#include "LineSampleCombo.h"

#include <lqui/LQUiColorRef.h>

#include <gdi/DeviceContext.h>
#include <gdi/FocusRect.h>
#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>

namespace lqlinesample {

void FillItems(CComboBox& combo)
{
    // The strings are empty because Draw paints each entry and uses no text.
    for (int i = 0; i < 5; ++i)
        combo.AddString("");
    combo.SetCurSel(0);
}

void Draw(const DRAWITEMSTRUCT& item, int penStyle, int penWidth, bool twice)
{
    const HDC dc = item.hDC;
    const RECT& r = item.rcItem;
    FillSolidRect(dc, &r, RGB(255, 255, 255));
    if (item.itemID == static_cast<UINT>(-1)) {
        // Nothing selected: an empty sample.
        if (item.itemState & ODS_SELECTED)
            DrawFocusRect(dc, &r);
        return;
    }
    const COLORREF colour = (item.itemState & ODS_DISABLED) ? LQUiColorRef::GRAY_75 : RGB(0, 0, 0);
    HPEN pen = CreatePen(penStyle, penWidth, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    // In a rectangle from 0 to 20 this gives y = 9, so a double line covers rows 9 and 10.
    const int y = r.top + (r.bottom - r.top) / 2 - 1;
    for (int row = 0; row < (twice ? 2 : 1); ++row) {
        MoveToEx(dc, r.left + 4, y + row, nullptr);
        LineTo(dc, r.right - 4, y + row);
    }
    // The pen is taken out of the context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
    if (item.itemState & ODS_SELECTED)
        DrawFocusRect(dc, &r);
}

} // namespace lqlinesample
