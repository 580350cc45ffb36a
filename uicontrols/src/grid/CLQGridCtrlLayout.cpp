// Geometry, merged cells, scrolling and automatic sizing of the grid.
#include <lquiex/CLQGridCtrl.h>

#include <mfc/CDC.h>

#include <lqdata/CLQGUID.h>

#include <QPointer>

#include <algorithm>

namespace {

// One direction of the grid: rows (a = row, b = column) or columns (a = column, b = row), so that the
// merge bookkeeping of inserted and deleted rows serves columns too.
struct Axis
{
    bool rows;

    CLQGridCellRange Make(int a1, int b1, int a2, int b2) const
    {
        return rows ? CLQGridCellRange(a1, b1, a2, b2) : CLQGridCellRange(b1, a1, b2, a2);
    }
    int A1(const CLQGridCellRange& r) const { return rows ? r.GetMinRow() : r.GetMinCol(); }
    int A2(const CLQGridCellRange& r) const { return rows ? r.GetMaxRow() : r.GetMaxCol(); }
    int B1(const CLQGridCellRange& r) const { return rows ? r.GetMinCol() : r.GetMinRow(); }
    int B2(const CLQGridCellRange& r) const { return rows ? r.GetMaxCol() : r.GetMaxRow(); }
    int A(const CLQCellID& id) const { return rows ? id.row : id.col; }
};

int sumOf(const std::vector<UINT>& sizes, int from, int to)
{
    long long sum = 0;
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(sizes.size()); ++i)
        sum += sizes[static_cast<std::size_t>(i)];
    return static_cast<int>(std::min<long long>(sum, 0x7FFFFFFF));
}

bool s_bInOnSize = false;

} // namespace

// ---- Sizes --------------------------------------------------------------------------------------------

int CLQGridCtrl::GetRowHeight(int nRow) const
{
    return nRow < 0 || nRow >= m_nRows ? -1
                                       : static_cast<int>(m_arRowHeights[static_cast<std::size_t>(nRow)]);
}

int CLQGridCtrl::GetColumnWidth(int nCol) const
{
    return nCol < 0 || nCol >= m_nCols ? -1 : static_cast<int>(m_arColWidths[static_cast<std::size_t>(nCol)]);
}

BOOL CLQGridCtrl::SetRowHeight(int nRow, int height)
{
    if (nRow < 0 || nRow >= m_nRows || height < 0)
        return FALSE;
    m_arRowHeights[static_cast<std::size_t>(nRow)] = static_cast<UINT>(height);
    m_idTopLeftCell = CLQCellID();
    ResetScrollBars();
    return TRUE;
}

BOOL CLQGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= m_nCols || width < 0)
        return FALSE;
    m_arColWidths[static_cast<std::size_t>(nCol)] = static_cast<UINT>(width);
    m_idTopLeftCell = CLQCellID();
    ResetScrollBars();
    return TRUE;
}

int CLQGridCtrl::GetFixedRowHeight() const { return sumOf(m_arRowHeights, 0, m_nFixedRows); }
int CLQGridCtrl::GetFixedColumnWidth() const { return sumOf(m_arColWidths, 0, m_nFixedCols); }
int CLQGridCtrl::GetVirtualHeight() const { return sumOf(m_arRowHeights, 0, m_nRows); }
int CLQGridCtrl::GetVirtualWidth() const { return sumOf(m_arColWidths, 0, m_nCols); }

// ---- Geometry -----------------------------------------------------------------------------------------

CLQCellID CLQGridCtrl::GetTopleftNonFixedCell(BOOL bForceRecalculation)
{
    if (m_idTopLeftCell.row == -1 || m_idTopLeftCell.col == -1 || bForceRecalculation) {
        const int vertPos = GetScrollPos32(SB_VERT);
        const int horzPos = GetScrollPos32(SB_HORZ);
        int col = m_nFixedCols;
        long long right = 0;
        while (right < horzPos && col < m_nCols - 1)
            right += m_arColWidths[static_cast<std::size_t>(col++)];
        int row = m_nFixedRows;
        long long bottom = 0;
        while (bottom < vertPos && row < m_nRows - 1)
            bottom += m_arRowHeights[static_cast<std::size_t>(row++)];
        m_idTopLeftCell = CLQCellID(row, col);
    }
    return m_idTopLeftCell;
}

std::pair<int, long long> CLQGridCtrl::WalkTo(const std::vector<UINT>& sizes, int from, int count,
                                              long long start, long long limit, bool clamp)
{
    int i = from;
    for (; i < count; ++i) {
        start += sizes[static_cast<std::size_t>(i)];
        if (start >= limit)
            return {i, clamp ? limit : start};
    }
    return {i, start};
}

