// Painting of the grid: background regions, grid lines, every visible cell, and the partial repaints.
#include <lquiex/CLQGridCtrl.h>

#include <mfcwnd/CPaintDC.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>
#include <mfc/CPen.h>

#include <gdi/Bitmap.h>
#include <gdi/GdiObject.h>
#include <gdi/SysColor.h>

namespace {

// An off-screen copy of a rectangle of a DC, cleared to a colour; what is drawn into it reaches the target
// when it goes, in one copy.
class GridMemDC : public CDC
{
public:
    // The rectangle is in the target's logical coordinates, while the bitmap is just large enough
    // to hold it and starts at 0,0.
    GridMemDC(CDC* target, const CRect& rect, COLORREF background) : m_target(target), m_rect(rect)
    {
        CreateCompatibleDC(target);
        m_bitmap.CreateCompatibleBitmap(target, rect.Width(), rect.Height());
        m_old = SelectObject(&m_bitmap);
        // The fill uses bitmap coordinates, so it has to come before the origin is moved on the
        // next line.
        FillSolidRect(0, 0, rect.Width(), rect.Height(), background);
        // Shifts drawing so that callers keep using the target's coordinates: with rect.left at
        // 40, a point at x 40 lands on bitmap column 0.
        SetViewportOrg(-rect.left, -rect.top);
    }
    ~GridMemDC() override
    {
        // The origin goes back to zero first, because the copy below reads its source from 0,0 in
        // logical coordinates.
        SetViewportOrg(0, 0);
        m_target->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, 0, 0, SRCCOPY);
        // m_bitmap is destroyed before the CDC base, and GDI does not delete a bitmap that is
        // still selected into a DC, so the previous one is put back here.
        SelectObject(m_old);
    }
    GridMemDC(const GridMemDC&) = delete;
    GridMemDC& operator=(const GridMemDC&) = delete;

private:
    // Not owned. It must outlive this object, since the destructor copies into it.
    CDC* m_target;
    CRect m_rect;
    CBitmap m_bitmap;
    HGDIOBJ m_old = nullptr;
};

} // namespace

CRect CLQGridCtrl::ClipBoxOf(CDC* dc) const
{
    // Drawing is clipped to the DC's bitmap only, so that is its clip box (in logical coordinates).
    BITMAP bitmap{};
    // A missing DC or bitmap gives an empty box, which OnDraw and EraseBkgnd take as nothing to
    // paint.
    if (!dc || !dc->GetSafeHdc() ||
        ::GetObjectA(::GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP), sizeof(BITMAP), &bitmap) == 0)
        return CRect();
    CRect box(0, 0, bitmap.bmWidth, bitmap.bmHeight);
    const CPoint origin = dc->GetViewportOrg();
    // Turns device into logical coordinates: a 300 pixel wide bitmap with its viewport origin at x
    // -40 gives a box from 40 to 340.
    box.OffsetRect(-origin.x, -origin.y);
    return box;
}

void CLQGridCtrl::OnPaint()
{
    // Constructed before any early return, because BeginPaint is what validates the update region;
    // without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (m_bDoubleBuffer) {
        CRect client;
        GetClientRect(&client);
        if (client.IsRectEmpty())
            return;
        // Declared after dc and so destroyed before it: the finished picture is copied while the
        // paint DC is still open.
        GridMemDC memDC(&dc, client, ::GetSysColor(COLOR_3DFACE));
        OnDraw(&memDC);
    } else {
        OnDraw(&dc);
    }
}

