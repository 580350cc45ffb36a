/*
 * Maps handle numbers to points on a rectangle and, in DragRectHandle, to the edges that move with
 * them.
 */
#include "RectHandles.h"

CPoint RectHandle(const CRect& r, int index)
{
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    switch (index) {
    case 1:
        return CPoint(cx, r.top);
    case 2:
        return CPoint(r.right, r.top);
    case 3:
        return CPoint(r.right, cy);
    case 4:
        return CPoint(r.right, r.bottom);
    case 5:
        return CPoint(cx, r.bottom);
    case 6:
        return CPoint(r.left, r.bottom);
    case 7:
        return CPoint(r.left, cy);
    // Index 0 and any index outside 1 to 7 give the top-left corner.
    default:
        return CPoint(r.left, r.top);
    }
}

// Edges may cross: dragging handle 3 far left puts right below left, and the rectangle is not
// normalized here.
void DragRectHandle(CRect& r, int index, int dx, int dy)
{
    if (index == 0 || index == 6 || index == 7)
        r.left += dx;
    if (index == 2 || index == 3 || index == 4)
        r.right += dx;
    if (index == 0 || index == 1 || index == 2)
        r.top += dy;
    if (index == 4 || index == 5 || index == 6)
        r.bottom += dy;
}