CLQGridCellRange CLQGridCtrl::GetVisibleNonFixedCellRange(LPRECT rect, BOOL bForceRecalculation)
{
    CRect client;
    GetClientRect(&client);
    const CLQCellID topLeft = GetTopleftNonFixedCell(bForceRecalculation);
    const auto [row, bottom] =
        WalkTo(m_arRowHeights, topLeft.row, m_nRows, GetFixedRowHeight(), client.bottom, true);
    const auto [col, right] =
        WalkTo(m_arColWidths, topLeft.col, m_nCols, GetFixedColumnWidth(), client.right, true);
    if (rect) {
        rect->left = rect->top = 0;
        rect->right = static_cast<LONG>(right);
        rect->bottom = static_cast<LONG>(bottom);
    }
    return CLQGridCellRange(topLeft.row, topLeft.col, std::min(row, m_nRows - 1), std::min(col, m_nCols - 1));
}

CLQGridCellRange CLQGridCtrl::GetUnobstructedNonFixedCellRange(BOOL bForceRecalculation)
{
    CRect client;
    GetClientRect(&client);
    const CLQCellID topLeft = GetTopleftNonFixedCell(bForceRecalculation);
    const auto [row, bottom] =
        WalkTo(m_arRowHeights, topLeft.row, m_nRows, GetFixedRowHeight(), client.bottom, false);
    const auto [col, right] =
        WalkTo(m_arColWidths, topLeft.col, m_nCols, GetFixedColumnWidth(), client.right, false);
    // Only cells wholly inside the client remain.
    int maxRow = std::min(row, m_nRows - 1);
    if (maxRow > 0 && bottom > client.bottom)
        --maxRow;
    int maxCol = std::min(col, m_nCols - 1);
    if (maxCol > 0 && right > client.right)
        --maxCol;
    return CLQGridCellRange(topLeft.row, topLeft.col, maxRow, maxCol);
}

BOOL CLQGridCtrl::GetCellOrigin(int nRow, int nCol, LPPOINT p)
{
    if (!IsValid(nRow, nCol) || !p)
        return FALSE;
    CLQCellID topLeft;
    if (nRow >= m_nFixedRows || nCol >= m_nFixedCols)
        topLeft = GetTopleftNonFixedCell();
    if (nCol < m_nFixedCols)
        p->x = sumOf(m_arColWidths, 0, nCol);
    else if (nCol >= topLeft.col)
        p->x = GetFixedColumnWidth() + sumOf(m_arColWidths, topLeft.col, nCol);
    else
        p->x = GetFixedColumnWidth() - sumOf(m_arColWidths, nCol, topLeft.col);
    if (nRow < m_nFixedRows)
        p->y = sumOf(m_arRowHeights, 0, nRow);
    else if (nRow >= topLeft.row)
        p->y = GetFixedRowHeight() + sumOf(m_arRowHeights, topLeft.row, nRow);
    else
        p->y = GetFixedRowHeight() - sumOf(m_arRowHeights, nRow, topLeft.row);
    return TRUE;
}

BOOL CLQGridCtrl::GetCellOriginNoMerge(int nRow, int nCol, LPPOINT p)
{
    if (!IsValid(nRow, nCol))
        return FALSE;
    const CLQCellID topLeft = GetTopleftNonFixedCell();
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) || (nCol >= m_nFixedCols && nCol < topLeft.col))
        return FALSE;
    return GetCellOrigin(nRow, nCol, p);
}

BOOL CLQGridCtrl::GetCellRect(int nRow, int nCol, LPRECT rect)
{
    POINT origin;
    if (!rect || !GetCellOrigin(nRow, nCol, &origin))
        return FALSE;
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    if (cell && cell->IsMerged())
        return GetCellRangeRect(cell->GetMergeRange(), rect);
    rect->left = origin.x;
    rect->top = origin.y;
    rect->right = origin.x + GetColumnWidth(nCol) - 1;
    rect->bottom = origin.y + GetRowHeight(nRow) - 1;
    return TRUE;
}

BOOL CLQGridCtrl::GetTextRect(int nRow, int nCol, LPRECT rect)
{
    CLQGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell || !GetCellRect(nRow, nCol, rect))
        return FALSE;
    return cell->GetTextRect(rect);
}

BOOL CLQGridCtrl::GetCellRangeRect(const CLQGridCellRange& range, LPRECT rect)
{
    POINT minOrigin, maxOrigin;
    if (!rect || !GetCellOrigin(range.GetMinRow(), range.GetMinCol(), &minOrigin) ||
        !GetCellOrigin(range.GetMaxRow(), range.GetMaxCol(), &maxOrigin))
        return FALSE;
    rect->left = minOrigin.x;
    rect->top = minOrigin.y;
    rect->right = maxOrigin.x + GetColumnWidth(range.GetMaxCol()) - 1;
    rect->bottom = maxOrigin.y + GetRowHeight(range.GetMaxRow()) - 1;
    return TRUE;
}

