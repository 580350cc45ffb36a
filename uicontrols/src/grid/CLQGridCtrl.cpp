/*
 * Runs the grid's window and messages, its rows and columns, its cells and the notices to its
 * parent. Each row is a vector of raw cell pointers that the grid owns: CreateCell makes the
 * cells, DestroyCell frees them, and the vectors, sizes and counts have to change along with them.
 * In virtual mode no cells are stored, only counts and sizes, and SettableCell returns null. A
 * structural change adjusts these together and then resets the scroll bars, while selected cells
 * are also kept in a map of their own.
 */
#include <lquiex/CLQGridCtrl.h>

#include <lquiex/CLQGridCell.h>

#include <mfcwnd/DialogMessages.h>

#include <mfc/CDC.h>
#include <mfc/CFont.h>

#include <gdi/GdiObject.h>
#include <gdi/SysColor.h>

#include <QGuiApplication>
#include <QStyleHints>

#include <cstdarg>
#include <new>

namespace GridMsg {
// The values are those of the Windows messages and MFC commands with the same names; WindowProc
// matches on them, so they must stay equal to what senders use.
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_IME_CHAR = 0x0286;
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_EDIT_SELECT_ALL = 57642;
} // namespace GridMsg

namespace {

// Qt's wheel setting stands for the desktop's "WheelScrollLines"; 3 when there is none.
int wheelScrollLines()
{
    // Style hints need a QGuiApplication; with a plain core application, or none yet, the cast
    // gives null and the fallback is used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const int lines = QGuiApplication::styleHints()->wheelScrollLines();
        if (lines > 0)
            return lines;
    }
    return 3;
}

bool s_bInInitialise = false;

} // namespace

IMPLEMENT_DYNCREATE(CLQGridCtrl, CWnd)

CLQGridCtrl::CLQGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
{
    RegisterWindowClass();
    // There is no OLE to initialise on this platform, so its failure box never shows.
    m_crWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    // SetupDefaultCells copies these colours into the default cells, so they are read before it
    // runs.
    m_crWindowColour = ::GetSysColor(COLOR_WINDOW);
    m_cr3DFace = ::GetSysColor(COLOR_3DFACE);
    m_crShadow = ::GetSysColor(COLOR_3DSHADOW);
    m_crGridLineColour = RGB(192, 192, 192);
    m_nRowsPerWheelNotch = wheelScrollLines();
    // CreateCell returns null without a runtime class, so this has to be set before the counts
    // below make any cells.
    m_pRtcDefault = RUNTIME_CLASS(CLQGridCell);
    SetupDefaultCells();
    m_crGridBkColour = m_crShadow;
    SetRowCount(nRows);
    SetColumnCount(nCols);
    // A fixed count above the number of rows or columns makes the grid grow to fit, so the final
    // size can exceed nRows and nCols.
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
    m_crTTipBackClr = CLR_DEFAULT;
    m_crTTipTextClr = CLR_DEFAULT;
    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();
}

CLQGridCtrl::~CLQGridCtrl()
{
    // The rows hold plain pointers, so destroying the containers alone would not free the cells.
    DeleteAllItems();
    DestroyWindow();
}

// ---- Overridable operations owned by the file, clipboard, printing and editing support ----------------

// ---- Cells --------------------------------------------------------------------------------------------

CLQGridCellBase* CLQGridCtrl::CreateCell(int nRow, int nCol)
{
    // Makes a cell of the default type for a place in the grid but does not store it: the caller
    // has to put it into the row. The result is null if the type is not a cell type or no object
    // could be created.
    if (!m_pRtcDefault || !m_pRtcDefault->IsDerivedFrom(RUNTIME_CLASS(CLQGridCellBase)))
        return nullptr;
    CObject* object = m_pRtcDefault->CreateObject();
    auto* cell = dynamic_cast<CLQGridCellBase*>(object);
    if (!cell) {
        delete object;
        return nullptr;
    }
    cell->SetGrid(this);
    cell->SetCoords(nRow, nCol);
    // The fixed bits depend on the counts at this moment; MarkFixedCells corrects them when a
    // count changes later. A cell in both a fixed row and a fixed column gets all three bits.
    if (nCol < m_nFixedCols)
        cell->SetState(cell->GetState() | GVIS_FIXED | GVIS_FIXEDCOL);
    if (nRow < m_nFixedRows)
        cell->SetState(cell->GetState() | GVIS_FIXED | GVIS_FIXEDROW);
    CLQGridCellBase* defaultCell = cell->GetDefaultCell();
    cell->SetFormat(defaultCell ? defaultCell->GetFormat() : 0);
    return cell;
}

// Frees the cell but leaves its pointer in the row, so the caller must clear, resize or erase that
// slot. The selection entry goes first, and in virtual mode too, so no selected key outlives its
// cell.
void CLQGridCtrl::DestroyCell(int nRow, int nCol)
{
    m_SelectedCellMap.erase(CellKey(nRow, nCol));
    if (m_bVirtualMode)
        return; // the one transient cell of virtual mode is not ours to free
    CLQGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return;
    cell->SetState(0);
    delete cell;
}

