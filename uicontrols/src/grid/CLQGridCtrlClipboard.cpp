/*
 * Turns the selected grid cells into tab and line feed text and writes such text back into cells.
 * Copy, cut and dragging out all start from the text built by CopyTextFromGrid, while paste and
 * drop both end in PasteTextToGrid, so the two must agree on separators and on skipping hidden
 * rows and columns. A cut or a finished move then blanks the selected cells through
 * CutSelectedText. During a drag, m_LastDragOverCell carries the highlighted cell from enter and
 * over to leave and drop. Clicks on headings sort the grid or select rows, columns or everything.
 */
#include <lquiex/CLQGridCtrl.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CPaintDC.h>
#include <mfcwnd/COleDataObject.h>
#include <mfcwnd/COleDataSource.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>
#include <mfc/CImageList.h>

#include <win32/Clipboard.h>
#include <win32/WindowInput.h>

#include <QApplication>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMouseIdle = 0;
constexpr int kMouseSelectAll = 1;
constexpr int kMouseSelectCol = 2;
constexpr int kMouseSelectRow = 3;
constexpr int kMouseDragging = 12;
constexpr UINT kWmPaste = 0x0302;

// Returns views into the caller's text, so that text must outlive the result. Empty pieces are
// kept: "a\t\tb" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char at)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Running one step past the last character closes the final piece, which has no separator
    // after it.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Gives back an owned string rather than a view because the paste code needs a terminated c_str().
// The blanks include '\r', so a field ending a "\r\n" line loses its carriage return: " 12 \r"
// becomes "12".
std::string trimmed(std::string_view text)
{
    const char* blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

// ---- Copy, cut and paste ------------------------------------------------------------------------------

COleDataSource* CLQGridCtrl::CopyTextFromGrid()
{
    const CLQGridCellRange range = GetSelectedCellRange();
    if (range.GetMinRow() < 0 || range.GetMinCol() < 0 || range.GetMaxRow() >= m_nRows ||
        range.GetMaxCol() >= m_nCols || range.GetMinRow() > range.GetMaxRow() ||
        range.GetMinCol() > range.GetMaxCol())
        return nullptr;
    // In virtual mode the parent is told which range is about to be read before any cell is
    // fetched; a hint with all bounds at -1 follows once the reading is done.
    if (m_bVirtualMode)
        SendCacheHintToParent(range);
    std::string text;
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row) {
        if (GetRowHeight(row) == 0)
            continue; // hidden rows give nothing, not even their line feed
        for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col) {
            if (GetColumnWidth(col) == 0)
                continue;
            // A cell inside the range but not selected adds no text, yet its tab is still written
            // below, so later fields keep their column. With A and C selected out of A, B, C the
            // line is "A\t\tC".
            const CLQGridCellBase* cell = GetCell(row, col);
            if (cell && IsCellSelected(row, col))
                text += cell->GetText();
            if (col != range.GetMaxCol())
                text += '\t';
        }
        if (row != range.GetMaxRow())
            text += '\n';
    }
    if (m_bVirtualMode)
        SendCacheHintToParent(CLQGridCellRange(-1, -1, -1, -1));
    auto* source = new COleDataSource;
    source->CacheText(CString(std::move(text)));
    return source;
}

namespace {

// The selection's text on the desktop clipboard; false when nothing valid is selected.
bool copyToClipboard(CLQGridCtrl& grid)
{
    std::unique_ptr<COleDataSource> source(grid.CopyTextFromGrid());
    return source && source->SetClipboard();
}

} // namespace

void CLQGridCtrl::OnEditCopy() { copyToClipboard(*this); }

// Cells are blanked only after the copy has succeeded, so a failed copy does not lose their text.
void CLQGridCtrl::OnEditCut()
{
    if (m_bEditable && copyToClipboard(*this))
        CutSelectedText();
}

void CLQGridCtrl::CutSelectedText()
{
    if (!m_bEditable)
        return;
    // The selection can change while cells are offered their new text.
    std::vector<CLQCellID> cells;
    cells.reserve(m_SelectedCellMap.size());
    for (const auto& entry : m_SelectedCellMap)
        cells.push_back(entry.second);
    for (const CLQCellID& cell : cells)
        ValidateAndModifyCellContents(cell.row, cell.col, "");
}