BOOL CLQGridCtrl::IsCellVisible(int nRow, int nCol)
{
    if (!GetSafeHwnd() || !IsValid(nRow, nCol))
        return FALSE;
    const CLQCellID topLeft = GetTopleftNonFixedCell();
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) || (nCol >= m_nFixedCols && nCol < topLeft.col))
        return FALSE;
    POINT origin;
    GetCellOrigin(nRow, nCol, &origin);
    CRect client;
    GetClientRect(&client);
    return origin.x < client.right && origin.y < client.bottom;
}

CPoint CLQGridCtrl::GetPointClicked(int nRow, int nCol, const CPoint& point)
{
    POINT origin;
    if (!GetCellOrigin(nRow, nCol, &origin))
        return CPoint(0, 0);
    return CPoint(point.x - origin.x, point.y - origin.y);
}

// ---- Merged cells -------------------------------------------------------------------------------------

void CLQGridCtrl::MergeCells(int nStartRow, int nStartCol, int nEndRow, int nEndCol)
{
    const CLQGridCellRange range(nStartRow, nStartCol, nEndRow, nEndCol);
    for (int row = std::max(nStartRow, 0); row <= nEndRow && row < m_nRows; ++row) {
        for (int col = std::max(nStartCol, 0); col <= nEndCol && col < m_nCols; ++col) {
            CLQGridCellBase* cell = GetCell(row, col);
            if (!cell)
                continue;
            cell->Show(FALSE);
            if (row == nStartRow && col == nStartCol) {
                cell->SetMergeRange(range);
            } else {
                cell->SetMergeCellID(CLQCellID(nStartRow, nStartCol));
                cell->SetText("");
                cell->SetImage(-1);
                cell->SetMeasureID(CLQGUID());
                cell->SetState(0);
            }
        }
    }
    if (GetSafeHwnd())
        Invalidate();
}

void CLQGridCtrl::UnMergeCells(int nStartRow, int nStartCol, int nEndRow, int nEndCol)
{
    for (int row = std::max(nStartRow, 0); row <= nEndRow && row < m_nRows; ++row) {
        for (int col = std::max(nStartCol, 0); col <= nEndCol && col < m_nCols; ++col) {
            CLQGridCellBase* cell = GetCell(row, col);
            if (!cell)
                continue;
            if (!cell->IsMerged()) {
                cell->UnMerge();
                continue;
            }
            // The origin is unmerged last, so its range stays readable until then.
            const CLQGridCellRange merged = cell->GetMergeRange();
            for (int r = std::min(merged.GetMaxRow(), m_nRows - 1); r >= merged.GetMinRow() && r >= 0; --r)
                for (int c = std::min(merged.GetMaxCol(), m_nCols - 1); c >= merged.GetMinCol() && c >= 0;
                     --c)
                    if (CLQGridCellBase* covered = GetCell(r, c))
                        covered->UnMerge();
            cell->UnMerge();
        }
    }
    if (GetSafeHwnd())
        Invalidate();
}

void CLQGridCtrl::MergeSelectedCells()
{
    const CLQGridCellRange range = GetSelectedCellRange();
    if (range.IsValid() && (range.GetRowSpan() >= 2 || range.GetColSpan() >= 2))
        MergeCells(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol());
}

void CLQGridCtrl::UnMergeSelectedCells()
{
    const CLQGridCellRange range = GetSelectedCellRange();
    if (range.IsValid())
        UnMergeCells(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol());
}

CLQGridCellRange CLQGridCtrl::GetMergedCellRange(CLQCellID a, CLQCellID b)
{
    CLQGridCellRange range(std::min(a.row, b.row), std::min(a.col, b.col), std::max(a.row, b.row),
                           std::max(a.col, b.col));
    for (int row = std::max(range.GetMinRow(), 0); row <= range.GetMaxRow() && row < m_nRows; ++row) {
        const int minCol = range.GetMinCol(), maxCol = range.GetMaxCol();
        for (int col = std::max(minCol, 0); col <= maxCol && col < m_nCols; ++col) {
            const CLQGridCellBase* cell = GetCell(row, col);
            if (!cell)
                continue;
            if (cell->IsMerged()) {
                const CLQGridCellRange merged = cell->GetMergeRange();
                range += CLQCellID(merged.GetMaxRow(), merged.GetMaxCol());
            } else if (cell->IsMergeWithOthers()) {
                range += cell->GetMergeCellID();
            }
        }
    }
    return range;
}

CLQCellID CLQGridCtrl::GetMergeCellID(CLQCellID cell)
{
    const CLQGridCellBase* c = GetCell(cell.row, cell.col);
    return c && c->IsMergeWithOthers() ? c->GetMergeCellID() : cell;
}

