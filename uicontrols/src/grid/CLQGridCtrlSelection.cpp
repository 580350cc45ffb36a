// The grid's focus cell, its selection and the start and end of in-place editing.

#include <lquiex/CLQGridCtrl.h>

#include <lquiex/CLQGridCellBase.h>

#include <mfc/CDC.h>

#include <algorithm>
#include <vector>

namespace {

// Both ends count as inside, so a range from row 2 to row 2 holds one row, and the all -1 range
// that clears a selection holds no real cell.
bool inRange(const CLQGridCellRange& range, int row, int col)
{
    return row >= range.GetMinRow() && row <= range.GetMaxRow() && col >= range.GetMinCol() &&
           col <= range.GetMaxCol();
}

} // namespace

// ---- Focus ------------------------------------------------------------------------------------------

CLQCellID CLQGridCtrl::SetFocusCell(int nRow, int nCol)
{
    // The earlier focus is returned to the caller; asking for the cell that already has it changes
    // and redraws nothing.
    const CLQCellID previous = m_idCurrentCell;
    if (previous == CLQCellID(nRow, nCol))
        return previous;
    // An index of -1 means "no focus" and passes through. Other indices below the fixed count move
    // to the first free row or column: with one fixed row, (0, 3) becomes (1, 3).
    if (nRow != -1 && nRow < m_nFixedRows)
        nRow = m_nFixedRows;
    if (nCol != -1 && nCol < m_nFixedCols)
        nCol = m_nFixedCols;
    // Assigned before any state change or redraw, because CLQGridSettings::GetCell works out the
    // focused bit of a virtual cell by comparing it with m_idCurrentCell.
    m_idCurrentCell = CLQCellID(nRow, nCol);
    const CLQCellID now = m_idCurrentCell;

    if (IsValid(previous)) {
        if (CLQGridCellBase* cell = GetCell(previous.row, previous.col))
            SetItemState(previous.row, previous.col, cell->GetState() & ~GVIS_FOCUSED);
        RedrawCell(previous);
        // When the focus is tracked, the headers of the old and new position are redrawn too, but
        // only along the axis that changed: a move from (2, 3) to (2, 5) redraws the header cells
        // of columns 3 and 5 and leaves the row header alone.
        if (m_bTrackFocusCell) {
            if (previous.col != now.col)
                for (int row = 0; row < m_nFixedRows; ++row)
                    RedrawCell(row, previous.col);
            if (previous.row != now.row)
                for (int col = 0; col < m_nFixedCols; ++col)
                    RedrawCell(previous.row, col);
        }
    }
    if (IsValid(now)) {
        if (CLQGridCellBase* cell = GetCell(now.row, now.col))
            SetItemState(now.row, now.col, cell->GetState() | GVIS_FOCUSED);
        RedrawCell(now);
        if (m_bTrackFocusCell) {
            if (previous.col != now.col)
                for (int row = 0; row < m_nFixedRows; ++row)
                    RedrawCell(row, now.col);
            if (previous.row != now.row)
                for (int col = 0; col < m_nFixedCols; ++col)
                    RedrawCell(now.row, col);
        }
    }
    return previous;
}

// ---- Selection --------------------------------------------------------------------------------------

BOOL CLQGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    if (!m_bEnableSelection)
        return FALSE;
    // The map alone answers in virtual mode. Asking GetCell here would recurse, since
    // CLQGridSettings::GetCell calls IsCellSelected to fill in the state of a virtual cell.
    if (m_bVirtualMode)
        return m_SelectedCellMap.count(CellKey(nRow, nCol)) != 0;
    const CLQGridCellBase* cell = IsValid(nRow, nCol) ? GetCell(nRow, nCol) : nullptr;
    return cell && (cell->GetState() & GVIS_SELECTED) != 0;
}

// Drops the remembered cells as well as the current ones; otherwise the next range selected
// through SetSelectedRange would bring them back. The focus is cleared even when selection is
// disabled, because SetFocusCell does not test that switch.
void CLQGridCtrl::ResetSelectedRange()
{
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    SetFocusCell(-1, -1);
}

// With a device context the cell is painted at once; without one it is only invalidated and
// painted later. Cells outside the visible range need neither.
void CLQGridCtrl::RefreshCellIn(int nRow, int nCol, CDC* dc, const CLQGridCellRange& visible)
{
    if (!inRange(visible, nRow, nCol))
        return;
    if (dc)
        RedrawCell(nRow, nCol, dc);
    else
        InvalidateCellRect(nRow, nCol);
}

