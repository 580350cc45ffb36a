/*
 * Fits by the side that fills the cell first and centres the other.
 */
#include "PageFit.h"

#include <algorithm>

CRect FitIntoCell(const CRect& cell, double width, double height)
{
    const double cellWidth = std::max(1, cell.Width());
    const double cellHeight = std::max(1, cell.Height());
    // For 200 x 100 in a 100 x 100 cell at 0, rw = 2 and rh = 1: h is 50, top 25 and bottom 75.
    const double rw = width / cellWidth;
    const double rh = height / cellHeight;
    CRect r;
    if (rw > rh) {
        const double h = height / rw;
        r.left = cell.left;
        r.right = cell.right;
        r.top = cell.top + static_cast<int>((cellHeight - h + 1) * 0.5);
        r.bottom = static_cast<int>(h + r.top + 0.5);
    } else {
        const double w = rh > 0 ? width / rh : 0;
        r.top = cell.top;
        r.bottom = cell.bottom;
        r.left = cell.left + static_cast<int>((cellWidth - w + 1) * 0.5);
        r.right = static_cast<int>(w + r.left + 0.5);
    }
    return r;
}