// Picks the starting cell in order of preference: the top left of the selection, then the current
// cell, then the first cell outside the headings.
void CLQGridCtrl::OnEditPaste()
{
    if (!m_bEditable)
        return;
    CLQCellID target;
    const CLQGridCellRange range = GetSelectedCellRange();
    if (IsValid(range))
        target = range.GetTopLeft();
    else if (IsValid(m_idCurrentCell))
        target = m_idCurrentCell;
    else
        target = GetTopleftNonFixedCell();
    if (!IsValid(target))
        return;
    // When the target is being edited in a CEdit, the paste goes to that control at its caret and
    // the grid's cells are not written. Any other kind of editor falls through to the grid paste.
    if (CLQGridCellBase* cell = GetCell(target.row, target.col); cell && cell->IsEditing()) {
        if (auto* edit = dynamic_cast<CEdit*>(cell->GetEditWnd())) {
            edit->SendMessage(kWmPaste, 0, 0);
            return;
        }
    }
    COleDataObject data;
    data.AttachClipboard();
    PasteTextToGrid(target, &data, TRUE);
}

// Finds the n-th visible row or column counting from start, where n = 0 is the first visible one
// at or after start. With rows 2 and 3 hidden, start 2 gives 4 for n = 0, and 5 for n = 1 if row 5
// is visible. The result can equal the row or column count or lie beyond it, so callers must check
// it before use.
int CLQGridCtrl::PasteTarget(bool rows, int start, int n) const
{
    const int count = rows ? m_nRows : m_nCols;
    int at = start;
    for (int i = 0;; ++i) {
        while (at < count && (rows ? GetRowHeight(at) : GetColumnWidth(at)) == 0)
            ++at;
        if (i == n || at >= count)
            return at;
        ++at;
    }
}

// Writes the text as a block whose top left is the given cell, skipping hidden rows and columns
// and dropping whatever runs past the grid's edge. Returns FALSE only when it refuses to start;
// TRUE does not say that every cell took its text.
BOOL CLQGridCtrl::PasteTextToGrid(CLQCellID cell, COleDataObject* dataObject, BOOL selectPastedCells)
{
    if (!IsValid(cell) || !m_bEditable || !dataObject || !dataObject->IsDataAvailable(CF_TEXT))
        return FALSE;
    if (const CLQGridCellBase* target = GetCell(cell.row, cell.col); target && target->IsReadOnly())
        return FALSE;
    // This string must stay alive through the loops, since the lines and fields are views into it.
    const CString text = dataObject->GetText();
    const std::string_view all(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    CLQGridCellRange pasted(cell.row, cell.col, cell.row, cell.col);
    // Fields end at tabs only, as copy writes them: a comma is part of a number such as 1,5.
    int row = cell.row;
    bool firstLine = true;
    for (std::string_view line : split(all, '\n')) {
        // Each line moves on from the row really used last, not from a line number, so hidden rows
        // consume no text. From row 1 with row 2 hidden, two lines land in rows 1 and 3.
        row = PasteTarget(true, firstLine ? cell.row : row + 1, 0);
        firstLine = false;
        if (row >= m_nRows)
            break;
        if (line.empty())
            continue; // an empty line takes its row and writes nothing
        int col = cell.col;
        bool firstField = true;
        for (std::string_view field : split(line, '\t')) {
            col = PasteTarget(false, firstField ? cell.col : col + 1, 0);
            firstField = false;
            if (col >= m_nCols)
                break;
            ValidateAndModifyCellContents(row, col, trimmed(field).c_str());
            if (CLQGridCellBase* written = GetCell(row, col))
                written->SetState(written->GetState() & ~GVIS_SELECTED);
            // Only the lower right corner grows, and only for fields that had a column to go to,
            // so text cut off at the edge does not widen the range.
            pasted.SetMaxRow(std::max(pasted.GetMaxRow(), row));
            pasted.SetMaxCol(std::max(pasted.GetMaxCol(), col));
        }
    }
    if (selectPastedCells) {
        SetSelectedRange(pasted.GetMinRow(), pasted.GetMinCol(), pasted.GetMaxRow(), pasted.GetMaxCol(),
                         TRUE);
    } else {
        // Bounds of -1 ask for no selection, in place of marking the pasted block.
        SetSelectedRange(-1, -1, -1, -1);
        Refresh();
    }
    return TRUE;
}

// Both notices go to the parent even when selection is disabled or the grid is empty. The range
// starts after the fixed rows and columns: 10 rows with 1 fixed give rows 1 to 9.
void CLQGridCtrl::OnEditSelectAll()
{
    SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, static_cast<int>(GVN_SELCHANGING));
    if (m_bEnableSelection && m_nRows > 0 && m_nCols > 0)
        SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1, FALSE);
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, static_cast<int>(GVN_SELCHANGED));
}