// With bSelectCells set, the new range replaces the old selection: every cell in the map is
// deselected, the cells in m_PrevSelectedCellMap are added back, then the range itself is
// selected. Without it, only the cells of the range lose their selected bit and the rest stay. A
// negative nMinRow together with bSelectCells just clears.
void CLQGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint,
                                   BOOL bSelectCells)
{
    if (!m_bEnableSelection)
        return;
    // Taken only for an immediate repaint of an existing window, and given back at the end of the
    // method, so no return may be added in between.
    CDC* dc = bForceRepaint && GetSafeHwnd() ? GetDC() : nullptr;
    const CLQGridCellRange visible = GetSafeHwnd() ? GetVisibleNonFixedCellRange() : CLQGridCellRange();

    // Limits inside the fixed area move to the first free row or column, while negative ones keep
    // their meaning of "none". With one fixed row, rows 0 to 4 become rows 1 to 4.
    if (nMinRow >= 0 && nMinRow < m_nFixedRows)
        nMinRow = m_nFixedRows;
    if (nMaxRow >= 0 && nMaxRow < m_nFixedRows)
        nMaxRow = m_nFixedRows;
    if (nMinCol >= 0 && nMinCol < m_nFixedCols)
        nMinCol = m_nFixedCols;
    if (nMaxCol >= 0 && nMaxCol < m_nFixedCols)
        nMaxCol = m_nFixedCols;
    const CLQGridCellRange range(nMinRow, nMinCol, nMaxRow, nMaxCol);

    bool done = false;
    if (bSelectCells) {
        // Copy first: taking the selected bit off removes the entry from the map.
        std::vector<CLQCellID> selected;
        selected.reserve(m_SelectedCellMap.size());
        for (const auto& [key, id] : m_SelectedCellMap)
            selected.push_back(id);
        for (const CLQCellID& id : selected) {
            // An id outside the grid has no cell whose state could change, so only its map entry
            // goes.
            if (!IsValid(id)) {
                m_SelectedCellMap.erase(CellKey(id.row, id.col));
                continue;
            }
            SetItemState(id.row, id.col, GetItemState(id.row, id.col) & ~GVIS_SELECTED);
            m_SelectedCellMap.erase(CellKey(id.row, id.col));
            // Cells inside the new range are left to the selecting loop below, which saves
            // painting them twice.
            if (!inRange(range, id.row, id.col))
                RefreshCellIn(id.row, id.col, dc, visible);
        }
        // A list limited to a single row never takes the remembered cells back, as that would
        // leave more than one row selected.
        if (!(m_bListMode && m_bSingleRowSelection)) {
            if (nMinRow < 0) {
                done = true;
            } else if (nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0) {
                // The remembered cells join the new range, so an earlier selection can be extended
                // instead of replaced.
                for (const auto& [key, id] : m_PrevSelectedCellMap) {
                    if (!IsValid(id))
                        continue;
                    SetItemState(id.row, id.col, GetItemState(id.row, id.col) | GVIS_SELECTED);
                    RefreshCellIn(id.row, id.col, dc, visible);
                }
            }
        }
    }

    // The range is not cut to the size of the grid: with ten rows, a last row of 10 selects
    // nothing, although the old selection has already been cleared by then.
    if (!done && nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0 && nMaxRow < m_nRows &&
        nMaxCol < m_nCols && nMinRow <= nMaxRow && nMinCol <= nMaxCol) {
        for (int row = nMinRow; row <= nMaxRow; ++row)
            for (int col = nMinCol; col <= nMaxCol; ++col) {
                // Cells already in the wanted state are skipped, which avoids needless repainting
                // when a range overlaps the remembered cells.
                const bool selected = IsCellSelected(row, col) != 0;
                if (selected == (bSelectCells != 0))
                    continue;
                const UINT state = GetItemState(row, col);
                SetItemState(row, col, bSelectCells ? (state | GVIS_SELECTED) : (state & ~GVIS_SELECTED));
                RefreshCellIn(row, col, dc, visible);
            }
    }
    if (dc)
        ReleaseDC(dc);
}