int CLQGridCtrl::GetMergeCellWidth(CLQCellID cell)
{
    const CLQCellID origin = GetMergeCellID(cell);
    const CLQGridCellBase* c = GetCell(origin.row, origin.col);
    if (!c || !c->IsMerged())
        return GetColumnWidth(cell.col);
    const CLQGridCellRange range = c->GetMergeRange();
    return sumOf(m_arColWidths, range.GetMinCol(), range.GetMaxCol() + 1);
}

int CLQGridCtrl::GetMergeCellHeight(CLQCellID cell)
{
    const CLQCellID origin = GetMergeCellID(cell);
    const CLQGridCellBase* c = GetCell(origin.row, origin.col);
    if (!c || !c->IsMerged())
        return GetRowHeight(cell.row);
    const CLQGridCellRange range = c->GetMergeRange();
    return sumOf(m_arRowHeights, range.GetMinRow(), range.GetMaxRow() + 1);
}

namespace {

// The merge origins of the grid in row-major order (their place and recorded range).
std::vector<std::pair<CLQCellID, CLQGridCellRange>> mergeOrigins(const CLQGridCtrl& grid)
{
    std::vector<std::pair<CLQCellID, CLQGridCellRange>> origins;
    if (grid.GetVirtualMode())
        return origins;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int col = 0; col < grid.GetColumnCount(); ++col)
            if (const CLQGridCellBase* cell = grid.GetCell(row, col); cell && cell->IsMerged())
                origins.emplace_back(CLQCellID(row, col), cell->GetMergeRange());
    return origins;
}

} // namespace

// The cells of `cells` (current places) form one hidden merge recorded as `recorded`.
static void recordMerge(CLQGridCtrl& grid, const CLQGridCellRange& cells, const CLQGridCellRange& recorded,
                        const Axis& axis, int skipA)
{
    for (int row = std::max(cells.GetMinRow(), 0); row <= cells.GetMaxRow() && row < grid.GetRowCount();
         ++row) {
        for (int col = std::max(cells.GetMinCol(), 0);
             col <= cells.GetMaxCol() && col < grid.GetColumnCount(); ++col) {
            CLQGridCellBase* cell = grid.GetCell(row, col);
            if (!cell || axis.A(CLQCellID(row, col)) == skipA)
                continue;
            cell->Show(FALSE);
            if (row == cells.GetMinRow() && col == cells.GetMinCol())
                cell->SetMergeRange(recorded);
            else
                cell->SetMergeCellID(recorded.GetTopLeft());
        }
    }
}

static void postInsert(CLQGridCtrl& grid, const Axis& axis, int n)
{
    for (const auto& [origin, range] : mergeOrigins(grid)) {
        const int a1 = axis.A1(range), a2 = axis.A2(range), b1 = axis.B1(range), b2 = axis.B2(range);
        if (a1 >= n) {
            // At or after the new line: its cells moved by one, and so does the record.
            const CLQGridCellRange moved = axis.Make(a1 + 1, b1, a2 + 1, b2);
            recordMerge(grid, moved, moved, axis, -1);
        } else if (n <= a2) {
            grid.UnMergeCells(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol());
            const CLQGridCellRange grown = axis.Make(a1, b1, a2 + 1, b2);
            grid.MergeCells(grown.GetMinRow(), grown.GetMinCol(), grown.GetMaxRow(), grown.GetMaxCol());
        }
    }
}

static void preDelete(CLQGridCtrl& grid, const Axis& axis, int n)
{
    for (const auto& [origin, range] : mergeOrigins(grid)) {
        const int a1 = axis.A1(range), a2 = axis.A2(range), b1 = axis.B1(range), b2 = axis.B2(range);
        if (a2 < n)
            continue;
        if (a1 > n) {
            // After the deletion the cells sit one line earlier: record them there.
            recordMerge(grid, range, axis.Make(a1 - 1, b1, a2 - 1, b2), axis, -1);
            continue;
        }
        grid.UnMergeCells(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol());
        const int lines = a2 - a1; // what remains once line n goes
        if (a1 == n) {
            // The remaining lines move up onto the deleted one's place.
            if (lines > 1 || (lines == 1 && b2 > b1))
                recordMerge(grid, axis.Make(a1 + 1, b1, a2, b2), axis.Make(a1, b1, a2 - 1, b2), axis, -1);
        } else if (a2 == n) {
            // A merge of one cell would only hide that cell.
            if (lines > 1 || b2 > b1)
                recordMerge(grid, axis.Make(a1, b1, a2 - 1, b2), axis.Make(a1, b1, a2 - 1, b2), axis, -1);
        } else {
            recordMerge(grid, range, axis.Make(a1, b1, a2 - 1, b2), axis, n);
        }
    }
}

