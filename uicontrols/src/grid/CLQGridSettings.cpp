/*
 * Gives access to the grid's cells and holds the four default cells for the free area, fixed rows,
 * fixed columns and their corner. Normally a cell comes from the stored rows. In virtual mode it
 * is put together on request: filled from the matching default cell, given its state by the grid,
 * completed by the callback or the parent, and copied into one shared cell.
 */
#include <lquiex/CLQGridSettings.h>

#include <mfc/Exceptions.h>

CLQGridSettings::CLQGridSettings() = default;

CLQGridSettings::~CLQGridSettings() = default;

CLQGridCellBase* CLQGridSettings::GetCell(int row, int col) const
{
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return nullptr;
    if (!m_bVirtualMode) {
        if (static_cast<std::size_t>(row) >= m_RowData.size() || !m_RowData[row])
            return nullptr;
        const CLQGridRow& cells = *m_RowData[row];
        // A row holding fewer cells than m_nCols contradicts the grid's own size, so this throws
        // instead of returning null as for a position outside the grid.
        if (static_cast<std::size_t>(col) >= cells.size())
            throw CInvalidArgException();
        return cells[col];
    }

    // One record and one cell for the whole process: a virtual-mode answer lives until the next one.
    static GV_DISPINFO dispInfo;
    static CLQGridCell cell;
    // Everything is filled in from the default cell first, so whoever answers need only set what
    // differs.
    CLQGridCellBase* def = GetDefaultCell(row < m_nFixedRows, col < m_nFixedCols);
    GV_ITEM& item = dispInfo.item;
    item.row = row;
    item.col = col;
    item.mask = GVIF_ALL;
    item.nState = 0;
    item.nFormat = def->GetFormat();
    item.iImage = def->GetImage();
    item.crBkClr = def->GetBackClr();
    item.crFgClr = def->GetTextClr();
    item.lParam = def->GetData();
    item.lfFont = def->GetFont() ? *def->GetFont() : LOGFONT{};
    item.nMargin = def->GetMargin();
    // The record is shared by all requests; without this, a cell that gets no answer would show
    // the text of the one before.
    item.strText.Empty();
    if (IsCellSelected(row, col))
        item.nState |= GVIS_SELECTED;
    if (row < m_nFixedRows)
        item.nState |= GVIS_FIXED | GVIS_FIXEDROW;
    if (col < m_nFixedCols)
        item.nState |= GVIS_FIXED | GVIS_FIXEDCOL;
    if (CLQCellID(row, col) == m_idCurrentCell)
        item.nState |= GVIS_FOCUSED;
    // A callback takes precedence, and the parent is asked only when none is set.
    if (m_pfnCallback)
        m_pfnCallback(&dispInfo, m_lParam);
    else
        const_cast<CLQGridSettings*>(this)->SendDisplayRequestToParent(&dispInfo);

    // Copied after the answer, so the callback or parent can override every value, including the
    // state worked out above.
    cell.SetImage(item.iImage);
    cell.SetState(item.nState);
    cell.SetFormat(item.nFormat);
    cell.SetData(item.lParam);
    cell.SetBackClr(item.crBkClr);
    cell.SetTextClr(item.crFgClr);
    cell.SetFont(&item.lfFont);
    cell.SetMargin(item.nMargin);
    cell.SetText(item.strText);
    cell.SetGrid(const_cast<CLQGridSettings*>(this));
    return &cell;
}

// Only for stored cells, as virtual mode has none. A null cell empties the place. The pointer held
// there before is overwritten and not deleted here.
BOOL CLQGridSettings::SetCell(int row, int col, CLQGridCellBase* cell)
{
    if (m_bVirtualMode || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return FALSE;
    if (static_cast<std::size_t>(row) >= m_RowData.size() || !m_RowData[row])
        return FALSE;
    CLQGridRow& cells = *m_RowData[row];
    if (static_cast<std::size_t>(col) >= cells.size())
        return FALSE;
    if (cell)
        cell->SetCoords(row, col);
    cells[col] = cell;
    return TRUE;
}

// The corner, fixed both ways, has to be tested first, or it would get the default of a fixed row.
CLQGridCellBase* CLQGridSettings::GetDefaultCell(BOOL fixedRow, BOOL fixedCol) const
{
    const CLQGridDefaultCell* cell = &m_cellDefault;
    if (fixedRow && fixedCol)
        cell = &m_cellFixedRowColDef;
    else if (fixedRow)
        cell = &m_cellFixedRowDef;
    else if (fixedCol)
        cell = &m_cellFixedColDef;
    // The default cells are the grid's own; cells read and the grid's setters change them.
    return const_cast<CLQGridDefaultCell*>(cell);
}

// Lists the matches row by row, replacing what the array held. The result is 0 only when the grid
// has no rows; 1 does not mean that a cell was found, so look at the size of the array.
int CLQGridSettings::GetCellFromMeasureOrder(int order, CArray<CLQCellID, CLQCellID>& cells) const
{
    cells.RemoveAll();
    if (m_RowData.empty())
        return 0;
    for (std::size_t row = 0; row < m_RowData.size(); ++row) {
        if (!m_RowData[row])
            continue;
        const CLQGridRow& rowCells = *m_RowData[row];
        for (std::size_t col = 0; col < rowCells.size(); ++col)
            if (rowCells[col] && rowCells[col]->GetMeasureOrder() == order)
                cells.Add(CLQCellID(static_cast<int>(row), static_cast<int>(col)));
    }
    return 1;
}

CSize CLQGridSettings::GetCellTextExtent(int row, int col) const
{
    CLQGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetTextExtent(cell->GetText(), nullptr) : CSize(0, 0);
}

// Covers the three fixed defaults and leaves that of the free cells as it is.
void CLQGridSettings::SetFixedTextColor(COLORREF color)
{
    m_cellFixedRowDef.SetTextClr(color);
    m_cellFixedColDef.SetTextClr(color);
    m_cellFixedRowColDef.SetTextClr(color);
}

void CLQGridSettings::SetFixedBkColor(COLORREF color)
{
    m_cellFixedRowDef.SetBackClr(color);
    m_cellFixedColDef.SetBackClr(color);
    m_cellFixedRowColDef.SetBackClr(color);
}

// The margin becomes unsigned, so a negative value would turn into a huge one.
void CLQGridSettings::SetDefCellMargin(int margin)
{
    for (CLQGridDefaultCell* c :
         {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
        c->SetMargin(static_cast<UINT>(margin));
}

void CLQGridSettings::SetDefCellHeight(int height)
{
    for (CLQGridDefaultCell* c :
         {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
        c->SetHeight(height);
}

void CLQGridSettings::SetDefCellWidth(int width)
{
    for (CLQGridDefaultCell* c :
         {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
        c->SetWidth(width);
}

// The reset is needed on both sides, because SetSelectedRange does nothing while selection is off.
// When switching off, the first call clears the cells; when switching on, the second one does.
void CLQGridSettings::EnableSelection(BOOL enable)
{
    ResetSelectedRange();
    m_bEnableSelection = enable;
    ResetSelectedRange();
}