void CLQGridCtrl::SetSelectedRange(const CLQGridCellRange& range, BOOL bForceRepaint, BOOL bSelectCells)
{
    SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(),
                     bForceRepaint, bSelectCells);
}

// Builds the bounding box of the selected cells, so it can contain unselected ones: (1, 4) and (3,
// 1) give rows 1 to 3 and columns 1 to 4.
CLQGridCellRange CLQGridCtrl::GetSelectedCellRange() const
{
    // Starts inside out, so the first cell sets all four limits. With nothing selected it is
    // returned like this, and a loop from minimum to maximum, as in ClearCells, runs zero times.
    CLQGridCellRange range(m_nRows, m_nCols, -1, -1);
    for (const auto& [key, id] : m_SelectedCellMap) {
        range.SetMinRow(std::min(range.GetMinRow(), id.row));
        range.SetMinCol(std::min(range.GetMinCol(), id.col));
        range.SetMaxRow(std::max(range.GetMaxRow(), id.row));
        range.SetMaxCol(std::max(range.GetMaxCol(), id.col));
    }
    return range;
}

void CLQGridCtrl::SelectAllCells()
{
    if (!m_bEnableSelection)
        return;
    SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1, FALSE, TRUE);
}

// The columns run from m_SelectionStartCell to the current cell, so the start cell must be set
// beforehand. Taking minimum and maximum lets the drag go either way: start 5 and current 2 select
// columns 2 to 5.
void CLQGridCtrl::SelectColumns(CLQCellID currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    if (!m_bEnableSelection || !IsValid(currentCell) || currentCell.col < m_nFixedCols)
        return;
    if (m_bSingleColSelection)
        SetSelectedRange(m_nFixedRows, currentCell.col, m_nRows - 1, currentCell.col, bForceRedraw,
                         bSelectCells);
    else
        SetSelectedRange(m_nFixedRows, std::min(m_SelectionStartCell.col, currentCell.col), m_nRows - 1,
                         std::max(m_SelectionStartCell.col, currentCell.col), bForceRedraw, bSelectCells);
}

// Works like SelectColumns along the other axis, except that the limit to a single row counts only
// in list mode.
void CLQGridCtrl::SelectRows(CLQCellID currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    if (!m_bEnableSelection || !IsValid(currentCell) || currentCell.row < m_nFixedRows)
        return;
    if (m_bListMode && m_bSingleRowSelection)
        SetSelectedRange(currentCell.row, m_nFixedCols, currentCell.row, m_nCols - 1, bForceRedraw,
                         bSelectCells);
    else
        SetSelectedRange(std::min(m_SelectionStartCell.row, currentCell.row), m_nFixedCols,
                         std::max(m_SelectionStartCell.row, currentCell.row), m_nCols - 1, bForceRedraw,
                         bSelectCells);
}

// A current cell in the fixed area leaves the selection as it is; SetSelectedRange alone would
// move such a limit to the first free cell and select from there.
void CLQGridCtrl::SelectCells(CLQCellID currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    if (!m_bEnableSelection || !IsValid(currentCell) || currentCell.row < m_nFixedRows ||
        currentCell.col < m_nFixedCols)
        return;
    SetSelectedRange(GetMergedCellRange(m_SelectionStartCell, currentCell), bForceRedraw, bSelectCells);
}

// Called as the mouse selects; m_nMouseMode decides what the current cell extends. The FALSE
// passed on means that changed cells are invalidated, not painted at once.
void CLQGridCtrl::OnSelecting(const CLQCellID& currentCell)
{
    if (!m_bEnableSelection)
        return;
    switch (m_nMouseMode) {
    case GVMOUSE_SELECT_ALL:
        SelectAllCells();
        break;
    case GVMOUSE_SELECT_COL:
        SelectColumns(currentCell, FALSE, TRUE);
        break;
    case GVMOUSE_SELECT_ROW:
        SelectRows(currentCell, FALSE, TRUE);
        break;
    case GVMOUSE_SELECT_CELLS:
        SelectCells(currentCell, FALSE, TRUE);
        break;
    default:
        break;
    }
}