BOOL CLQGridCtrl::SetDefaultCellType(const CRuntimeClass* cls)
{
    // Only cells created from now on get the new type; existing ones stay as they are.
    if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(CLQGridCellBase)))
        return FALSE;
    m_pRtcDefault = cls;
    return TRUE;
}

BOOL CLQGridCtrl::SetCellType(int nRow, int nCol, const CRuntimeClass* cls)
{
    if (m_bVirtualMode || !IsValid(nRow, nCol) || !cls || !cls->IsDerivedFrom(RUNTIME_CLASS(CLQGridCellBase)))
        return FALSE;
    CObject* object = cls->CreateObject();
    auto* cell = dynamic_cast<CLQGridCellBase*>(object);
    if (!cell) {
        delete object;
        return FALSE;
    }
    // The old cell's contents are copied over, the new cell is put in place and only then is the
    // old one deleted, so the grid does not refer to a freed cell in between.
    CLQGridCellBase* old = GetCell(nRow, nCol);
    if (old)
        *cell = *old;
    SetCell(nRow, nCol, cell);
    delete old;
    return TRUE;
}

// ---- Window -------------------------------------------------------------------------------------------

BOOL CLQGridCtrl::RegisterWindowClass()
{
    // Windows here need no registered class: "LQGridCtrl" is the name Create passes.
    return TRUE;
}

// Makes the window and gives each existing row and column the default cell's size, replacing sizes
// that were set earlier. The rows and columns themselves can be older than the window, as the
// constructor already makes them.
BOOL CLQGridCtrl::Create(const RECT& rect, CWnd* parent, UINT nID, DWORD dwStyle)
{
    if (!CWnd::Create("LQGridCtrl", nullptr, dwStyle, rect, parent, nID))
        return FALSE;
    Initialise();
    m_TitleTip.SetParentWnd(this);
    try {
        m_arRowHeights.assign(static_cast<std::size_t>(m_nRows),
                              static_cast<UINT>(m_cellDefault.GetHeight()));
        m_arColWidths.assign(static_cast<std::size_t>(m_nCols), static_cast<UINT>(m_cellDefault.GetWidth()));
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    ResetScrollBars();
    return TRUE;
}

BOOL CLQGridCtrl::Initialise()
{
    if (s_bInInitialise)
        return FALSE;
    s_bInInitialise = true;
    // The client edge of the design is drawn by the widget style here; there is no frame to recompute.
    s_bInInitialise = false;
    return TRUE;
}

void CLQGridCtrl::SetupDefaultCells()
{
    for (CLQGridDefaultCell* cell :
         {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef})
        cell->SetGrid(this);
    m_cellDefault.SetTextClr(m_crWindowText);
    m_cellDefault.SetBackClr(m_crWindowColour);
    for (CLQGridDefaultCell* cell : {&m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef}) {
        cell->SetTextClr(m_crWindowText);
        cell->SetBackClr(m_cr3DFace);
    }
}

void CLQGridCtrl::OnSysColorChange()
{
    const COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    for (CLQGridDefaultCell* cell :
         {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef}) {
        // A colour that still equals the recorded system colour is taken as not customised and
        // follows the change; any other stays.
        if (cell->GetTextClr() == m_crWindowText)
            cell->SetTextClr(text);
        if (cell->GetBackClr() == m_crWindowColour)
            cell->SetBackClr(window);
    }
    if (m_crGridBkColour == m_crShadow)
        m_crGridBkColour = ::GetSysColor(COLOR_3DSHADOW);
    // The recorded values are replaced last, because the comparisons above need the old ones.
    m_crWindowText = text;
    m_crWindowColour = window;
    m_cr3DFace = ::GetSysColor(COLOR_3DFACE);
    m_crShadow = ::GetSysColor(COLOR_3DSHADOW);
}

LRESULT CLQGridCtrl::OnSetFont(WPARAM hFont, LPARAM lParam)
{
    const LRESULT result = DefWindowProc(GridMsg::WM_SETFONT, hFont, lParam);
    LOGFONT lf{};
    // A null handle, or one that does not yield a full LOGFONT, leaves the cells' fonts alone.
    if (hFont && ::GetObjectA(reinterpret_cast<HGDIOBJ>(hFont), sizeof(LOGFONT), &lf) == sizeof(LOGFONT)) {
        for (CLQGridDefaultCell* cell :
             {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef})
            cell->SetFont(&lf);
        Refresh();
    }
    return result;
}

LRESULT CLQGridCtrl::OnGetFont(WPARAM, LPARAM)
{
    CFont* font = m_cellDefault.GetFontObject();
    return font ? reinterpret_cast<LRESULT>(font->GetSafeHandle()) : 0;
}

LRESULT CLQGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case GridMsg::WM_SYSCOLORCHANGE: {
        const LRESULT result = DefWindowProc(message, wParam, lParam);
        OnSysColorChange();
        return result;
    }
    case GridMsg::WM_SETFONT:
        return OnSetFont(wParam, lParam);
    case GridMsg::WM_GETFONT:
        return OnGetFont(wParam, lParam);
    case GridMsg::WM_GETDLGCODE:
        return OnGetDlgCode();
    // Editing and input.
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // Only the end of editing from the in-place control is handled here; other notices go on
        // to the base class.
        if (header && header->code == GVN_ENDLABELEDIT && header->idFrom == IDC_INPLACE_CONTROL) {
            LRESULT result = 0;
            OnEndInPlaceEdit(header, &result);
            return result;
        }
        break;
    }
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)),
               HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case GridMsg::WM_IME_CHAR:
        return OnImeChar(wParam, lParam);
    case WM_CAPTURECHANGED:
        OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
        return 0;
    case WM_RBUTTONDOWN:
        // OnRButtonDown is for derived controls; the message itself only gets default processing.
        return DefWindowProc(message, wParam, lParam);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case GridMsg::ID_EDIT_CUT:
            OnEditCut();
            return 0;
        case GridMsg::ID_EDIT_COPY:
            OnEditCopy();
            return 0;
        case GridMsg::ID_EDIT_PASTE:
            OnEditPaste();
            return 0;
        case GridMsg::ID_EDIT_SELECT_ALL:
            OnEditSelectAll();
            return 0;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---- Rows and columns ---------------------------------------------------------------------------------

