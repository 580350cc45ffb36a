#pragma once
// The spreadsheet-like grid window: fixed heading rows and columns, per-row heights and per-column
// widths, cells that are objects of their own and may be merged into rectangles, a selection and a focus
// cell, and WM_NOTIFY notifications to the owner or parent. Rows and columns are 0-based with the fixed
// ones first. Operations answer 1 for done and 0 for refused or invalid; inserts answer the new index or
// -1. Geometry is in client pixels; scroll positions count the pixels of non-fixed rows (columns)
// scrolled out above (left of) the view.

#include <lquiex/CLQCellID.h>
#include <lquiex/CLQGridCellBase.h>
#include <lquiex/CLQGridCellRange.h>
#include <lquiex/CLQGridSettings.h>
#include <lquiex/CLQGridTitleTip.h>
#include <lquiex/LQGridTypes.h>
#include <lquiex/lquiex_export.h>

#include <mfcwnd/CWnd.h>

#include <win32/DrawTextFlags.h>

#include <mfc/CArray.h>
#include <mfc/CPoint.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>

#include <QPointer>

#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class CCmdUI;
class CDC;
class QEvent;
class QKeyEvent;
class CImageList;
class CLQArchiveElement;
class COleDataObject;
class COleDataSource;
class CFont;
class CPrintDialog;
class CPrintInfo;

class LQUIEX_EXPORT CLQGridCtrl : public CWnd, public CLQGridSettings
{
    DECLARE_DYNCREATE(CLQGridCtrl)

public:
    CLQGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    ~CLQGridCtrl() override;