// Reports the background as erased so that Windows does not clear the window first, which would
// flicker; OnDraw fills the background itself.
BOOL CLQGridCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CLQGridCtrl::OnDraw(CDC* dc)
{
    if (!m_bAllowDraw)
        return;
    const CRect clip = ClipBoxOf(dc);
    if (clip.IsRectEmpty())
        return;
    EraseBkgnd(dc);

    const int fixedRowHeight = GetFixedRowHeight();
    const int fixedColWidth = GetFixedColumnWidth();
    CRect visibleRect;
    const CLQGridCellRange visible = GetVisibleNonFixedCellRange(&visibleRect);
    // The parent is told the visible range before DrawCells asks for the cells, and gets a default
    // range once drawing is over.
    if (m_bVirtualMode)
        SendCacheHintToParent(visible);

    CPen gridPen(PS_SOLID, 0, m_crGridLineColour);
    HGDIOBJ oldPen = dc->SelectObject(&gridPen);
    if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) {
        // x is the running right edge of the columns passed so far. With 50 pixels of fixed
        // columns and a first column 30 wide, x becomes 80 and the line stands at 79, the last
        // pixel column that DrawCells gives that cell.
        int x = fixedColWidth;
        for (int col = visible.GetMinCol(); col <= visible.GetMaxCol(); ++col) {
            const int width = static_cast<int>(m_arColWidths[static_cast<std::size_t>(col)]);
            if (width <= 0)
                continue;
            x += width;
            dc->MoveTo(x - 1, fixedRowHeight);
            dc->LineTo(x - 1, visibleRect.bottom);
        }
    }
    if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH) {
        int y = fixedRowHeight;
        for (int row = visible.GetMinRow(); row <= visible.GetMaxRow(); ++row) {
            const int height = static_cast<int>(m_arRowHeights[static_cast<std::size_t>(row)]);
            if (height <= 0)
                continue;
            y += height;
            dc->MoveTo(fixedColWidth, y - 1);
            dc->LineTo(visibleRect.right, y - 1);
        }
    }
    // gridPen must be out of the DC before it is destroyed at the end of the function.
    dc->SelectObject(oldPen);

    // The scrolling cells go first and the fixed corner last, so fixed cells paint over anything
    // that spills into their area, such as a merged cell drawn at its full size. With no fixed
    // rows or columns the upper index is -1 and the loops in DrawCells do nothing.
    DrawCells(dc, visible.GetMinRow(), visible.GetMaxRow(), fixedRowHeight, visible.GetMinCol(),
              visible.GetMaxCol(), fixedColWidth, clip);
    DrawCells(dc, visible.GetMinRow(), visible.GetMaxRow(), fixedRowHeight, 0, m_nFixedCols - 1, 0, clip);
    DrawCells(dc, 0, m_nFixedRows - 1, 0, visible.GetMinCol(), visible.GetMaxCol(), fixedColWidth, clip);
    DrawCells(dc, 0, m_nFixedRows - 1, 0, 0, m_nFixedCols - 1, 0, clip);

    if (m_bVirtualMode)
        SendCacheHintToParent(CLQGridCellRange());
}

// Walks the rows and columns from a start position, adding up sizes to place the cells. The
// rectangles have inclusive edges: from yStart 20, heights 18, 0 and 18 give rows at 20 to 37,
// none, and 38 to 55.
void CLQGridCtrl::DrawCells(CDC* dc, int rowFrom, int rowTo, int yStart, int colFrom, int colTo, int xStart,
                            const CRect& clip)
{
    CRect rect;
    // One pixel before the start, so that the first row shown begins exactly at yStart.
    rect.bottom = yStart - 1;
    for (int row = std::max(rowFrom, 0); row <= rowTo && row < m_nRows; ++row) {
        const int height = static_cast<int>(m_arRowHeights[static_cast<std::size_t>(row)]);
        if (height <= 0)
            continue;
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + height - 1;
        // Tops only grow from here on, so no later row can reach the clip box. A row above the box
        // is merely skipped, after its height has been counted.
        if (rect.top >= clip.bottom)
            break;
        if (rect.bottom < clip.top)
            continue;
        rect.right = xStart - 1;
        for (int col = std::max(colFrom, 0); col <= colTo && col < m_nCols; ++col) {
            const int width = static_cast<int>(m_arColWidths[static_cast<std::size_t>(col)]);
            if (width <= 0)
                continue;
            rect.left = rect.right + 1;
            rect.right = rect.left + width - 1;
            if (rect.left >= clip.right)
                break;
            if (rect.right < clip.left)
                continue;
            DrawOneCell(dc, row, col, rect);
        }
    }
}