BOOL CLQGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0)
        return FALSE;
    if (nRows == m_nRows)
        return TRUE;
    BOOL result = TRUE;
    // A column of -1 drops the remembered top left cell, which may no longer be right once the
    // rows change.
    m_idTopLeftCell.col = -1;
    if (nRows < m_nFixedRows)
        m_nFixedRows = nRows;
    // The focus moves away before its row is deleted, while the cell still exists.
    if (m_idCurrentCell.row >= nRows)
        SetFocusCell(-1, -1);
    if (nRows < m_nRows) {
        if (!m_bVirtualMode) {
            for (int row = nRows; row < m_nRows; ++row) {
                for (int col = 0; col < m_nCols; ++col) {
                    DestroyCell(row, col);
                    if (m_RowData[static_cast<std::size_t>(row)])
                        (*m_RowData[static_cast<std::size_t>(row)])[static_cast<std::size_t>(col)] = nullptr;
                }
            }
            m_RowData.resize(static_cast<std::size_t>(nRows));
        }
        m_nRows = nRows;
    }
    try {
        const UINT height = static_cast<UINT>(m_cellDefault.GetHeight());
        m_arRowHeights.resize(static_cast<std::size_t>(nRows), height);
        if (!m_bVirtualMode) {
            m_RowData.reserve(static_cast<std::size_t>(nRows));
            // m_nRows rises with each row added, so if memory runs out the count covers only rows
            // that are really in m_RowData. Going from 3 to 5 adds rows 3 and 4; after shrinking,
            // the counts are already equal and nothing is added.
            while (m_nRows < nRows) {
                const int row = m_nRows;
                m_arRowHeights[static_cast<std::size_t>(row)] = height;
                m_RowData.push_back(std::make_unique<CLQGridRow>(static_cast<std::size_t>(m_nCols), nullptr));
                ++m_nRows;
                for (int col = 0; col < m_nCols; ++col)
                    (*m_RowData.back())[static_cast<std::size_t>(col)] = CreateCell(row, col);
            }
        } else {
            m_nRows = nRows;
        }
    } catch (const std::bad_alloc&) {
        result = FALSE;
    }
    SetModified(TRUE, -1, -1);
    ResetScrollBars();
    Refresh();
    return result;
}

// Works like SetRowCount, but a column is spread over all the rows: surplus cells are freed row by
// row, the row vectors are resized, and new cells are made in the columns from the old count up.
// An unchanged count returns TRUE without any work.
BOOL CLQGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0)
        return FALSE;
    if (nCols == m_nCols)
        return TRUE;
    BOOL result = TRUE;
    m_idTopLeftCell.col = -1;
    if (nCols < m_nFixedCols)
        m_nFixedCols = nCols;
    if (m_idCurrentCell.col >= nCols)
        SetFocusCell(-1, -1);
    const int oldCols = m_nCols;
    // The pointers freed here stay in the rows until the resize below cuts them off, so nothing
    // may read these columns in between.
    if (nCols < oldCols && !m_bVirtualMode) {
        for (int row = 0; row < m_nRows; ++row)
            for (int col = nCols; col < oldCols; ++col)
                DestroyCell(row, col);
    }
    try {
        const UINT width = static_cast<UINT>(m_cellFixedColDef.GetWidth());
        m_arColWidths.resize(static_cast<std::size_t>(nCols), width);
        if (!m_bVirtualMode) {
            for (auto& rowData : m_RowData)
                if (rowData)
                    rowData->resize(static_cast<std::size_t>(nCols), nullptr);
        }
        m_nCols = nCols;
        if (!m_bVirtualMode) {
            for (int row = 0; row < m_nRows; ++row) {
                CLQGridRow* rowData = m_RowData[static_cast<std::size_t>(row)].get();
                if (!rowData)
                    continue;
                for (int col = oldCols; col < nCols; ++col)
                    (*rowData)[static_cast<std::size_t>(col)] = CreateCell(row, col);
            }
        }
    } catch (const std::bad_alloc&) {
        result = FALSE;
    }
    SetModified(TRUE, -1, -1);
    ResetScrollBars();
    Refresh();
    return result;
}