void CLQGridCtrl::PostSetMergedCellInsertRow(int nRow)
{
    if (nRow >= 0 && nRow < m_nRows)
        postInsert(*this, Axis{true}, nRow);
}

void CLQGridCtrl::PostSetMergedCellInsertColumn(int nColumn)
{
    if (nColumn >= 0 && nColumn < m_nCols)
        postInsert(*this, Axis{false}, nColumn);
}

void CLQGridCtrl::PresetMergedCellDeleteRow(int nRow)
{
    if (nRow >= 0 && nRow < m_nRows)
        preDelete(*this, Axis{true}, nRow);
}

void CLQGridCtrl::PresetMergedCellDeleteColumn(int nColumn)
{
    if (nColumn >= 0 && nColumn < m_nCols)
        preDelete(*this, Axis{false}, nColumn);
}

// ---- Scrolling ----------------------------------------------------------------------------------------

namespace {
constexpr int kScrollBarExtent = CWnd::SCROLLBAR_EXTENT;
constexpr int kBorder = 1;
} // namespace

void CLQGridCtrl::ResetScrollBars()
{
    m_idTopLeftCell.row = -1;
    if (!m_bAllowDraw || !GetSafeHwnd())
        return;
    CRect rect;
    GetClientRect(&rect);
    if (rect.IsRectEmpty())
        return;
    if (IsVisibleVScroll())
        rect.right += kScrollBarExtent + kBorder;
    if (IsVisibleHScroll())
        rect.bottom += kScrollBarExtent + kBorder;
    rect.left += GetFixedColumnWidth();
    rect.top += GetFixedRowHeight();
    if (rect.left >= rect.right || rect.top >= rect.bottom) {
        ShowScrollBar(SB_BOTH, FALSE);
        return;
    }
    int visibleWidth = rect.Width(), visibleHeight = rect.Height();
    const int virtualWidth = GetVirtualWidth() - GetFixedColumnWidth();
    const int virtualHeight = GetVirtualHeight() - GetFixedRowHeight();
    if (visibleHeight < virtualHeight)
        visibleWidth -= kScrollBarExtent;
    if (visibleWidth < virtualWidth)
        visibleHeight -= kScrollBarExtent;

    if (visibleHeight < virtualHeight) {
        EnableScrollBars(SB_VERT, TRUE);
        m_nVScrollMax = virtualHeight - 1;
    } else {
        EnableScrollBars(SB_VERT, FALSE);
        m_nVScrollMax = 0;
    }
    if (visibleWidth < virtualWidth) {
        EnableScrollBars(SB_HORZ, TRUE);
        m_nHScrollMax = virtualWidth - 1;
    } else {
        EnableScrollBars(SB_HORZ, FALSE);
        m_nHScrollMax = 0;
    }

    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_PAGE | SIF_RANGE;
    info.nMin = 0;
    info.nMax = m_nHScrollMax;
    info.nPage = m_nHScrollMax > 0 ? static_cast<UINT>(std::max(visibleWidth, 0)) : 0;
    SetScrollInfo(SB_HORZ, &info, TRUE);
    info.fMask |= SIF_DISABLENOSCROLL;
    info.nMax = m_nVScrollMax;
    info.nPage = m_nVScrollMax > 0 ? static_cast<UINT>(std::max(visibleHeight, 0)) : 0;
    SetScrollInfo(SB_VERT, &info, TRUE);
    m_idTopLeftCell.row = -1;
}

void CLQGridCtrl::EnableScrollBars(int nBar, BOOL bEnable)
{
    const auto apply = [&](int bar, int bit) {
        if (((m_nBarState & bit) != 0) == (bEnable != 0))
            return;
        ShowScrollBar(static_cast<UINT>(bar), bEnable);
        m_nBarState = bEnable ? (m_nBarState | bit) : (m_nBarState & ~bit);
    };
    if (nBar == SB_HORZ || nBar == SB_BOTH)
        apply(SB_HORZ, 1);
    if (nBar == SB_VERT || nBar == SB_BOTH)
        apply(SB_VERT, 2);
}

int CLQGridCtrl::GetScrollPos32(int nBar, BOOL bGetTrackPos)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    if (!GetSafeHwnd() || !GetScrollInfo(nBar, &info, bGetTrackPos ? SIF_TRACKPOS : SIF_POS))
        return 0;
    return bGetTrackPos ? info.nTrackPos : info.nPos;
}

BOOL CLQGridCtrl::SetScrollPos32(int nBar, int nPos, BOOL bRedraw)
{
    m_idTopLeftCell.row = -1;
    m_idTopLeftCell.col = -1;
    if (!GetSafeHwnd())
        return FALSE;
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_POS;
    info.nPos = nPos;
    return SetScrollInfo(nBar, &info, bRedraw);
}

