/*
 * Draws a dotted rectangle by inverting every second pixel, so drawing the same rectangle again
 * restores the picture.
 */
#include <gdi/FocusRect.h>

#include <gdi/Painting.h>

namespace {

void invertPixel(HDC dc, int x, int y)
{
    const COLORREF c = GetPixel(dc, x, y);
    if (c != CLR_INVALID)
        SetPixel(dc, x, y, c ^ 0x00FFFFFF);
}

} // namespace

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    if (!rect || rect->right <= rect->left || rect->bottom <= rect->top)
        return FALSE;
    // A corner outside the bitmap is no failure by itself, as other parts of the frame may be
    // visible.
    if (GetPixel(dc, rect->left, rect->top) == CLR_INVALID && GdiDCImage(dc).isNull())
        return FALSE;
    const int right = rect->right - 1, bottom = rect->bottom - 1;
    for (int x = rect->left; x <= right; x += 2) {
        invertPixel(dc, x, rect->top);
        // In a rectangle one pixel high, a second inversion would undo the first.
        if (bottom != rect->top)
            invertPixel(dc, x, bottom);
    }
    // The sides continue the dot pattern of the top edge.
    for (int y = rect->top + 2; y < bottom; y += 2) {
        invertPixel(dc, rect->left, y);
        if (right != rect->left)
            invertPixel(dc, right, y);
    }
    return TRUE;
}