// Shared by both directions; rows picks which count, limit and resize call apply. Asking for more
// fixed lines than exist first adds the missing ones.
BOOL CLQGridCtrl::SetFixedLines(bool rows, int n)
{
    int& fixedCount = rows ? m_nFixedRows : m_nFixedCols;
    if (n < 0)
        return FALSE;
    if (n == fixedCount)
        return TRUE;
    ResetForStructureChange();
    if (n > (rows ? m_nRows : m_nCols) && !(rows ? SetRowCount(n) : SetColumnCount(n)))
        return FALSE;
    // MarkFixedCells reads the old count from the member, so the member changes only afterwards.
    MarkFixedCells(rows, n);
    fixedCount = n;
    // The scrolling part starts after the fixed lines, so its bars change with them.
    ResetScrollBars();
    Refresh();
    return TRUE;
}

// Updates the cells in the lines between the old and the new fixed count; the others keep their
// state. From 1 to 3 fixed rows that is rows 1 and 2, and back from 3 to 1 the same two.
void CLQGridCtrl::MarkFixedCells(bool rows, int n)
{
    const int old = rows ? m_nFixedRows : m_nFixedCols;
    const UINT own = rows ? GVIS_FIXEDROW : GVIS_FIXEDCOL;
    const int lines = rows ? m_nRows : m_nCols;
    const int across = rows ? m_nCols : m_nRows;
    const int otherFixed = rows ? m_nFixedCols : m_nFixedRows;
    if (m_bVirtualMode)
        return;
    for (int i = std::min(old, n); i < std::max(old, n) && i < lines; ++i) {
        for (int j = 0; j < across; ++j) {
            CLQGridCellBase* cell = rows ? GetCell(i, j) : GetCell(j, i);
            if (!cell)
                continue;
            // Lines that become fixed get both bits, and colours set on their cells earlier are
            // given up.
            if (n > old) {
                cell->SetState(cell->GetState() | GVIS_FIXED | own);
                cell->SetBackClr(CLR_DEFAULT);
                cell->SetTextClr(CLR_DEFAULT);
            } else if (j < otherFixed) {
                // Still fixed through the other direction.
                cell->SetState(cell->GetState() & ~own);
            } else {
                // With one fixed column, a row that is released keeps GVIS_FIXED in column 0, and
                // its cells from column 1 on lose it here.
                cell->SetState(cell->GetState() & ~(GVIS_FIXED | own));
                cell->SetBackClr(CLR_DEFAULT);
                cell->SetTextClr(CLR_DEFAULT);
            }
        }
    }
}

BOOL CLQGridCtrl::SetFixedRowCount(int nFixedRows) { return SetFixedLines(true, nFixedRows); }

BOOL CLQGridCtrl::SetFixedColumnCount(int nFixedCols) { return SetFixedLines(false, nFixedCols); }

// Called before lines are added, removed or switched in kind, since selection and focus are held
// as row and column numbers that could then point at other cells.
void CLQGridCtrl::ResetForStructureChange()
{
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    SetFocusCell(-1, -1);
    m_idTopLeftCell.col = -1;
}