void CLQGridCtrl::OnUpdateEditCut(CCmdUI* cmdUI)
{
    if (cmdUI)
        cmdUI->Enable(m_bEditable && GetSelectedCount() > 0);
}

void CLQGridCtrl::OnUpdateEditCopy(CCmdUI* cmdUI)
{
    if (cmdUI)
        cmdUI->Enable(GetSelectedCount() > 0);
}

void CLQGridCtrl::OnUpdateEditPaste(CCmdUI* cmdUI)
{
    if (!cmdUI)
        return;
    const CLQCellID cell = m_idCurrentCell;
    const CLQGridCellBase* focus = IsValid(cell) ? GetCell(cell.row, cell.col) : nullptr;
    cmdUI->Enable(IsValid(cell) && m_bEditable && !(focus && focus->IsReadOnly()) &&
                  ::IsClipboardFormatAvailable(CF_TEXT));
}

void CLQGridCtrl::OnUpdateEditSelectAll(CCmdUI* cmdUI)
{
    if (cmdUI)
        cmdUI->Enable(m_bEnableSelection);
}

// ---- Drag and drop --------------------------------------------------------------------------------------

void CLQGridCtrl::OnBeginDrag()
{
    if (!m_bAllowDragAndDrop)
        return;
    // Owned here until the delete at the end; nothing may return early in between. A null source
    // ends the drag before the mouse mode changes.
    COleDataSource* source = CopyTextFromGrid();
    if (!source)
        return;
    const CLQGridCellRange range = GetSelectedCellRange();
    SendMessageToParent(range.GetMinRow(), range.GetMinCol(), static_cast<int>(GVN_BEGINDRAG));
    SetMouseMode(kMouseDragging);
    m_bLMouseButtonDown = FALSE;
    // The cells are blanked only if the target reports a move; a copy or a cancelled drag leaves
    // them as they are.
    if (source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, this) == DROPEFFECT_MOVE)
        CutSelectedText();
    delete source;
}