// Finds the next cell that has at least one of the states asked for in nFlags, in the direction
// also given there. The given cell itself is not tested, so passing each result back in walks
// through the matches. A default CLQCellID means there are no more.
CLQCellID CLQGridCtrl::GetNextItem(const CLQCellID& cell, int nFlags) const
{
    const auto matches = [&](int row, int col) {
        const UINT state = GetItemState(row, col);
        return ((nFlags & GVNI_FOCUSED) && (state & GVIS_FOCUSED)) ||
               ((nFlags & GVNI_SELECTED) && (state & GVIS_SELECTED)) ||
               ((nFlags & GVNI_DROPHILITED) && (state & GVIS_DROPHILITED)) ||
               ((nFlags & GVNI_READONLY) && (state & GVIS_READONLY)) ||
               ((nFlags & GVNI_FIXED) && (state & GVIS_FIXED)) ||
               ((nFlags & GVNI_MODIFIED) && (state & GVIS_MODIFIED));
    };
    const int firstRow = cell.row <= 0 ? m_nFixedRows : cell.row;
    // Compared with the whole mask, so sharing a single bit with it is not enough to choose this
    // search.
    if ((nFlags & GVNI_ALL) == GVNI_ALL) {
        // Reads on row by row: from (2, 3) in a grid of six columns with one fixed, the order is
        // (2, 4), (2, 5), (3, 1). Only the first row starts in the middle.
        int col = cell.col <= 0 ? m_nFixedCols : cell.col + 1;
        for (int row = firstRow; row < m_nRows; ++row, col = m_nFixedCols)
            for (; col < m_nCols; ++col)
                if (matches(row, col))
                    return CLQCellID(row, col);
        return CLQCellID();
    }
    if ((nFlags & GVNI_AREA) == GVNI_AREA) {
        // Unlike the search above, every row starts at the same column: from (2, 3) only columns 4
        // and up are tested, in row 2 and all rows below.
        const int firstCol = cell.col <= 0 ? m_nFixedCols : cell.col + 1;
        for (int row = firstRow; row < m_nRows; ++row)
            for (int col = firstCol; col < m_nCols; ++col)
                if (matches(row, col))
                    return CLQCellID(row, col);
        return CLQCellID();
    }
    // The four directions follow one row or column and exclude each other; if several are given,
    // the first in this order wins.
    if (nFlags & GVNI_ABOVE) {
        for (int row = cell.row - 1; row >= m_nFixedRows; --row)
            if (matches(row, cell.col))
                return CLQCellID(row, cell.col);
    } else if (nFlags & GVNI_BELOW) {
        for (int row = cell.row + 1; row < m_nRows; ++row)
            if (matches(row, cell.col))
                return CLQCellID(row, cell.col);
    } else if (nFlags & GVNI_TOLEFT) {
        for (int col = cell.col - 1; col >= m_nFixedCols; --col)
            if (matches(cell.row, col))
                return CLQCellID(cell.row, col);
    } else if (nFlags & GVNI_TORIGHT) {
        for (int col = cell.col + 1; col < m_nCols; ++col)
            if (matches(cell.row, col))
                return CLQCellID(cell.row, col);
    }
    return CLQCellID();
}

// ---- Editing ----------------------------------------------------------------------------------------

BOOL CLQGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    if (!m_bEditable)
        return FALSE;
    return (GetItemState(nRow, nCol) & GVIS_READONLY) == 0;
}

// Reaches the editor through the focus cell, so the focus must still be on the edited cell when
// this is called.
void CLQGridCtrl::EndEditing()
{
    const CLQCellID cell = GetFocusCell();
    if (!IsValid(cell))
        return;
    if (CLQGridCellBase* focus = GetCell(cell.row, cell.col))
        focus->EndEdit();
}

void CLQGridCtrl::OnEditCell(int nRow, int nCol, CPoint point, UINT nChar)
{
    HideTitleTip();
    if (!IsValid(nRow, nCol) || !IsCellEditable(nRow, nCol))
        return;
    // Scrolling comes first, because the rectangle handed to the editor depends on where the cell
    // ends up.
    EnsureVisible(nRow, nCol);
    CRect rect;
    if (!IsCellVisible(nRow, nCol) || !GetCellRect(nRow, nCol, &rect))
        return;
    // A negative answer from the parent forbids the edit. The cell is fetched only afterwards,
    // since the parent's handler may have changed the grid.
    if (SendMessageToParent(nRow, nCol, static_cast<int>(GVN_BEGINLABELEDIT)) < 0)
        return;
    if (CLQGridCellBase* cell = GetCell(nRow, nCol))
        cell->Edit(nRow, nCol, rect, point, IDC_INPLACE_CONTROL, nChar);
}