int CLQGridCtrl::InsertRow(const char* strHeading, int nRow)
{
    // A negative nRow appends; otherwise it must name an existing row after the fixed ones, and
    // the new row goes in front of it. With 2 fixed rows out of 10, the values 2 to 9 are
    // accepted.
    if (nRow >= 0 && (nRow < m_nFixedRows || nRow >= m_nRows))
        return -1;
    ResetForStructureChange();
    // The heading goes into column 0, so a grid without columns gets one first.
    if (m_nCols == 0 && !SetColumnCount(1))
        return -1;
    try {
        if (nRow < 0) {
            nRow = m_nRows;
            m_arRowHeights.push_back(0);
            if (!m_bVirtualMode)
                m_RowData.push_back(std::make_unique<CLQGridRow>(static_cast<std::size_t>(m_nCols), nullptr));
        } else {
            // The height is only a placeholder, as the heading can be measured only once the row's
            // cells exist.
            m_arRowHeights.insert(m_arRowHeights.begin() + nRow, 0);
            if (!m_bVirtualMode)
                m_RowData.insert(m_RowData.begin() + nRow,
                                 std::make_unique<CLQGridRow>(static_cast<std::size_t>(m_nCols), nullptr));
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    ++m_nRows;
    if (!m_bVirtualMode) {
        CLQGridRow* rowData = m_RowData[static_cast<std::size_t>(nRow)].get();
        for (int col = 0; col < m_nCols; ++col)
            (*rowData)[static_cast<std::size_t>(col)] = CreateCell(nRow, col);
        SetItemText(nRow, 0, strHeading);
        SetModified(TRUE, nRow, 0);
    }
    // Without a heading the fixed row's default height is used; otherwise it is the height of the
    // text, kept at 0 or above before it is turned into an unsigned number.
    if (!strHeading || !*strHeading)
        m_arRowHeights[static_cast<std::size_t>(nRow)] = static_cast<UINT>(m_cellFixedRowDef.GetHeight());
    else
        m_arRowHeights[static_cast<std::size_t>(nRow)] =
            static_cast<UINT>(std::max<LONG>(GetTextExtent(nRow, 0, strHeading).cy, 0));
    PostSetMergedCellInsertRow(nRow);
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return nRow;
}

int CLQGridCtrl::InsertColumn(const char* strHeading, UINT nFormat, int nColumn)
{
    // A negative nColumn appends, and so does one equal to the column count. With 1 fixed column
    // out of 4, the values 1 to 4 are accepted.
    if (nColumn >= 0 && (nColumn < m_nFixedCols || nColumn > m_nCols))
        return -1;
    ResetForStructureChange();
    // The heading goes into row 0, so there has to be at least one row.
    if (m_nRows == 0 && !SetRowCount(1))
        return -1;
    if (nColumn < 0)
        nColumn = m_nCols;
    try {
        m_arColWidths.insert(m_arColWidths.begin() + nColumn, 0);
        if (!m_bVirtualMode) {
            for (int row = 0; row < m_nRows; ++row) {
                CLQGridRow* rowData = m_RowData[static_cast<std::size_t>(row)].get();
                if (!rowData)
                    return -1;
                rowData->insert(rowData->begin() + nColumn, nullptr);
            }
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    ++m_nCols;
    if (!m_bVirtualMode) {
        for (int row = 0; row < m_nRows; ++row)
            (*m_RowData[static_cast<std::size_t>(row)])[static_cast<std::size_t>(nColumn)] =
                CreateCell(row, nColumn);
        SetItemText(0, nColumn, strHeading);
        SetModified(TRUE, 0, nColumn);
        // CreateCell gave the cells the default format; nFormat replaces it in each row, the
        // heading included.
        for (int row = 0; row < m_nRows; ++row)
            SetItemFormat(row, nColumn, nFormat);
    }
    m_arColWidths[static_cast<std::size_t>(nColumn)] =
        static_cast<UINT>(std::max<LONG>(GetTextExtent(0, nColumn, strHeading ? strHeading : "").cx, 0));
    PostSetMergedCellInsertColumn(nColumn);
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return nColumn;
}

// Rows after nRow move up by one, so a caller that deletes several should go from the bottom.
BOOL CLQGridCtrl::DeleteRow(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows)
        return FALSE;
    ResetSelectedRange();
    // Merged cells are dealt with while the row and its cells still exist.
    PresetMergedCellDeleteRow(nRow);
    if (!m_bVirtualMode) {
        if (!m_RowData[static_cast<std::size_t>(nRow)])
            return FALSE;
        // The cells are freed before the row that lists them is erased, as they could not be
        // reached afterwards.
        for (int col = 0; col < m_nCols; ++col)
            DestroyCell(nRow, col);
        m_RowData.erase(m_RowData.begin() + nRow);
    }
    m_arRowHeights.erase(m_arRowHeights.begin() + nRow);
    --m_nRows;
    // Deleting a fixed row lowers the fixed count as well, so the next ordinary row does not
    // become fixed.
    if (nRow < m_nFixedRows)
        --m_nFixedRows;
    m_idTopLeftCell.col = -1;
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

BOOL CLQGridCtrl::DeleteColumn(int nColumn)
{
    if (nColumn < 0 || nColumn >= m_nCols)
        return FALSE;
    ResetSelectedRange();
    PresetMergedCellDeleteColumn(nColumn);
    if (!m_bVirtualMode) {
        for (int row = 0; row < m_nRows; ++row) {
            CLQGridRow* rowData = m_RowData[static_cast<std::size_t>(row)].get();
            if (!rowData)
                return FALSE;
            DestroyCell(row, nColumn);
            rowData->erase(rowData->begin() + nColumn);
        }
    }
    m_arColWidths.erase(m_arColWidths.begin() + nColumn);
    --m_nCols;
    if (nColumn < m_nFixedCols)
        --m_nFixedCols;
    m_idTopLeftCell.col = -1;
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

BOOL CLQGridCtrl::DeleteNonFixedRows()
{
    ResetForStructureChange();
    // Going from the bottom up keeps the numbers of the rows still to be deleted from shifting.
    for (int row = m_nRows - 1; row >= m_nFixedRows; --row)
        DeleteRow(row);
    return TRUE;
}

BOOL CLQGridCtrl::DeleteAllItems()
{
    ResetForStructureChange();
    m_arColWidths.clear();
    m_arRowHeights.clear();
    if (!m_bVirtualMode) {
        // The loops need the counts, so these are set to 0 only further down, after the cells are
        // freed.
        for (int row = 0; row < m_nRows; ++row)
            for (int col = 0; col < m_nCols; ++col)
                DestroyCell(row, col);
        m_RowData.clear();
    }
    m_SelectedCellMap.clear();
    m_idCurrentCell = CLQCellID();
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    m_idTopLeftCell = CLQCellID();
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

void CLQGridCtrl::SetVirtualMode(BOOL bVirtual)
{
    // The two modes store cells differently, so the grid is emptied before the switch and the
    // caller must set the counts again.
    DeleteAllItems();
    m_bVirtualMode = bVirtual;
    // Editing, sorting on click and selection through the fixed cells are turned off here and not
    // turned on again when virtual mode ends.
    if (bVirtual) {
        m_bEditable = FALSE;
        m_bSortOnClick = FALSE;
        m_nAutoSizeColumnStyle = GVS_HEADER;
        m_bFixedRowSelection = FALSE;
        m_bFixedColumnSelection = FALSE;
    }
}

void CLQGridCtrl::SetListMode(BOOL bEnableListMode)
{
    ResetForStructureChange();
    SetSortColumn(-1);
    m_bListMode = bEnableListMode;
    m_bFixedRowSelection = FALSE;
    Refresh();
}

BOOL CLQGridCtrl::IsValid(int nRow, int nCol) const
{
    return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols;
}

BOOL CLQGridCtrl::IsValid(const CLQGridCellRange& range) const
{
    // Bounds are inclusive, so the largest row allowed is m_nRows - 1, and a reversed range fails.
    return range.GetMinRow() >= 0 && range.GetMinCol() >= 0 && range.GetMaxRow() >= 0 &&
           range.GetMaxCol() >= 0 && range.GetMaxRow() < m_nRows && range.GetMaxCol() < m_nCols &&
           range.GetMinRow() <= range.GetMaxRow() && range.GetMinCol() <= range.GetMaxCol();
}

// Only upper limits are compared, so a negative index counts as fixed; the place has to be checked
// with IsValid first.
BOOL CLQGridCtrl::IsCellFixed(int nRow, int nCol) const { return nRow < m_nFixedRows || nCol < m_nFixedCols; }

CLQGridCellRange CLQGridCtrl::GetCellRange() const
{
    // For an empty grid this is 0, 0, -1, -1, which IsValid rejects.
    return CLQGridCellRange(0, 0, m_nRows - 1, m_nCols - 1);
}

// ---- Cell items ---------------------------------------------------------------------------------------

CLQGridCellBase* CLQGridCtrl::SettableCell(int nRow, int nCol) const
{
    // In virtual mode the grid stores no cell that could keep a written value; null lets the
    // setters report failure instead.
    return m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
}

BOOL CLQGridCtrl::GetItem(GV_ITEM* item)
{
    if (!item)
        return FALSE;
    CLQGridCellBase* cell = GetCell(item->row, item->col);
    if (!cell)
        return FALSE;
    // Only fields named in the mask are filled; the rest of the item keeps what the caller put
    // there.
    if (item->mask & GVIF_TEXT)
        item->strText = GetItemText(item->row, item->col);
    if (item->mask & GVIF_PARAM)
        item->lParam = cell->GetData();
    if (item->mask & GVIF_IMAGE)
        item->iImage = cell->GetImage();
    if (item->mask & GVIF_STATE)
        item->nState = cell->GetState();
    if (item->mask & GVIF_FORMAT)
        item->nFormat = cell->GetFormat();
    if (item->mask & GVIF_BKCLR)
        item->crBkClr = cell->GetBackClr();
    if (item->mask & GVIF_FGCLR)
        item->crFgClr = cell->GetTextClr();
    if (item->mask & GVIF_FONT) {
        if (const LOGFONT* lf = cell->GetFont())
            item->lfFont = *lf;
    }
    if (item->mask & GVIF_MARGIN)
        item->nMargin = cell->GetMargin();
    return TRUE;
}

BOOL CLQGridCtrl::SetItem(const GV_ITEM* item)
{
    if (!item)
        return FALSE;
    CLQGridCellBase* cell = SettableCell(item->row, item->col);
    if (!cell)
        return FALSE;
    SetModified(TRUE, item->row, item->col);
    if (item->mask & GVIF_TEXT)
        cell->SetText(item->strText);
    if (item->mask & GVIF_PARAM)
        cell->SetData(item->lParam);
    if (item->mask & GVIF_IMAGE)
        cell->SetImage(item->iImage);
    // This goes through SetItemState and not straight to the cell, so that the map of selected
    // cells stays in step.
    if (item->mask & GVIF_STATE)
        SetItemState(item->row, item->col, item->nState);
    if (item->mask & GVIF_FORMAT)
        cell->SetFormat(item->nFormat);
    if (item->mask & GVIF_BKCLR)
        cell->SetBackClr(item->crBkClr);
    if (item->mask & GVIF_FGCLR)
        cell->SetTextClr(item->crFgClr);
    if (item->mask & GVIF_FONT)
        cell->SetFont(&item->lfFont);
    if (item->mask & GVIF_MARGIN)
        cell->SetMargin(item->nMargin);
    return TRUE;
}

BOOL CLQGridCtrl::SetItemText(int nRow, int nCol, const char* str)
{
    return ChangeCell(nRow, nCol, true, [&](CLQGridCellBase& cell) { cell.SetText(str ? str : ""); });
}

BOOL CLQGridCtrl::SetItemTextV(int nRow, int nCol, const char* format, va_list args)
{
    if (!format || !SettableCell(nRow, nCol))
        return FALSE;
    // The text is formatted in full before the cell is touched, so an argument may point to the
    // cell's own text.
    CString text;
    text.FormatV(format, args);
    return SetItemText(nRow, nCol, text);
}

BOOL CLQGridCtrl::SetItemTextFmt(int nRow, int nCol, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const BOOL result = SetItemTextV(nRow, nCol, format, args);
    va_end(args);
    return result;
}

BOOL CLQGridCtrl::SetItemTextFmtID(int nRow, int nCol, UINT nID, ...)
{
    CString format;
    format.LoadString(nID);
    va_list args;
    va_start(args, nID);
    const BOOL result = SetItemTextV(nRow, nCol, format, args);
    va_end(args);
    return result;
}

BOOL CLQGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam)
{
    return ChangeCell(nRow, nCol, true, [&](CLQGridCellBase& cell) { cell.SetData(lParam); });
}

BOOL CLQGridCtrl::SetItemImage(int nRow, int nCol, int iImage)
{
    return ChangeCell(nRow, nCol, true, [&](CLQGridCellBase& cell) { cell.SetImage(iImage); });
}

BOOL CLQGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
    return ChangeCell(nRow, nCol, false, [&](CLQGridCellBase& cell) { cell.SetFormat(nFormat); });
}

BOOL CLQGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr)
{
    return ChangeCell(nRow, nCol, false, [&](CLQGridCellBase& cell) { cell.SetBackClr(cr); });
}

BOOL CLQGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr)
{
    return ChangeCell(nRow, nCol, false, [&](CLQGridCellBase& cell) { cell.SetTextClr(cr); });
}

BOOL CLQGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONT* lf)
{
    return ChangeCell(nRow, nCol, false, [&](CLQGridCellBase& cell) { cell.SetFont(lf); });
}

BOOL CLQGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
    // The map of selected cells is changed before the cell is looked up: in virtual mode there is
    // no cell to write to and FALSE is returned, yet the selection is still recorded.
    if (state & GVIS_SELECTED)
        m_SelectedCellMap[CellKey(nRow, nCol)] = CLQCellID(nRow, nCol);
    else
        m_SelectedCellMap.erase(CellKey(nRow, nCol));
    CLQGridCellBase* cell = SettableCell(nRow, nCol);
    if (!cell)
        return FALSE;
    // The value replaces the whole old state, so callers must include the bits they want to keep,
    // as SetModified does.
    cell->SetState(state);
    return TRUE;
}