void CLQGridCtrl::ScrollAxis(bool vertical, UINT nSBCode)
{
    if (!GetSafeHwnd())
        return;
    EndEditing();
    const int bar = vertical ? SB_VERT : SB_HORZ;
    const std::vector<UINT>& sizes = vertical ? m_arRowHeights : m_arColWidths;
    const int count = vertical ? m_nRows : m_nCols;
    const int fixed = vertical ? m_nFixedRows : m_nFixedCols;
    const int scrollMax = vertical ? m_nVScrollMax : m_nHScrollMax;
    const int pos = GetScrollPos32(bar);
    const CLQCellID topLeft = GetTopleftNonFixedCell();
    const int first = vertical ? topLeft.row : topLeft.col;
    CRect client;
    GetClientRect(&client);
    // The scrolling part: below the fixed rows or right of the fixed columns.
    CRect area = client;
    if (vertical)
        area.top = GetFixedRowHeight();
    else
        area.left = GetFixedColumnWidth();
    const int page =
        vertical ? client.Height() - GetFixedRowHeight() : client.Width() - GetFixedColumnWidth();
    const auto moveTo = [&](int newPos, bool all) {
        SetScrollPos32(bar, newPos);
        if (GetScrollPos32(bar) != pos)
            InvalidateRect(all ? nullptr : static_cast<LPCRECT>(&area));
    };
    switch (nSBCode) {
    case SB_LINEDOWN:
        if (pos < scrollMax && first >= 0 && first < count) {
            int line = first;
            while (line < count - 1 && sizes[static_cast<std::size_t>(line)] < 1)
                ++line;
            moveTo(pos + static_cast<int>(sizes[static_cast<std::size_t>(line)]), false);
        }
        break;
    case SB_LINEUP:
        if (pos > 0 && first > fixed && first <= count) {
            int line = first - 1;
            while (line > fixed && sizes[static_cast<std::size_t>(line)] < 1)
                --line;
            moveTo(std::max(0, pos - static_cast<int>(sizes[static_cast<std::size_t>(line)])), false);
        }
        break;
    case SB_PAGEDOWN:
        if (pos < scrollMax)
            moveTo(std::min(scrollMax, pos + std::max(page, 0)), false);
        break;
    case SB_PAGEUP:
        if (pos > 0)
            moveTo(std::max(0, pos - std::max(page, 0)), false);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        SetScrollPos32(bar, GetScrollPos32(bar, TRUE));
        if (GetTopleftNonFixedCell() != topLeft)
            InvalidateRect(&area);
        break;
    }
    case SB_TOP:
        if (pos > 0)
            moveTo(0, true);
        break;
    case SB_BOTTOM:
        if (pos < scrollMax)
            moveTo(scrollMax, true);
        break;
    default:
        break;
    }
}

void CLQGridCtrl::OnVScroll(UINT nSBCode, UINT, CWnd*) { ScrollAxis(true, nSBCode); }

void CLQGridCtrl::OnHScroll(UINT nSBCode, UINT, CWnd*) { ScrollAxis(false, nSBCode); }

void CLQGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    if (s_bInOnSize || !GetSafeHwnd())
        return;
    s_bInOnSize = true;
    EndEditing();
    CWnd::OnSize(nType, cx, cy);
    ResetScrollBars();
    s_bInOnSize = false;
}

void CLQGridCtrl::EnsureVisible(int nRow, int nCol)
{
    if (!m_bAllowDraw || !GetSafeHwnd() || !IsValid(nRow, nCol))
        return;
    QPointer<CWnd> focus = GetFocus();
    const CLQGridCellRange visible = GetVisibleNonFixedCellRange();
    for (int col = visible.GetMaxCol() + 1; col <= nCol; ++col)
        if (m_arColWidths[static_cast<std::size_t>(col)] > 0)
            SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    for (int col = std::max(nCol, 0); col < visible.GetMinCol(); ++col)
        if (m_arColWidths[static_cast<std::size_t>(col)] > 0)
            SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    for (int row = visible.GetMaxRow() + 1; row <= nRow; ++row)
        if (m_arRowHeights[static_cast<std::size_t>(row)] > 0)
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    for (int row = std::max(nRow, 0); row < visible.GetMinRow(); ++row)
        if (m_arRowHeights[static_cast<std::size_t>(row)] > 0)
            SendMessage(WM_VSCROLL, SB_LINEUP, 0);

    CRect client;
    GetClientRect(&client);
    CRect cellRect;
    // Each step must move the view; a view that cannot scroll further ends the loop.
    while (GetCellRect(nRow, nCol, &cellRect) && cellRect.right > client.right &&
           cellRect.left > GetFixedColumnWidth()) {
        const int before = GetScrollPos32(SB_HORZ);
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        if (GetScrollPos32(SB_HORZ) == before)
            break;
    }
    while (GetCellRect(nRow, nCol, &cellRect) && cellRect.bottom > client.bottom &&
           cellRect.top > GetFixedRowHeight()) {
        const int before = GetScrollPos32(SB_VERT);
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        if (GetScrollPos32(SB_VERT) == before)
            break;
    }
    if (focus)
        focus->SetFocus();
}