int CLQGridCtrl::ValidateEdit(int nRow, int nCol, const char* str)
{
    CLQGridCellBase* cell = GetCell(nRow, nCol);
    // Without a cell there is nothing to object, so the text counts as valid.
    return cell ? cell->ValidateEdit(str) : TRUE;
}

// Writes the text first, then asks the cell and the parent, and puts the old text back if either
// refuses. Unchanged text ends early, without a message and without marking the grid as modified.
void CLQGridCtrl::StoreAcceptedText(int nRow, int nCol, const CString& text)
{
    CLQGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return;
    const CString oldText = cell->GetText();
    if (text == oldText)
        return;
    const UINT oldState = cell->GetState();
    const BOOL oldModified = m_bModified;
    // Stored before the parent is asked, so that its handler already reads the new text from the
    // grid.
    SetItemText(nRow, nCol, text);
    if (ValidateEdit(nRow, nCol, text) &&
        SendMessageToParent(nRow, nCol, static_cast<int>(GVN_ENDLABELEDIT)) >= 0) {
        SetModified(TRUE, nRow, nCol);
    } else if (CLQGridCellBase* again = GetCell(nRow, nCol)) {
        // The parent may have changed the grid while it was asked: the cell is taken again.
        again->SetText(oldText);
        // Only the modified bit goes back to its old value; other state bits the parent may have
        // set meanwhile are kept.
        again->SetState((again->GetState() & ~GVIS_MODIFIED) | (oldState & GVIS_MODIFIED));
        m_bModified = oldModified;
    }
    RedrawCell(nRow, nCol);
}

void CLQGridCtrl::OnEndEditCell(int nRow, int nCol, CString str)
{
    StoreAcceptedText(nRow, nCol, str);
    // The cell is told that editing is over even if the text was unchanged or refused, and is
    // fetched again because StoreAcceptedText calls the parent.
    if (CLQGridCellBase* cell = GetCell(nRow, nCol))
        cell->OnEndEdit();
}

// Changes a cell without an editor but with the same begin and end messages, so the parent can
// refuse here too. A null string empties the cell.
void CLQGridCtrl::ValidateAndModifyCellContents(int nRow, int nCol, const char* str)
{
    if (!IsCellEditable(nRow, nCol))
        return;
    if (SendMessageToParent(nRow, nCol, static_cast<int>(GVN_BEGINLABELEDIT)) < 0)
        return;
    StoreAcceptedText(nRow, nCol, str ? str : "");
}

void CLQGridCtrl::ClearCells(CLQGridCellRange selection)
{
    for (int row = selection.GetMinRow(); row <= selection.GetMaxRow(); ++row)
        for (int col = selection.GetMinCol(); col <= selection.GetMaxCol(); ++col)
            if (GetRowHeight(row) > 0 && GetColumnWidth(col) > 0)
                ValidateAndModifyCellContents(row, col, "");
    Refresh();
}

void CLQGridCtrl::OnEndInPlaceEdit(NMHDR* nmhdr, LRESULT* result)
{
    if (result)
        *result = 0;
    if (!GetSafeHwnd() || !nmhdr)
        return;
    auto* dispInfo = reinterpret_cast<GV_DISPINFO*>(nmhdr);
    const GV_ITEM& item = dispInfo->item;
    // The key that closed the editor arrives in lParam.
    const UINT key = static_cast<UINT>(item.lParam);
    OnEndEditCell(item.row, item.col, item.strText);
    // VK_PRIOR to VK_DOWN covers the paging keys, End, Home and the four arrows. The text is
    // already stored at this point; OnKeyDown then moves the focus, and editing goes on in
    // whichever cell has it afterwards.
    if (key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN)) {
        OnKeyDown(key, 0, 0);
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), key);
    }
}

UINT CLQGridCtrl::OnGetDlgCode()
{
    constexpr UINT wantArrows = 0x0001, wantTab = 0x0002, wantChars = 0x0080;
    // With Ctrl held down Tab is not claimed, which leaves it to the dialog for moving on to
    // another control.
    if (!m_bHandleTabKey || IsKeyDown(VK_CONTROL))
        return wantArrows | wantChars;
    return wantArrows | wantTab | wantChars;
}