// A plain cell is drawn in the rectangle passed in; a merged one ignores it and uses the rectangle
// of the entire merge range.
void CLQGridCtrl::DrawOneCell(CDC* dc, int row, int col, const CRect& cellRect)
{
    CLQGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return;
    CLQCellID origin(row, col);
    if (!cell->IsMerged()) {
        if (!cell->IsMergeWithOthers()) {
            cell->SetCoords(row, col);
            cell->Draw(dc, row, col, cellRect, FALSE);
            return;
        }
        // A covered cell draws its whole merged rectangle, so a merge whose origin is scrolled out
        // still shows.
        origin = cell->GetMergeCellID();
        cell = GetCell(origin.row, origin.col);
        if (!cell)
            return;
    }
    CRect merged;
    if (!GetCellRangeRect(cell->GetMergeRange(), &merged))
        return;
    merged.right -= 1;
    merged.bottom -= 1;
    // From here on the coordinates are those of the merge origin, not of the covered cell that led
    // here.
    cell->SetCoords(origin.row, origin.col);
    cell->Draw(dc, origin.row, origin.col, merged, TRUE);
}

void CLQGridCtrl::EraseBkgnd(CDC* dc)
{
    const CRect clip = ClipBoxOf(dc);
    if (clip.IsRectEmpty())
        return;
    CRect visible;
    GetVisibleNonFixedCellRange(&visible);
    const int fixedColWidth = GetFixedColumnWidth();
    const int fixedRowHeight = GetFixedRowHeight();
    if (clip.left < fixedColWidth && clip.top < fixedRowHeight)
        dc->FillSolidRect(CRect(clip.left, clip.top, fixedColWidth, fixedRowHeight),
                          m_cellFixedRowColDef.GetBackClr());
    if (clip.left < fixedColWidth && clip.top < visible.bottom)
        dc->FillSolidRect(CRect(clip.left, clip.top, fixedColWidth, visible.bottom),
                          m_cellFixedColDef.GetBackClr());
    if (clip.top < fixedRowHeight && clip.right > fixedColWidth && clip.left < visible.right)
        dc->FillSolidRect(CRect(fixedColWidth - 1, clip.top, visible.right, fixedRowHeight),
                          m_cellFixedRowDef.GetBackClr());
    CRect cells;
    if (cells.IntersectRect(&visible, &clip)) {
        // Keeps the default cell colour out of the fixed rows and columns, which have colours of
        // their own.
        cells.top = std::max<LONG>(cells.top, fixedRowHeight);
        cells.left = std::max<LONG>(cells.left, fixedColWidth);
        if (!cells.IsRectEmpty())
            dc->FillSolidRect(cells, m_cellDefault.GetBackClr());
    }
    // The space right of the last column is filled over the full clip height; the strip below the
    // last row therefore stops at visible.right, and the two do not overlap.
    if (visible.right < clip.right)
        dc->FillSolidRect(CRect(visible.right, clip.top, clip.right, clip.bottom), m_crGridBkColour);
    if (visible.bottom < clip.bottom && clip.left < visible.right)
        dc->FillSolidRect(CRect(clip.left, visible.bottom, visible.right, clip.bottom), m_crGridBkColour);
}

