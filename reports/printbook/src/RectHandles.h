#pragma once
// The eight handles of a rectangle, 0 top-left clockwise to 7 left-middle: where each lies and how
// dragging one moves the rectangle's edges.

#include <mfc/CPoint.h>
#include <mfc/CRect.h>

CPoint RectHandle(const CRect& r, int index);
// A corner moves its two edges, a side handle its edge; other indices change nothing.
void DragRectHandle(CRect& r, int index, int dx, int dy);