    // ---- Overridable operations, in their designed order ------------------------------------------
    // Files: the stream form of the configuration file and the archive element (see Grid files below);
    // each answers 1 done, 0 for a damaged or refused input, which leaves the grid unchanged.
    virtual int SaveConfig(FILE* stream, float version);
    virtual int LoadConfig(FILE* stream, float version);
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // Clipboard and drag-and-drop: plain text with tabs between fields and line feeds between rows. The
    // drop operations are for a host's drop target to forward to; the grid registers none itself.
    virtual void CutSelectedText();
    virtual COleDataSource* CopyTextFromGrid();
    virtual BOOL PasteTextToGrid(CLQCellID cell, COleDataObject* dataObject, BOOL selectPastedCells = TRUE);
    virtual void OnBeginDrag();
    virtual DWORD OnDragEnter(COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual DWORD OnDragOver(COleDataObject* dataObject, DWORD keyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* dataObject, DWORD dropEffect, CPoint point);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    // Selects every non-fixed cell, telling the parent before and after (GVN_SELCHANGING, GVN_SELCHANGED).
    virtual void OnEditSelectAll();
    // Printing: the page source of a print loop (OnBeginPrinting, then OnPrint per page, OnEndPrinting)
    // and its steps, which a derived grid may replace.
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    virtual void PrintFixedRowCells(int startColumn, int stopColumn, int& row, CRect& rect, CDC* dc, int& ok);
    virtual void PrintColumnHeadings(CDC* dc, CPrintInfo* info);
    virtual void PrintHeader(CDC* dc, CPrintInfo* info);
    virtual void PrintFooter(CDC* dc, CPrintInfo* info);
    virtual void PrintRowButtons(CDC* dc, CPrintInfo* info);
    virtual CImageList* CreateDragImage(CPoint* hotSpot);
    virtual void OnFixedColumnClick(CLQCellID& cell);
    virtual void OnFixedRowClick(CLQCellID& cell);
    // Editing: no in-place editor here; ValidateEdit accepts every text.
    virtual void OnEditCell(int nRow, int nCol, CPoint point, UINT nChar);
    virtual void OnEndEditCell(int nRow, int nCol, CString str);
    virtual int ValidateEdit(int nRow, int nCol, const char* str);
    virtual void EndEditing();
    // Paints the grid into dc (client coordinates); nothing when drawing is off or the clip box is empty.
    virtual void OnDraw(CDC* dc);
    // A new cell of the default cell class for that place, told its grid and coordinates, with the fixed
    // bits of its place and its default cell's format; null when the class is not a grid cell.
    virtual CLQGridCellBase* CreateCell(int nRow, int nCol);
    // Deletes the cell (and its selection entry); the slot in the row is left to the caller.
    virtual void DestroyCell(int nRow, int nCol);

    // ---- Window -------------------------------------------------------------------------------------
    // 1 created, 0 failed.
    using CWnd::Create;
    BOOL Create(const RECT& rect, CWnd* parent, UINT nID, DWORD dwStyle = WS_CHILD | WS_TABSTOP | WS_VISIBLE);
    BOOL RegisterWindowClass();
    BOOL Initialise();
    void SetupDefaultCells();
    // Accepted only for classes derived from the grid cell base.
    BOOL SetDefaultCellType(const CRuntimeClass* cls);
    BOOL SetCellType(int nRow, int nCol, const CRuntimeClass* cls);
    // The rows that one wheel notch scrolls (the desktop's wheel setting, 3 when there is none).
    int GetWheelScrollLines() const { return m_nRowsPerWheelNotch; }

    // ---- Rows and columns ---------------------------------------------------------------------------
    BOOL SetRowCount(int nRows = 10);
    BOOL SetColumnCount(int nCols = 10);
    BOOL SetFixedRowCount(int nFixedRows = 1);
    BOOL SetFixedColumnCount(int nFixedCols = 1);
    // Before an existing non-fixed row, or appended with -1; -1 refused.
    int InsertRow(const char* strHeading, int nRow = -1);
    // Before an existing non-fixed column, appended with -1 or the column count; -1 refused.
    int InsertColumn(const char* strHeading, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                     int nColumn = -1);
    BOOL DeleteRow(int nRow);
    BOOL DeleteColumn(int nColumn);
    BOOL DeleteNonFixedRows();
    BOOL DeleteAllItems();
    // Deletes everything; on, the grid stores no cells and asks the callback or the parent for each.
    void SetVirtualMode(BOOL bVirtual);
    void SetListMode(BOOL bEnableListMode = TRUE);
    BOOL IsValid(int nRow, int nCol) const;
    BOOL IsValid(const CLQCellID& cell) const { return IsValid(cell.row, cell.col); }
    BOOL IsValid(const CLQGridCellRange& range) const;
    BOOL IsCellFixed(int nRow, int nCol) const;
    CLQGridCellRange GetCellRange() const;

    // ---- Cell items ---------------------------------------------------------------------------------
    BOOL GetItem(GV_ITEM* item);
    BOOL SetItem(const GV_ITEM* item);
    BOOL SetItemText(int nRow, int nCol, const char* str);
    BOOL SetItemTextFmt(int nRow, int nCol, const char* format, ...);
    // The format is the string resource nID of the library's language module.
    BOOL SetItemTextFmtID(int nRow, int nCol, UINT nID, ...);
    BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
    BOOL SetItemImage(int nRow, int nCol, int iImage);
    BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
    BOOL SetItemBkColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    BOOL SetItemFgColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    BOOL SetItemFont(int nRow, int nCol, const LOGFONT* lf);
    // Keeps the selected-cells map in every mode; 0 in virtual mode or without a cell.
    BOOL SetItemState(int nRow, int nCol, UINT state);
    CString GetItemText(int nRow, int nCol) const;
    LPARAM GetItemData(int nRow, int nCol) const;
    int GetItemImage(int nRow, int nCol) const;
    UINT GetItemFormat(int nRow, int nCol) const;
    COLORREF GetItemBkColour(int nRow, int nCol) const;
    COLORREF GetItemFgColour(int nRow, int nCol) const;
    const LOGFONT* GetItemFont(int nRow, int nCol);
    UINT GetItemState(int nRow, int nCol) const;
    BOOL IsItemEditing(int nRow, int nCol);
    // A negative row or column addresses the whole grid.
    void SetModified(BOOL bModified = TRUE, int nRow = -1, int nCol = -1);
    BOOL GetModified(int nRow = -1, int nCol = -1);
    void SetSortColumn(int nCol);
    // The first cell whose text equals str (case-sensitive), row by row; (-1, -1) for "" or none.
    CLQCellID FindCell(const CString& str) const;
    // Heading of the column then heading of the row ("B" and "3" give "B3"); "" outside the grid.
    CString GetCellPosition(int nRow, int nCol) const;
    CSize GetTextExtent(int nRow, int nCol, const char* str);

    // ---- Notifications ------------------------------------------------------------------------------
    LRESULT SendMessageToParent(int nRow, int nCol, int nMessage) override;
    LRESULT SendDisplayRequestToParent(GV_DISPINFO* dispInfo) override;
    LRESULT SendCacheHintToParent(const CLQGridCellRange& range);
    // Notifications go to the owner when one is set, else to the parent.
    void SetOwner(CWnd* owner) { m_pOwner = owner; }
    CWnd* GetOwner() const { return m_pOwner.data(); }

    // ---- Selection and focus (what the layout, drawing and notifications need) ---------------------
    BOOL IsCellSelected(int nRow, int nCol) const override;
    int GetSelectedCount() const override { return static_cast<int>(m_SelectedCellMap.size()); }
    void ResetSelectedRange() override;
    // (-1, -1, -1, -1) deselects everything; otherwise selects the range (with bSelectCells).
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE,
                          BOOL bSelectCells = TRUE);
    // The range spanning the selected cells; invalid without a selection.
    CLQGridCellRange GetSelectedCellRange() const;
    // The previous focus cell.
    CLQCellID SetFocusCell(int nRow, int nCol);
    CLQCellID SetFocusCell(CLQCellID cell) { return SetFocusCell(cell.row, cell.col); }

