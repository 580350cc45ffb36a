/*
 * Draws a grid cell with a check box in its top left corner and flips the box when a click lands
 * on it. Draw stores the cell's rectangle in m_Rect, and both the placement of the box and the hit
 * test in OnClick are worked out from that stored rectangle, so painting has to come first.
 * GetTextRect and GetCellExtent make room for the box beside the text.
 */
#include <lquiex/CLQGridCellCheck.h>

#include "GridCellEditing.h"

#include <mfcwnd/CWnd.h>
#include <mfcwnd/FrameControl.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CLQGridCellCheck, CLQGridCell)

namespace {

// The side of the box: the width of a scroll bar's arrow.
constexpr int BOX_SIDE = CWnd::SCROLLBAR_EXTENT;

} // namespace

CLQGridCellCheck::CLQGridCellCheck() = default;

CLQGridCellCheck::~CLQGridCellCheck() = default;

int CLQGridCellCheck::SetCheck(int bChecked)
{
    // The old value goes back to the caller; a repaint is asked for only once Draw has given the
    // cell a rectangle.
    const int previous = m_bChecked;
    m_bChecked = bChecked;
    if (!m_Rect.IsRectEmpty())
        if (CWnd* grid = lqgridcell::GridWindow(*this))
            grid->InvalidateRect(&m_Rect, TRUE);
    return previous;
}

CRect CLQGridCellCheck::GetCheckPlacement()
{
    const int margin = static_cast<int>(GetMargin());
    const CPoint topLeft(m_Rect.left + margin, m_Rect.top + margin);
    return CRect(topLeft.x, topLeft.y, topLeft.x + BOX_SIDE, topLeft.y + BOX_SIDE);
}

BOOL CLQGridCellCheck::Draw(CDC* dc, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    const BOOL result = CLQGridCell::Draw(dc, nRow, nCol, rect, bEraseBkgnd);
    // GetCheckPlacement reads m_Rect, so it is set before the box is placed.
    m_Rect = rect;
    CRect box = GetCheckPlacement();
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (m_bChecked ? DFCS_CHECKED : 0));
    return result;
}

BOOL CLQGridCellCheck::GetTextRect(LPRECT rect)
{
    const BOOL result = CLQGridCell::GetTextRect(rect);
    // Margin, box and margin again come off the left: an extent of 16 and a margin of 3 move the
    // text 22 to the right. The limit stops the left edge from passing the right one in a narrow
    // cell.
    if (result && rect)
        rect->left = std::min(rect->left + BOX_SIDE + 2 * static_cast<int>(GetMargin()), rect->right);
    return result;
}

CSize CLQGridCellCheck::GetCellExtent(CDC* dc)
{
    const CSize size = CLQGridCell::GetCellExtent(dc);
    const int extra = BOX_SIDE + 2 * static_cast<int>(GetMargin());
    return CSize(size.cx + extra, size.cy + extra);
}

void CLQGridCellCheck::OnClick(CPoint pointCellRelative)
{
    // Before the first draw the box has no place.
    if (m_Rect.IsRectEmpty())
        return;
    const CPoint point(pointCellRelative.x + m_Rect.left, pointCellRelative.y + m_Rect.top);
    if (!GetCheckPlacement().PtInRect(point))
        return;
    // Any non-zero value given to SetCheck counts as checked and becomes 0 here.
    m_bChecked = m_bChecked ? 0 : 1;
    if (CWnd* grid = lqgridcell::GridWindow(*this))
        grid->InvalidateRect(&m_Rect, TRUE);
}

CLQGridCellCheck& CLQGridCellCheck::operator=(CLQGridCellCheck& source)
{
    if (&source == this)
        return *this;
    CLQGridCell::operator=(source);
    m_bChecked = source.m_bChecked;
    m_Rect = source.m_Rect;
    return *this;
}
