/*
 * Draws rectangles out of the simpler DC calls: Rectangle fills with the selected brush and
 * outlines with LineTo, while FrameRect paints a one-pixel border with the brush it is given.
 */
#include <gdi/PaintingFrames.h>

#include <gdi/Painting.h>

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    if (GdiDCImage(dc).isNull() || right <= left || bottom <= top)
        return FALSE;
    LOGBRUSH brush{BS_SOLID, RGB(255, 255, 255), 0};
    if (HGDIOBJ b = GetCurrentObject(dc, OBJ_BRUSH))
        GetObjectA(b, sizeof(brush), &brush);
    if (brush.lbStyle != BS_NULL) {
        const RECT inside{left, top, right, bottom};
        FillSolidRect(dc, &inside, brush.lbColor);
    }
    // The outline moves the current position, so the caller's position is kept here and put back
    // at the end.
    POINT kept{0, 0};
    MoveToEx(dc, left, top, &kept);
    // Right and bottom are exclusive: a rectangle from 0 to 10 has its last line at 9.
    LineTo(dc, right - 1, top);
    LineTo(dc, right - 1, bottom - 1);
    LineTo(dc, left, bottom - 1);
    LineTo(dc, left, top);
    MoveToEx(dc, kept.x, kept.y, nullptr);
    return TRUE;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    LOGBRUSH lb{};
    if (!rect || GetObjectA(brush, sizeof(lb), &lb) != sizeof(lb) || lb.lbStyle != BS_SOLID)
        return 0;
    // An empty rectangle counts as success with nothing painted.
    if (rect->right <= rect->left || rect->bottom <= rect->top)
        return 1;
    const RECT edges[] = {{rect->left, rect->top, rect->right, rect->top + 1},
                          {rect->left, rect->bottom - 1, rect->right, rect->bottom},
                          {rect->left, rect->top, rect->left + 1, rect->bottom},
                          {rect->right - 1, rect->top, rect->right, rect->bottom}};
    for (const RECT& e : edges)
        FillSolidRect(dc, &e, lb.lbColor);
    return 1;
}
