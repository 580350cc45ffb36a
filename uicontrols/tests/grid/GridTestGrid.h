/*
 * Builds a grid's settings and cells without a window, so that tests can drive and inspect them
 * directly. The constructor fills the row table with heap cells that point back to the grid. Tests
 * then change state through small setters, while the overrides answer from a plain set and record
 * what reaches them. Cells are held as raw pointers, so whatever drops a row deletes its cells
 * first.
 */
#pragma once
// A grid of standard cells for the cell and settings tests: the window's share (selection, messages)
// is played by the test.

#include <lquiex/CLQGridCell.h>
#include <lquiex/CLQGridSettings.h>

#include <mfc/CString.h>

#include <set>
#include <utility>

class TestGrid : public CLQGridSettings
{
public:
    TestGrid(int rows, int cols, int fixedRows = 0, int fixedCols = 0)
    {
        // White for the plain default and grey 192 for the three fixed ones: a colour read from a
        // cell tells which kind of default it came from.
        for (CLQGridDefaultCell* c :
             {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef}) {
            c->SetGrid(this);
            c->SetTextClr(RGB(0, 0, 0));
            c->SetBackClr(c == &m_cellDefault ? RGB(255, 255, 255) : RGB(192, 192, 192));
        }
        m_nFixedRows = fixedRows;
        m_nFixedCols = fixedCols;
        m_nRows = rows;
        m_nCols = cols;
        for (int r = 0; r < rows; ++r) {
            m_RowData.push_back(std::make_unique<CLQGridRow>());
            for (int c = 0; c < cols; ++c) {
                auto* cell = new CLQGridCell;
                cell->SetGrid(this);
                cell->SetCoords(r, c);
                // The two tests add up. With one fixed row and one fixed column, cell (0,0) gets
                // both GVIS_FIXEDCOL and GVIS_FIXEDROW, while (0,2) gets only GVIS_FIXEDROW beside
                // GVIS_FIXED.
                if (c < fixedCols)
                    cell->SetState(cell->GetState() | GVIS_FIXED | GVIS_FIXEDCOL);
                if (r < fixedRows)
                    cell->SetState(cell->GetState() | GVIS_FIXED | GVIS_FIXEDROW);
                m_RowData.back()->push_back(cell);
            }
        }
    }
    ~TestGrid() override
    {
        // A row emptied by DropRow is null here, hence the check.
        for (auto& row : m_RowData)
            if (row)
                for (CLQGridCellBase* cell : *row)
                    delete cell;
    }

    BOOL IsCellSelected(int row, int col) const override { return m_selected.count({row, col}) != 0; }
    int GetSelectedCount() const override { return static_cast<int>(m_selected.size()); }
    void ResetSelectedRange() override
    {
        ++m_resets;
        m_selected.clear();
    }
    LRESULT SendMessageToParent(int row, int col, int message) override
    {
        // Packs the cell into one number: row 2, column 5 becomes 2005. Cells stay distinct only
        // while columns are below 1000.
        m_lastMessage = {row * 1000 + col, message};
        return 7;
    }
    LRESULT SendDisplayRequestToParent(GV_DISPINFO* info) override
    {
        ++m_requests;
        info->item.strText = CString("r") + CString(std::to_string(info->item.row)) + "c" +
                             CString(std::to_string(info->item.col));
        return 1;
    }

    CLQGridCell* Cell(int row, int col) { return static_cast<CLQGridCell*>(GetCell(row, col)); }
    void SetVirtual(BOOL on)
    {
        // Switching virtual mode on frees the stored cells; switching it off only clears the flag
        // and does not build them again.
        m_bVirtualMode = on;
        if (on) {
            for (auto& row : m_RowData)
                for (CLQGridCellBase* cell : *row)
                    delete cell;
            m_RowData.clear();
        }
    }
    void SetFocus(CLQCellID cell) { m_idCurrentCell = cell; }
    void SetLines(int mode) { m_nGridLines = mode; }
    void SetSort(int col) { m_nSortColumn = col; }
    void SetList(BOOL on) { m_bListMode = on; }
    void Select(int row, int col) { m_selected.insert({row, col}); }
    void DropRow(int row)
    {
        auto& cells = m_RowData[static_cast<std::size_t>(row)];
        for (CLQGridCellBase* cell : *cells)
            delete cell;
        // The slot stays in the table as a null row, so the rows after it keep their indexes.
        cells.reset();
    }
    using CLQGridSettings::SetCell;

    std::set<std::pair<int, int>> m_selected;
    int m_resets = 0;
    int m_requests = 0;
    std::pair<int, int> m_lastMessage{-1, -1};
};