DWORD CLQGridCtrl::OnDragEnter(COleDataObject* dataObject, DWORD keyState, CPoint point)
{
    if (!m_bAllowDragAndDrop || !dataObject || !dataObject->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    // Remembered for the later drag calls: OnDragOver compares against it, OnDragLeave removes its
    // highlight and OnDrop pastes there.
    m_LastDragOverCell = GetCellFromPt(point, FALSE);
    if (!IsValid(m_LastDragOverCell) || !IsCellEditable(m_LastDragOverCell.row, m_LastDragOverCell.col))
        return DROPEFFECT_NONE;
    if (CLQGridCellBase* cell = GetCell(m_LastDragOverCell.row, m_LastDragOverCell.col))
        cell->SetState(cell->GetState() | GVIS_DROPHILITED);
    RedrawCell(m_LastDragOverCell);
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DWORD CLQGridCtrl::OnDragOver(COleDataObject* dataObject, DWORD keyState, CPoint point)
{
    if (!m_bAllowDragAndDrop || !m_bEditable || !dataObject || !dataObject->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    const CLQCellID over = GetCellFromPt(point, FALSE);
    // Off the cells, the highlight goes first, while the old position is still known. The reset to
    // -1 then makes OnDrop refuse, and makes the next valid cell count as a new one.
    if (!IsValid(over)) {
        OnDragLeave();
        m_LastDragOverCell = CLQCellID(-1, -1);
        return DROPEFFECT_NONE;
    }
    if (!IsCellEditable(over.row, over.col))
        return DROPEFFECT_NONE;
    // Highlighting and redrawing happen only when the pointer reaches another cell, not on each
    // mouse move within one. OnDragLeave must run before the assignment because it works on the
    // old value.
    if (over != m_LastDragOverCell) {
        OnDragLeave();
        m_LastDragOverCell = over;
        if (CLQGridCellBase* cell = GetCell(over.row, over.col))
            cell->SetState(cell->GetState() | GVIS_DROPHILITED);
        RedrawCell(over);
    }
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// Clears the highlight but keeps m_LastDragOverCell, which OnDrop relies on when it pastes after
// calling this.
void CLQGridCtrl::OnDragLeave()
{
    if (!IsValid(m_LastDragOverCell))
        return;
    if (CLQGridCellBase* cell = GetCell(m_LastDragOverCell.row, m_LastDragOverCell.col))
        cell->SetState(cell->GetState() & ~GVIS_DROPHILITED);
    RedrawCell(m_LastDragOverCell);
}

// Ignores the drop point and uses the cell last highlighted, so the text lands where the user saw
// the mark.
BOOL CLQGridCtrl::OnDrop(COleDataObject* dataObject, DWORD, CPoint)
{
    SetMouseMode(kMouseIdle);
    if (!m_bAllowDragAndDrop || !m_bEditable || !IsValid(m_LastDragOverCell))
        return FALSE;
    if (const CLQGridCellBase* cell = GetCell(m_LastDragOverCell.row, m_LastDragOverCell.col);
        cell && cell->IsReadOnly())
        return FALSE;
    OnDragLeave();
    return PasteTextToGrid(m_LastDragOverCell, dataObject, FALSE);
}

// Draws the current cell into a one-image list. The caller owns the list; null means there was no
// drawable cell or a GDI step failed.
CImageList* CLQGridCtrl::CreateDragImage(CPoint* hotSpot)
{
    CRect rect;
    if (!IsValid(m_idCurrentCell) || !GetCellRect(m_idCurrentCell, &rect))
        return nullptr;
    CLQGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col);
    if (!cell)
        return nullptr;
    // Moves the rectangle to the origin, since the bitmap is only as large as the cell: left 100,
    // right 180 becomes 0 to 80.
    rect.OffsetRect(-rect.left, -rect.top);
    CDC dc;
    CBitmap bitmap;
    // The bitmap takes the screen's format; a fresh memory DC's own would be black and white.
    CClientDC screen(this);
    if (!dc.CreateCompatibleDC(&screen) ||
        !bitmap.CreateCompatibleBitmap(&screen, rect.Width(), rect.Height()))
        return nullptr;
    HGDIOBJ old = dc.SelectObject(&bitmap);
    cell->Draw(&dc, m_idCurrentCell.row, m_idCurrentCell.col, rect, FALSE);
    // The bitmap has to leave the device context before the image list reads it, as GDI does not
    // let a selected bitmap be used elsewhere.
    dc.SelectObject(old);
    auto* list = new CImageList;
    if (!list->Create(rect.Width(), rect.Height(), ILC_MASK, 1, 1)) {
        delete list;
        return nullptr;
    }
    // The default cell's background colour serves as the mask, so pixels of that colour become
    // transparent in the dragged image.
    list->Add(&bitmap, m_cellDefault.GetBackClr());
    if (hotSpot)
        *hotSpot = CPoint(rect.Width(), rect.Height());
    return list;
}

// ---- Heading clicks ---------------------------------------------------------------------------------------

void CLQGridCtrl::OnFixedRowClick(CLQCellID& cell)
{
    if (!IsValid(cell))
        return;
    if (m_bSortOnClick) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Clicking the column already sorted flips the direction; another column starts ascending.
        SortItems(cell.col, cell.col == m_nSortColumn ? !m_bAscending : TRUE, 0);
        QApplication::restoreOverrideCursor();
        Invalidate();
    }
    if (m_bFixedColumnSelection) {
        // A click where the fixed rows and fixed columns cross selects everything rather than one
        // column.
        SetMouseMode(cell.col < m_nFixedCols ? kMouseSelectAll : kMouseSelectCol);
        OnSelecting(cell);
    }
}

void CLQGridCtrl::OnFixedColumnClick(CLQCellID& cell)
{
    if (!IsValid(cell))
        return;
    if (m_bFixedRowSelection) {
        SetMouseMode(cell.row < m_nFixedRows ? kMouseSelectAll : kMouseSelectRow);
        OnSelecting(cell);
    }
}