    // ---- Selection, focus and editing -----------------------------------------------------------
    // The grid's editable flag; read-only cells stay read-only either way.
    void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
    BOOL IsEditable() const { return m_bEditable; }
    void SetSingleColSelection(BOOL bSingle = TRUE) { m_bSingleColSelection = bSingle; }
    BOOL GetSingleColSelection() const { return m_bSingleColSelection; }
    void SetSelectedRange(const CLQGridCellRange& range, BOOL bForceRepaint = FALSE,
                          BOOL bSelectCells = TRUE);
    // The whole non-fixed area.
    void SelectAllCells();
    // From the selection start cell to current (a whole column, or row, with single selection on).
    void SelectColumns(CLQCellID currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    void SelectRows(CLQCellID currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    // The rectangle from the selection start cell to current, grown over merges.
    void SelectCells(CLQCellID currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    // Extends the selection to the cell by the mouse mode (select all, columns, rows or cells).
    void OnSelecting(const CLQCellID& currentCell);
    BOOL IsCellSelected(const CLQCellID& cell) const { return IsCellSelected(cell.row, cell.col); }
    // The next cell after `cell` in the GVNI_ direction whose state matches a GVNI_ state flag;
    // (-1, -1) when none.
    CLQCellID GetNextItem(const CLQCellID& cell, int nFlags) const;
    // 0 when the grid is not editable or the cell is read-only; a missing cell is editable.
    BOOL IsCellEditable(int nRow, int nCol) const;
    BOOL IsCellEditable(const CLQCellID& cell) const { return IsCellEditable(cell.row, cell.col); }
    // A text change made by the program (clearing, cutting, pasting, dropping): asks the parent
    // (GVN_BEGINLABELEDIT, then GVN_ENDLABELEDIT) and the cell; a refused change leaves the cell as it was.
    void ValidateAndModifyCellContents(int nRow, int nCol, const char* str);
    // Empties the texts of the shown cells of the range.
    void ClearCells(CLQGridCellRange selection);

    // ---- Sizes ----------------------------------------------------------------------------------------
    // -1 for an invalid row or column.
    int GetRowHeight(int nRow) const;
    int GetColumnWidth(int nCol) const;
    // 0 for an invalid row or column or a negative size.
    BOOL SetRowHeight(int nRow, int height);
    BOOL SetColumnWidth(int nCol, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    int GetVirtualHeight() const;
    int GetVirtualWidth() const;

    // ---- Geometry -----------------------------------------------------------------------------------
    // The first non-fixed row and column not wholly scrolled out (cached).
    CLQCellID GetTopleftNonFixedCell(BOOL bForceRecalculation = FALSE);
    // The non-fixed cells the client shows, partly or whole; rect gets (0, 0, right, bottom) of them.
    CLQGridCellRange GetVisibleNonFixedCellRange(LPRECT rect = nullptr, BOOL bForceRecalculation = FALSE);
    // Only the wholly visible ones.
    CLQGridCellRange GetUnobstructedNonFixedCellRange(BOOL bForceRecalculation = FALSE);
    // Top left of a cell; cells scrolled out get origins left of (above) the non-fixed area.
    BOOL GetCellOrigin(int nRow, int nCol, LPPOINT p);
    BOOL GetCellOrigin(const CLQCellID& cell, LPPOINT p) { return GetCellOrigin(cell.row, cell.col, p); }
    // As GetCellOrigin, but 0 for a non-fixed cell scrolled out above or left of the view.
    BOOL GetCellOriginNoMerge(int nRow, int nCol, LPPOINT p);
    BOOL GetCellOriginNoMerge(const CLQCellID& cell, LPPOINT p)
    {
        return GetCellOriginNoMerge(cell.row, cell.col, p);
    }
    // Inclusive right and bottom; a merge origin gives its whole merged rectangle.
    BOOL GetCellRect(int nRow, int nCol, LPRECT rect);
    BOOL GetCellRect(const CLQCellID& cell, LPRECT rect) { return GetCellRect(cell.row, cell.col, rect); }
    BOOL GetTextRect(int nRow, int nCol, LPRECT rect);
    BOOL GetTextRect(const CLQCellID& cell, LPRECT rect) { return GetTextRect(cell.row, cell.col, rect); }
    BOOL GetCellRangeRect(const CLQGridCellRange& range, LPRECT rect);
    BOOL IsCellVisible(int nRow, int nCol);
    BOOL IsCellVisible(CLQCellID cell) { return IsCellVisible(cell.row, cell.col); }
    // The point relative to the cell's origin; (0, 0) without one.
    CPoint GetPointClicked(int nRow, int nCol, const CPoint& point);

    // ---- Merged cells ---------------------------------------------------------------------------------
    void MergeCells(int nStartRow, int nStartCol, int nEndRow, int nEndCol);
    void UnMergeCells(int nStartRow, int nStartCol, int nEndRow, int nEndCol);
    void MergeSelectedCells();
    void UnMergeSelectedCells();
    // The rectangle spanned by a and b grown to take in every merge it touches.
    CLQGridCellRange GetMergedCellRange(CLQCellID a, CLQCellID b);
    // The origin of a cell merged with others, else the cell itself.
    CLQCellID GetMergeCellID(CLQCellID cell);
    int GetMergeCellWidth(CLQCellID cell);
    int GetMergeCellHeight(CLQCellID cell);
    // Keep merges in step with an inserted row (column), called after it exists, and with a row (column)
    // about to be deleted. Every merge ends recorded in the coordinates that hold after the change.
    void PostSetMergedCellInsertRow(int nRow);
    void PostSetMergedCellInsertColumn(int nColumn);
    void PresetMergedCellDeleteRow(int nRow);
    void PresetMergedCellDeleteColumn(int nColumn);

    // ---- Scrolling ------------------------------------------------------------------------------------
    void ResetScrollBars();
    void EnableScrollBars(int nBar, BOOL bEnable = TRUE);
    int GetScrollPos32(int nBar, BOOL bGetTrackPos = FALSE);
    BOOL SetScrollPos32(int nBar, int nPos, BOOL bRedraw = TRUE);
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(CLQCellID& cell) { EnsureVisible(cell.row, cell.col); }
    int GetVScrollMax() const { return m_nVScrollMax; }
    int GetHScrollMax() const { return m_nHScrollMax; }

    // ---- Automatic sizing ---------------------------------------------------------------------------
    // nAutoSizeStyle: GVS_ bits, 0 for the grid's own style.
    BOOL AutoSizeColumn(int nCol, UINT nAutoSizeStyle = 0, BOOL bResetScroll = TRUE);
    BOOL AutoSizeRow(int nRow, BOOL bResetScroll = TRUE);
    void AutoSizeColumns(UINT nAutoSizeStyle = 0);
    void AutoSizeRows();
    void AutoSize(UINT nAutoSizeStyle = 0);
    // Widths and heights never go below 0.
    void ExpandColumnsToFit(BOOL bExpandFixed = TRUE);
    void ExpandRowsToFit(BOOL bExpandFixed = TRUE);
    void ExpandToFit(BOOL bExpandFixed = TRUE);
    void ExpandLastColumn();
    void AutoFill();

    // ---- Drawing --------------------------------------------------------------------------------------
    void EraseBkgnd(CDC* dc);
    BOOL RedrawCell(int nRow, int nCol, CDC* dc = nullptr);
    BOOL RedrawCell(const CLQCellID& cell, CDC* dc = nullptr) { return RedrawCell(cell.row, cell.col, dc); }
    BOOL RedrawRow(int nRow);
    BOOL RedrawColumn(int nCol);
    BOOL InvalidateCellRect(int nRow, int nCol);
    BOOL InvalidateCellRect(const CLQCellID& cell) { return InvalidateCellRect(cell.row, cell.col); }
    BOOL InvalidateCellRect(const CLQGridCellRange& range);
    void Refresh();
    void SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars = FALSE);
    void SetGridLines(int nWhichLines = GVL_BOTH);

    // ---- Grid files -----------------------------------------------------------------------------------
    // The grid configuration file: the header packet "LQ GRID FILE", float32 version 1.4, then the stream
    // form. SaveConfig replaces the file whole: 0 when it cannot be written. The loaders read into a new
    // grid state and take it only when all of it was read, so a missing file, a foreign header, a version
    // below 1.2 or any damage answers 0 with the grid unchanged.
    int SaveConfig(const char* path);
    int LoadConfig(const char* path);
    // Cell texts, fields ended by `separator`, rows by CR LF; a field holding the separator, a quote or a
    // line break is quoted (quotes doubled). Load takes the first row as column headings and answers 0
    // in virtual mode, when the file cannot be read or when it holds more cells than a configuration file
    // may (4 Mi; the grid unchanged); failures are told in a box.
    int Save(const char* path, char separator = ',');
    int Load(const char* path, char separator = ',');

    // ---- Clipboard, drag-and-drop and sorting ---------------------------------------------------------
    // A comparison of two cells (CLQGridCellBase* in the first two arguments) with the caller's data:
    // negative, zero or positive.
    using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    // Sort the non-fixed rows by a column's cells; fixed columns move with their rows. 1 sorted, 0 for a
    // column outside the grid, fewer than two non-fixed rows or a virtual grid.
    BOOL SortTextItems(int nCol, BOOL bAscending, LPARAM data = 0);
    // With the function of SetCompareFunction, the text comparison when none is set.
    BOOL SortItems(int nCol, BOOL bAscending, LPARAM data = 0);
    BOOL SortItems(PFNLVCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM data = 0);
    void SetCompareFunction(PFNLVCOMPARE pfnCompare) { m_pfnCompare = pfnCompare; }
    // Byte order; whole numbers (a leading number, 0 without one); floating-point numbers likewise.
    // Each answers 0 when either cell is null.
    static int pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    static int pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    static int pfnCellDoubleCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    // Whether the edit commands (cut 57635, copy 57634, paste 57637, select all 57642) are enabled.
    void OnUpdateEditCut(CCmdUI* cmdUI);
    void OnUpdateEditCopy(CCmdUI* cmdUI);
    void OnUpdateEditPaste(CCmdUI* cmdUI);
    void OnUpdateEditSelectAll(CCmdUI* cmdUI);

    // ---- Printing -------------------------------------------------------------------------------------
    // Prints every page on the dialog's printer; without one the print dialog asks first, and nothing is
    // printed when it is cancelled.
    void Print(CPrintDialog* printDialog = nullptr);
    // Header, footer, left, right, top and bottom margin and gap; an argument below 0 keeps its margin.
    // Header, footer and gap count lines of the printer font, left and right its average characters.
    void SetPrintMarginInfo(int header, int footer, int left, int right, int top, int bottom, int gap);
    void GetPrintMarginInfo(int& header, int& footer, int& left, int& right, int& top, int& bottom,
                            int& gap) const;
    // The figures OnBeginPrinting found: logical page (grid units), body height and width, multiplier.
    CSize GetPrintLogicalPageSize() const { return m_LogicalPageSize; }
    int GetPrintPageHeight() const { return m_nPageHeight; }
    int GetPrintPageWidth() const { return m_nPageWidth; }
    int GetPrintPageMultiplier() const { return m_nPageMultiplier; }
    // ---- Mouse and keyboard input ---------------------------------------------------------------
    // The cell under a client point, (-1, -1) parts where there is none; a covered cell gives its merge
    // origin. Fixed cells only with bAllowFixedCellCheck.
    CLQCellID GetCellFromPt(CPoint point, BOOL bAllowFixedCellCheck = TRUE);
    // Within the resize capture range of a row divider in the fixed columns (a column divider in the
    // fixed rows).
    BOOL MouseOverRowResizeArea(CPoint& point);
    BOOL MouseOverColumnResizeArea(CPoint& point);
    // GVMOUSE_ values.
    using CLQGridSettings::GetMouseMode;
    using CLQGridSettings::SetMouseMode;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // ---- Editing messages -----------------------------------------------------------------------
    // GVN_ENDLABELEDIT from an in-place editor (IDC_INPLACE_CONTROL): stores the text, and a leaving key
    // moves on and edits the next cell.
    void OnEndInPlaceEdit(NMHDR* nmhdr, LRESULT* result);
    UINT OnGetDlgCode();

    // ---- Input handlers -------------------------------------------------------------------------
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    // For derived controls: the right-button message does not reach it.
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    BOOL OnSetCursor(CWnd* wnd, UINT nHitTest, UINT message) override;
    void OnCaptureChanged(CWnd* wnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnImeChar(WPARAM wCharCode, LPARAM lParam);
    // The title tip over a clipped text (the title-tip support gives them their bodies).
    void ShowTitleTip(CRect tipRect, LPCTSTR text, int xOffset, LPRECT hoverRect, const LOGFONT* font,
                      COLORREF textColour, COLORREF backColour);
    void HideTitleTip();
    // Tab and Shift+Tab reach the grid as keys instead of moving the focus; typed text follows each key
    // as WM_CHAR (WM_IME_CHAR above 127).
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // Input state: the left and right button are down, the last left press and the last mouse point.
    BOOL m_bLMouseButtonDown = FALSE;
    BOOL m_bRMouseButtonDown = FALSE;
    CPoint m_LeftClickDownPoint;
    CPoint m_LastMousePoint;
    // MK_SHIFT and MK_CONTROL of the key being handled.
    UINT m_nKeyState = 0;

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar) override;
    void OnSysColorChange();
    LRESULT OnSetFont(WPARAM hFont, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

    // The selected-cells maps are keyed by the whole row and column.
    static std::uint64_t CellKey(int nRow, int nCol)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(nRow)) << 32) |
               static_cast<std::uint32_t>(nCol);
    }

    // Heights and widths in pixels, one per row and per column; 0 hides.
    std::vector<UINT> m_arRowHeights;
    std::vector<UINT> m_arColWidths;
    int m_nVScrollMax = 0;
    int m_nHScrollMax = 0;
    const CRuntimeClass* m_pRtcDefault = nullptr;
    QPointer<CWnd> m_pOwner;
    int m_nRowsPerWheelNotch = 3;
    // Where the left button went down, the selection start and the cached top-left non-fixed cell.
    CLQCellID m_LeftClickDownCell;
    CLQCellID m_SelectionStartCell;
    CLQCellID m_idTopLeftCell;
    std::unordered_map<std::uint64_t, CLQCellID> m_SelectedCellMap;
    std::unordered_map<std::uint64_t, CLQCellID> m_PrevSelectedCellMap;
    UINT_PTR m_nTimerID = 0;
    int m_nTimerInterval = 25;
    int m_nResizeCaptureRange = 3;
    CLQCellID m_LastDragOverCell;
    PFNLVCOMPARE m_pfnCompare = nullptr;
    // Shows the whole text of a clipped cell; its parent is this grid once the window exists.
    CLQGridTitleTip m_TitleTip;
    // Print state, from OnBeginPrinting to OnEndPrinting.
    std::unique_ptr<CFont> m_PrinterFont;
    CSize m_CharSize;
    CSize m_PaperSize;
    CSize m_LogicalPageSize;
    int m_nPageHeight = 0;
    int m_nPageWidth = 0;
    int m_nPageMultiplier = 1;
    int m_nCurrPrintRow = 0;
    int m_nPrintColumn = 0;
    CPoint m_PrintOrg;
    int m_nHeaderHeight = 2;
    int m_nFooterHeight = 2;
    int m_nLeftMargin = 4;
    int m_nRightMargin = 4;
    int m_nTopMargin = 1;
    int m_nBottomMargin = 1;
    int m_nGap = 1;

private:
    // ---- Printing -------------------------------------------------------------------------------------
    // Prints a cell (a merge head over its whole range, a covered cell not at all) at a rectangle given in
    // logical page units.
    void PrintOneCell(CDC* dc, int row, int col, CRect rect);
    // Logical page units to the page canvas through the window origin of the band being printed, kept
    // here because drawing on this platform does not go through a DC's origin.
    CRect ToCanvas(CRect rect) const
    {
        return CRect(rect.left - m_PrintOrg.x, rect.top - m_PrintOrg.y, rect.right - m_PrintOrg.x,
                     rect.bottom - m_PrintOrg.y);
    }
    void PrintLine(CDC* dc, int x1, int y1, int x2, int y2);
    void PrintBandText(CDC* dc, const CRect& rect, const CString& left, UINT leftFormat, const CString& right,
                       UINT rightFormat);

    // ---- Clipboard, drag-and-drop and sorting ---------------------------------------------------------
    BOOL SortRows(PFNLVCOMPARE compare, int nCol, BOOL ascending, LPARAM data, int low, int high);
    void SwapRows(int a, int b);
    // The target row (column) of the n-th pasted line (field) from `start`, past hidden ones.
    int PasteTarget(bool rows, int start, int n) const;

    // ---- Grid files ----------------------------------------------------------------------------------
    struct FileState;
    static constexpr int kSettingsWords = 36;
    std::array<std::int32_t, kSettingsWords> GetSettingsWords() const;
    void SetSettingsWords(const std::array<std::int32_t, kSettingsWords>& words);
    // A cell of the default class for a place of a grid with those fixed counts.
    CLQGridCellBase* NewFileCell(int nRow, int nCol, int nFixedRows, int nFixedCols);
    int ReadConfigStream(FILE* stream, float version, FileState& state);
    int ReadArchive(CLQArchiveElement* element, FileState& state);
    void TakeFileState(FileState& state);
    // ---- Selection and input helpers -----------------------------------------------------------
    // Redraws a cell now (with a dc) or invalidates it, when it is visible.
    void RefreshCellIn(int nRow, int nCol, CDC* dc, const CLQGridCellRange& visible);
    // Stores a changed text when the grid's validation and the parent accept it; otherwise the cell
    // keeps its text and its modified state.
    void StoreAcceptedText(int nRow, int nCol, const CString& text);
    BOOL IsKeyDown(UINT vk) const;
    // The divider press of a sizing mode; 0 when there is nothing to size.
    BOOL BeginSizing(bool columns, CPoint point);
    void EndSizing(bool columns, CPoint point);
    void InvertSizingLine(bool columns, int at);
    void DoubleClickDivider(bool columns, CLQCellID cell, CPoint point);
    // Key navigation: the next cell for one navigation key.
    CLQCellID NextCellForKey(UINT nChar, bool shift, bool ctrl, bool& lineChange, bool& vertScroll,
                             bool& horzScroll);
    void ScrollForKey(UINT nChar, bool shift, bool lineChange, bool& vertScroll, bool& horzScroll);

    // Cells to walk while painting: the visible ones meeting the clip box.
    void DrawCells(CDC* dc, int rowFrom, int rowTo, int yStart, int colFrom, int colTo, int xStart,
                   const CRect& clip);
    void DrawOneCell(CDC* dc, int row, int col, const CRect& cellRect);
    CRect ClipBoxOf(CDC* dc) const;
    void ShiftMergesBelowRow(int nRow, int delta);
    void ShiftMergesRightOfColumn(int nColumn, int delta);
    void ScrollAxis(bool vertical, UINT nSBCode);
    void ExpandToFitAxis(bool columns, BOOL bExpandFixed);
    BOOL SetFixedLines(bool rows, int n);
    // Gives the cells of the lines that become fixed (or stop being fixed) their fixed bits and colours.
    void MarkFixedCells(bool rows, int n);
    void ResetForStructureChange();
    // The stored cell an item setter may change: null in virtual mode or without a cell.
    CLQGridCellBase* SettableCell(int nRow, int nCol) const;
    // An item setter: 0 without a settable cell; else the change, marking the cell modified if asked.
    template <typename Change> BOOL ChangeCell(int nRow, int nCol, bool markModified, Change change)
    {
        CLQGridCellBase* cell = SettableCell(nRow, nCol);
        if (!cell)
            return FALSE;
        change(*cell);
        if (markModified)
            SetModified(TRUE, nRow, nCol);
        return TRUE;
    }
    BOOL SetItemTextV(int nRow, int nCol, const char* format, va_list args);
    BOOL RedrawLine(bool row, int n);
    // Walks sizes from `from` adding each to `start` until the sum reaches `limit` or the sizes end: the
    // index reached and the sum, which stops at limit when clamp is set.
    static std::pair<int, long long> WalkTo(const std::vector<UINT>& sizes, int from, int count,
                                            long long start, long long limit, bool clamp);
};