CString CLQGridCtrl::GetItemText(int nRow, int nCol) const
{
    const CLQGridCellBase* cell = IsValid(nRow, nCol) ? GetCell(nRow, nCol) : nullptr;
    return cell ? CString(cell->GetText()) : CString();
}

LPARAM CLQGridCtrl::GetItemData(int nRow, int nCol) const
{
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetData() : 0;
}

int CLQGridCtrl::GetItemImage(int nRow, int nCol) const
{
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetImage() : -1;
}

UINT CLQGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetFormat() : 0;
}

COLORREF CLQGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetBackClr() : 0;
}

COLORREF CLQGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetTextClr() : 0;
}

const LOGFONT* CLQGridCtrl::GetItemFont(int nRow, int nCol)
{
    if (const CLQGridCellBase* cell = GetCell(nRow, nCol))
        return cell->GetFont();
    return GetDefaultCell(nRow < m_nFixedRows, nCol < m_nFixedCols)->GetFont();
}

UINT CLQGridCtrl::GetItemState(int nRow, int nCol) const
{
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetState() : 0;
}

BOOL CLQGridCtrl::IsItemEditing(int nRow, int nCol)
{
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->IsEditing() : FALSE;
}

void CLQGridCtrl::SetModified(BOOL bModified, int nRow, int nCol)
{
    // A change to the sorted column, or to no particular column, ends the sort mark, and the
    // heading in row 0 is redrawn.
    if (nCol < 0 || nCol == m_nSortColumn) {
        if (m_nSortColumn >= 0)
            RedrawCell(0, m_nSortColumn);
        m_nSortColumn = -1;
    }
    if (nRow >= 0 && nCol >= 0) {
        if (CLQGridCellBase* cell = GetCell(nRow, nCol)) {
            const UINT state = cell->GetState();
            SetItemState(nRow, nCol, bModified ? (state | GVIS_MODIFIED) : (state & ~GVIS_MODIFIED));
        }
        // Marking one cell sets the grid's flag, but clearing one cell leaves it, since other
        // cells may still be changed.
        if (bModified)
            m_bModified = TRUE;
    } else {
        m_bModified = bModified;
    }
    // With the grid's flag off no cell may stay marked, so the modified bit is removed from those
    // that have it.
    if (!m_bModified && !m_bVirtualMode) {
        for (int row = 0; row < m_nRows; ++row)
            for (int col = 0; col < m_nCols; ++col)
                if (CLQGridCellBase* cell = GetCell(row, col); cell && cell->IsModified())
                    SetItemState(row, col, cell->GetState() & ~GVIS_MODIFIED);
    }
}