// Draws one cell at once, without waiting for WM_PAINT. A DC passed in stays the caller's to
// release; otherwise the window's DC is borrowed and released here. A cell that is out of view
// gives FALSE.
BOOL CLQGridCtrl::RedrawCell(int nRow, int nCol, CDC* dc)
{
    CRect rect;
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol) || !GetCellRect(nRow, nCol, &rect))
        return FALSE;
    CDC* windowDC = dc ? nullptr : GetDC();
    // With no DC to be had, the cell is left to the next paint, which still counts as success.
    if (!dc && !windowDC) {
        InvalidateRect(&rect, TRUE);
        return TRUE;
    }
    CDC* target = dc ? dc : windowDC;
    BOOL result = TRUE;
    CLQGridCellBase* cell = GetCell(nRow, nCol);
    if (cell) {
        cell->SetCoords(nRow, nCol);
        result = cell->Draw(target, nRow, nCol, rect, TRUE);
    }
    // The lines lie on the cell's last pixel row and column, so they are drawn after the cell,
    // which would otherwise cover them.
    if (!IsCellFixed(nRow, nCol) && m_nGridLines != GVL_NONE) {
        CPen gridPen(PS_SOLID, 0, m_crGridLineColour);
        HGDIOBJ oldPen = target->SelectObject(&gridPen);
        if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH) {
            target->MoveTo(rect.left, rect.bottom);
            // LineTo leaves out its end point, hence the extra pixel: a cell from 50 to 79 needs
            // an end of 80.
            target->LineTo(rect.right + 1, rect.bottom);
        }
        if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) {
            target->MoveTo(rect.right, rect.top);
            target->LineTo(rect.right, rect.bottom + 1);
        }
        target->SelectObject(oldPen);
    }
    if (windowDC)
        ReleaseDC(windowDC);
    return result;
}

// Shares one DC among the cells of the row or column. A cell that fails does not stop the rest,
// but it turns the result to FALSE; cells scrolled out of view count as failing, so FALSE need not
// mean a drawing error.
BOOL CLQGridCtrl::RedrawLine(bool row, int n)
{
    if (!GetSafeHwnd())
        return FALSE;
    CDC* dc = GetDC();
    if (!dc)
        return FALSE;
    BOOL result = TRUE;
    const int count = row ? m_nCols : m_nRows;
    for (int i = 0; i < count; ++i)
        if (!(row ? RedrawCell(n, i, dc) : RedrawCell(i, n, dc)))
            result = FALSE;
    ReleaseDC(dc);
    return result;
}

BOOL CLQGridCtrl::RedrawRow(int nRow) { return RedrawLine(true, nRow); }

BOOL CLQGridCtrl::RedrawColumn(int nCol) { return RedrawLine(false, nCol); }

BOOL CLQGridCtrl::InvalidateCellRect(int nRow, int nCol)
{
    CRect rect;
    if (!GetSafeHwnd() || !m_bAllowDraw || !IsValid(nRow, nCol) || !IsCellVisible(nRow, nCol) ||
        !GetCellRect(nRow, nCol, &rect))
        return FALSE;
    // The cell rectangle includes its right and bottom pixels while InvalidateRect excludes those
    // edges, so without this the grid lines there would not be repainted.
    rect.right += 1;
    rect.bottom += 1;
    InvalidateRect(&rect, TRUE);
    return TRUE;
}

BOOL CLQGridCtrl::InvalidateCellRect(const CLQGridCellRange& range)
{
    if (!GetSafeHwnd() || !m_bAllowDraw)
        return FALSE;
    // Limits the range to the scrolling cells in view; a range lying wholly in fixed or hidden
    // parts invalidates nothing and gives FALSE.
    const CLQGridCellRange cells = range.Intersect(GetVisibleNonFixedCellRange());
    CRect rect;
    if (!cells.IsValid() || !GetCellRangeRect(cells, &rect))
        return FALSE;
    rect.right += 1;
    rect.bottom += 1;
    InvalidateRect(&rect, TRUE);
    return TRUE;
}

void CLQGridCtrl::Refresh()
{
    // Does nothing while drawing is off; SetRedraw invalidates the window when it is turned on
    // again.
    if (GetSafeHwnd() && m_bAllowDraw)
        Invalidate();
}

void CLQGridCtrl::SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars)
{
    // Compares with the old flag, so it must precede the assignment. Calls are not counted: a
    // single TRUE ends any number of FALSE calls, so nested users should save and restore the
    // flag, as Load does.
    if (bAllowDraw && !m_bAllowDraw && GetSafeHwnd())
        Invalidate();
    m_bAllowDraw = bAllowDraw;
    if (bResetScrollBars)
        ResetScrollBars();
}

void CLQGridCtrl::SetGridLines(int nWhichLines)
{
    // The value is stored unchecked; one that matches none of the GVL constants tested while
    // drawing shows no lines.
    m_nGridLines = nWhichLines;
    Refresh();
}