// ---- Automatic sizing ---------------------------------------------------------------------------------

BOOL CLQGridCtrl::AutoSizeColumn(int nCol, UINT nAutoSizeStyle, BOOL bResetScroll)
{
    if (nCol < 0 || nCol >= m_nCols || m_arColWidths[static_cast<std::size_t>(nCol)] == 0 || !GetSafeHwnd())
        return FALSE;
    CDC* dc = GetDC();
    if (!dc)
        return FALSE;
    const UINT style = nAutoSizeStyle ? nAutoSizeStyle : static_cast<UINT>(m_nAutoSizeColumnStyle);
    const int startRow = (style & GVS_HEADER) ? 0 : m_nFixedRows;
    const int endRow = (style & GVS_DATA) ? m_nRows - 1 : m_nFixedRows - 1;
    if (m_bVirtualMode)
        SendCacheHintToParent(CLQGridCellRange(startRow, nCol, endRow, nCol));
    LONG width = 0;
    for (int row = startRow; row <= endRow; ++row)
        if (CLQGridCellBase* cell = GetCell(row, nCol))
            width = std::max(width, cell->GetCellExtent(dc).cx);
    if (m_bVirtualMode)
        SendCacheHintToParent(CLQGridCellRange());
    m_arColWidths[static_cast<std::size_t>(nCol)] = static_cast<UINT>(std::max<LONG>(width, 0));
    ReleaseDC(dc);
    m_idTopLeftCell.col = -1;
    if (bResetScroll)
        ResetScrollBars();
    return TRUE;
}

BOOL CLQGridCtrl::AutoSizeRow(int nRow, BOOL bResetScroll)
{
    if (nRow < 0 || nRow >= m_nRows || m_arRowHeights[static_cast<std::size_t>(nRow)] == 0 || !GetSafeHwnd())
        return FALSE;
    CDC* dc = GetDC();
    if (!dc)
        return FALSE;
    if (m_bVirtualMode)
        SendCacheHintToParent(CLQGridCellRange(nRow, 0, nRow, m_nCols - 1));
    LONG height = 0;
    for (int col = 0; col < m_nCols; ++col)
        if (CLQGridCellBase* cell = GetCell(nRow, col))
            height = std::max(height, cell->GetCellExtent(dc).cy);
    if (m_bVirtualMode)
        SendCacheHintToParent(CLQGridCellRange());
    m_arRowHeights[static_cast<std::size_t>(nRow)] = static_cast<UINT>(std::max<LONG>(height, 0));
    ReleaseDC(dc);
    m_idTopLeftCell.row = -1;
    if (bResetScroll)
        ResetScrollBars();
    return TRUE;
}

void CLQGridCtrl::AutoSizeColumns(UINT nAutoSizeStyle)
{
    for (int col = 0; col < m_nCols; ++col)
        if (m_arColWidths[static_cast<std::size_t>(col)] > 0)
            AutoSizeColumn(col, nAutoSizeStyle, FALSE);
    ResetScrollBars();
}

void CLQGridCtrl::AutoSizeRows()
{
    for (int row = 0; row < m_nRows; ++row)
        if (m_arRowHeights[static_cast<std::size_t>(row)] > 0)
            AutoSizeRow(row, FALSE);
    ResetScrollBars();
}