BOOL CLQGridCtrl::GetModified(int nRow, int nCol)
{
    if (nRow < 0 || nCol < 0)
        return m_bModified;
    const CLQGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->IsModified() : FALSE;
}

void CLQGridCtrl::SetSortColumn(int nCol)
{
    if (m_nSortColumn >= 0)
        RedrawCell(0, m_nSortColumn);
    m_nSortColumn = nCol;
    if (nCol >= 0)
        RedrawCell(0, nCol);
}

// Searches row by row for a cell whose whole text equals str, so the topmost and then leftmost
// match wins. An empty str or no match gives a default CLQCellID.
CLQCellID CLQGridCtrl::FindCell(const CString& str) const
{
    if (str.IsEmpty())
        return CLQCellID();
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            if (const CLQGridCellBase* cell = GetCell(row, col); cell && str == cell->GetText())
                return CLQCellID(row, col);
    return CLQCellID();
}

CString CLQGridCtrl::GetCellPosition(int nRow, int nCol) const
{
    if (nRow < 0 || nCol < 0 || nRow >= m_nRows || nCol >= m_nCols)
        return CString();
    // The column heading comes first, then the row heading: "B" in row 0 and "3" in column 0 give
    // "B3".
    return GetItemText(0, nCol) + GetItemText(nRow, 0);
}

