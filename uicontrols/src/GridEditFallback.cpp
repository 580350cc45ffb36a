/*
 * Supplies the grid's cell edit check, the commit of edited text, the mapping from a point to a
 * cell, and selection by dragging. An edit passes through the editable check, the parent's begin
 * notification, the write, validation and the parent's end notification, and is rolled back if
 * either of the last two refuses. Hit testing and selection both work from the fixed row and
 * column counts.
 */
#include <lquiex/CLQGridCtrl.h>

int CLQGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    if (!m_bEditable)
        return 0;
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    // A position without a cell object counts as editable; an existing read-only cell does not.
    return cell && cell->IsReadOnly() ? 0 : 1;
}

void CLQGridCtrl::ValidateAndModifyCellContents(int nRow, int nCol, const char* str)
{
    if (!IsCellEditable(nRow, nCol))
        return;
    // A negative reply from the parent vetoes the edit before anything has changed.
    if (static_cast<int>(SendMessageToParent(nRow, nCol, static_cast<int>(GVN_BEGINLABELEDIT))) < 0)
        return;
    const CString old = GetItemText(nRow, nCol);
    const CString text = str ? str : "";
    if (text == old)
        return;
    // Read before SetItemText so that a refused edit can put back the earlier flag along with the
    // old text.
    const BOOL wasModified = GetModified(nRow, nCol);
    // Written before validation, so ValidateEdit and the parent's end handler run with the new
    // text already in the cell.
    SetItemText(nRow, nCol, text.GetString());
    if (ValidateEdit(nRow, nCol, text.GetString()) &&
        static_cast<int>(SendMessageToParent(nRow, nCol, static_cast<int>(GVN_ENDLABELEDIT))) >= 0) {
        SetModified(TRUE, nRow, nCol);
        RedrawCell(nRow, nCol);
    } else {
        SetItemText(nRow, nCol, old.GetString());
        SetModified(wasModified, nRow, nCol);
    }
}

CLQCellID CLQGridCtrl::GetCellFromPt(CPoint point, BOOL bAllowFixedCellCheck)
{
    const CLQCellID topLeft = GetTopleftNonFixedCell();
    if (!bAllowFixedCellCheck && !IsValid(topLeft))
        return CLQCellID(-1, -1);
    // Turns one coordinate into a row or column index, or -1 if nothing is there. Scrolled cells
    // start at the top left non-fixed cell, placed right after the fixed area: with a fixed height
    // of 20, top row 5 and rows of 18, y = 45 passes edge 38 and stops at 56, giving row 6.
    const auto find = [&](bool rows, int p) {
        const int fixedCount = rows ? m_nFixedRows : m_nFixedCols;
        const int count = rows ? m_nRows : m_nCols;
        const int fixedSize = rows ? GetFixedRowHeight() : GetFixedColumnWidth();
        if (p < 0)
            return -1;
        if (p < fixedSize) {
            if (!bAllowFixedCellCheck)
                return -1;
            long long edge = 0;
            for (int i = 0; i < fixedCount; ++i) {
                edge += rows ? GetRowHeight(i) : GetColumnWidth(i);
                if (edge > p)
                    return i;
            }
            return fixedCount;
        }
        long long edge = fixedSize;
        for (int i = rows ? topLeft.row : topLeft.col; i >= 0 && i < count; ++i) {
            edge += rows ? GetRowHeight(i) : GetColumnWidth(i);
            if (edge > p)
                return i;
        }
        return -1;
    };
    CLQCellID cell(find(true, point.y), find(false, point.x));
    // A hit inside a merged area is reported as the cell that stands for the whole merge.
    if (IsValid(cell))
        if (const CLQGridCellBase* c = GetCell(cell.row, cell.col); c && c->IsMergeWithOthers())
            cell = c->GetMergeCellID();
    return cell;
}

void CLQGridCtrl::OnSelecting(const CLQCellID& currentCell)
{
    if (!m_bEnableSelection || !IsValid(currentCell))
        return;
    // Without a valid anchor the current cell serves as both ends of the range.
    const CLQCellID start = IsValid(m_SelectionStartCell) ? m_SelectionStartCell : currentCell;
    // Mode 1 selects all non-fixed cells, 2 whole columns, 3 whole rows and 4 a block. Min and max
    // allow dragging in any direction: from (5,4) to (2,7), mode 4 selects rows 2 to 5 and columns
    // 4 to 7.
    switch (GetMouseMode()) {
    case 1:
        SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1);
        break;
    case 2:
        SetSelectedRange(m_nFixedRows, std::min(start.col, currentCell.col), m_nRows - 1,
                         std::max(start.col, currentCell.col));
        break;
    case 3:
        SetSelectedRange(std::min(start.row, currentCell.row), m_nFixedCols,
                         std::max(start.row, currentCell.row), m_nCols - 1);
        break;
    case 4:
        SetSelectedRange(std::min(start.row, currentCell.row), std::min(start.col, currentCell.col),
                         std::max(start.row, currentCell.row), std::max(start.col, currentCell.col));
        break;
    default:
        break;
    }
}