void CLQGridCtrl::AutoSize(UINT nAutoSizeStyle)
{
    if (!GetSafeHwnd())
        return;
    CDC* dc = GetDC();
    if (!dc)
        return;
    const UINT style = nAutoSizeStyle ? nAutoSizeStyle : static_cast<UINT>(m_nAutoSizeColumnStyle);
    const int startRow = (style & GVS_HEADER) ? 0 : m_nFixedRows;
    const int endRow = (style & GVS_DATA) ? m_nRows - 1 : m_nFixedRows - 1;
    if (m_bVirtualMode)
        SendCacheHintToParent(CLQGridCellRange(startRow, 0, endRow, m_nCols - 1));
    // The rows and columns shown before sizing are the ones sized; hidden ones stay hidden.
    std::vector<int> rows, cols;
    for (int row = std::max(startRow, 0); row <= endRow; ++row)
        if (m_arRowHeights[static_cast<std::size_t>(row)] > 0) {
            rows.push_back(row);
            m_arRowHeights[static_cast<std::size_t>(row)] = 1;
        }
    for (int col = 0; col < m_nCols; ++col)
        if (m_arColWidths[static_cast<std::size_t>(col)] > 0) {
            cols.push_back(col);
            m_arColWidths[static_cast<std::size_t>(col)] = 0;
        }
    for (int col : cols) {
        for (int row : rows) {
            CLQGridCellBase* cell = GetCell(row, col);
            if (!cell)
                continue;
            const CSize extent = cell->GetCellExtent(dc);
            UINT& width = m_arColWidths[static_cast<std::size_t>(col)];
            UINT& height = m_arRowHeights[static_cast<std::size_t>(row)];
            width = std::max(width, static_cast<UINT>(std::max<LONG>(extent.cx, 0)));
            height = std::max(height, static_cast<UINT>(std::max<LONG>(extent.cy, 0)));
        }
    }
    if (m_bVirtualMode)
        SendCacheHintToParent(CLQGridCellRange());
    ReleaseDC(dc);
    m_idTopLeftCell = CLQCellID();
    ResetScrollBars();
    Refresh();
}

void CLQGridCtrl::ExpandToFitAxis(bool columns, BOOL bExpandFixed)
{
    const int count = columns ? m_nCols : m_nRows;
    const int fixed = columns ? m_nFixedCols : m_nFixedRows;
    std::vector<UINT>& sizes = columns ? m_arColWidths : m_arRowHeights;
    if (count == 0 || (!bExpandFixed && count <= fixed))
        return;
    EnableScrollBars(columns ? SB_HORZ : SB_VERT, FALSE);
    const int first = bExpandFixed ? 0 : fixed;
    int expandable = 0, firstExpandable = -1;
    for (int i = first; i < count; ++i)
        if (sizes[static_cast<std::size_t>(i)] > 0) {
            ++expandable;
            if (firstExpandable < 0)
                firstExpandable = i;
        }
    if (expandable == 0)
        return;
    CRect client;
    GetClientRect(&client);
    const long long difference = static_cast<long long>(columns ? client.Width() : client.Height()) -
                                 (columns ? GetVirtualWidth() : GetVirtualHeight());
    const long long each = difference / expandable;
    // Sizes are unsigned: a shrink stops at 0 instead of wrapping round.
    const auto grow = [&](std::size_t i, long long by) {
        sizes[i] = static_cast<UINT>(std::clamp<long long>(sizes[i] + by, 0, 0x7FFFFFFF));
    };
    for (int i = first; i < count; ++i)
        if (sizes[static_cast<std::size_t>(i)] > 0)
            grow(static_cast<std::size_t>(i), each);
    const long long remainder = (difference < 0 ? -difference : difference) % expandable;
    for (long long k = 0; k < remainder && firstExpandable + k < count; ++k) {
        const auto i = static_cast<std::size_t>(firstExpandable + k);
        if (sizes[i] > 0)
            grow(i, difference > 0 ? 1 : -1);
    }
    m_idTopLeftCell = CLQCellID();
    Refresh();
    ResetScrollBars();
}

void CLQGridCtrl::ExpandColumnsToFit(BOOL bExpandFixed) { ExpandToFitAxis(true, bExpandFixed); }

void CLQGridCtrl::ExpandRowsToFit(BOOL bExpandFixed) { ExpandToFitAxis(false, bExpandFixed); }

void CLQGridCtrl::ExpandToFit(BOOL bExpandFixed)
{
    ExpandColumnsToFit(bExpandFixed);
    ExpandRowsToFit(bExpandFixed);
    ExpandColumnsToFit(bExpandFixed);
    Refresh();
}

void CLQGridCtrl::ExpandLastColumn()
{
    int last = m_nCols - 1;
    while (last >= 0 && m_arColWidths[static_cast<std::size_t>(last)] == 0)
        --last;
    if (last <= 0)
        return;
    EnableScrollBars(SB_HORZ, FALSE);
    CRect client;
    GetClientRect(&client);
    const int virtualWidth = GetVirtualWidth();
    if (client.Width() > virtualWidth) {
        m_arColWidths[static_cast<std::size_t>(last)] += static_cast<UINT>(client.Width() - virtualWidth);
        Refresh();
    }
    ResetScrollBars();
}

void CLQGridCtrl::AutoFill()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int width = std::max(m_cellDefault.GetWidth(), 1), height = std::max(m_cellDefault.GetHeight(), 1);
    SetColumnCount(client.Width() / width + 1);
    SetRowCount(client.Height() / height + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    ExpandColumnsToFit(TRUE);
    ExpandRowsToFit(TRUE);
    ExpandColumnsToFit(TRUE);
    Refresh();
}