CSize CLQGridCtrl::GetTextExtent(int nRow, int nCol, const char* str)
{
    CLQGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetTextExtent(str, nullptr) : CSize(0, 0);
}

// ---- Notifications ------------------------------------------------------------------------------------

LRESULT CLQGridCtrl::SendMessageToParent(int nRow, int nCol, int nMessage)
{
    if (!GetSafeHwnd())
        return 0;
    GV_CELLNOTIFY notify{};
    notify.hdr.hwndFrom = GetSafeHwnd();
    notify.hdr.idFrom = GetDlgCtrlID();
    notify.hdr.code = static_cast<UINT>(nMessage);
    notify.iRow = nRow;
    notify.iColumn = nCol;
    // An owner that was set comes before the parent window; without a target that has a window the
    // answer is 0.
    CWnd* target = m_pOwner ? m_pOwner.data() : GetParent();
    if (!target || !target->GetSafeHwnd())
        return 0;
    // SendMessage returns only after the message is handled, so the notice can live on the stack.
    return target->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notify));
}

LRESULT CLQGridCtrl::SendDisplayRequestToParent(GV_DISPINFO* dispInfo)
{
    if (!GetSafeHwnd() || !dispInfo)
        return 0;
    // Only the header is filled in; the caller sets the rest beforehand and can read the parent's
    // answer from the same structure afterwards.
    dispInfo->hdr.hwndFrom = GetSafeHwnd();
    dispInfo->hdr.idFrom = GetDlgCtrlID();
    dispInfo->hdr.code = GVN_GETDISPINFO;
    CWnd* target = m_pOwner ? m_pOwner.data() : GetParent();
    if (!target || !target->GetSafeHwnd())
        return 0;
    return target->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(dispInfo));
}

LRESULT CLQGridCtrl::SendCacheHintToParent(const CLQGridCellRange& range)
{
    if (!GetSafeHwnd())
        return 0;
    // The notice carries its own copy of the range, and the code in the header tells the parent
    // which structure lParam points to.
    GV_CACHEHINTINFO hint{};
    hint.hdr.hwndFrom = GetSafeHwnd();
    hint.hdr.idFrom = GetDlgCtrlID();
    hint.hdr.code = GVN_ODCACHEHINT;
    hint.range = range;
    CWnd* target = m_pOwner ? m_pOwner.data() : GetParent();
    if (!target || !target->GetSafeHwnd())
        return 0;
    return target->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&hint));
}
