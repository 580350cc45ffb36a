#pragma once
// The grid's settings and cell access: the settings block, the counts, the row store, the four default
// cells and the plain accessors the cells and the rest of the system use. The grid window derives from
// it and supplies the selection and the messages to its parent; cells reach their grid through it.
// Setters store and do not redraw.

#include <lquiex/CLQCellID.h>
#include <lquiex/CLQGridCellBase.h>
#include <lquiex/CLQGridDefaultCell.h>
#include <lquiex/LQGridTypes.h>
#include <lquiex/lquiex_export.h>

#include <mfc/CArray.h>
#include <mfc/CSize.h>

#include <win32/Types.h>

#include <memory>
#include <vector>

class CImageList;

// One row of the row store: a cell pointer per column, owned by the grid.
using CLQGridRow = std::vector<CLQGridCellBase*>;

class LQUIEX_EXPORT CLQGridSettings
{
public:
    CLQGridSettings();
    virtual ~CLQGridSettings();
    CLQGridSettings(const CLQGridSettings&) = delete;
    CLQGridSettings& operator=(const CLQGridSettings&) = delete;

    // ---- Supplied by the grid window ------------------------------------------------------------
    // Whether the cell is in the selected-cells map.
    virtual BOOL IsCellSelected(int row, int col) const = 0;
    virtual int GetSelectedCount() const = 0;
    // Clears the selection (and the previous selection).
    virtual void ResetSelectedRange() = 0;
    // WM_NOTIFY records to the owner or parent; 0 when the window does not exist.
    virtual LRESULT SendMessageToParent(int row, int col, int message) = 0;
    virtual LRESULT SendDisplayRequestToParent(GV_DISPINFO* dispInfo) = 0;

    // ---- Cell access ----------------------------------------------------------------------------
    // Null outside 0 <= row < rows, 0 <= col < columns. In virtual mode one process-wide cell filled from
    // the callback or the parent's display request: valid until the next virtual-mode GetCell of any grid,
    // never to be freed or kept.
    virtual CLQGridCellBase* GetCell(int row, int col) const;
    // (no, no) normal, (no, yes) fixed column, (yes, no) fixed row, (yes, yes) fixed row and column.
    CLQGridCellBase* GetDefaultCell(BOOL fixedRow, BOOL fixedCol) const;
    // The places of the stored cells bound to that measure order, top to bottom, left to right; 0 (and
    // no places) when the row store holds no rows.
    int GetCellFromMeasureOrder(int order, CArray<CLQCellID, CLQCellID>& cells) const;
    // The extent of the cell's text measured without a device context; (0, 0) without a cell.
    CSize GetCellTextExtent(int row, int col) const;
    CLQCellID GetFocusCell() const { return m_idCurrentCell; }
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }

    // ---- Colours and default-cell geometry -------------------------------------------------------
    void SetTextColor(COLORREF color) { m_cellDefault.SetTextClr(color); }
    COLORREF GetTextColor() const { return m_cellDefault.GetTextClr(); }
    void SetTextBkColor(COLORREF color) { m_cellDefault.SetBackClr(color); }
    COLORREF GetTextBkColor() const { return m_cellDefault.GetBackClr(); }
    // The fixed-row, fixed-column and fixed row-and-column default cells; the getter reads the fixed-row
    // one.
    void SetFixedTextColor(COLORREF color);
    COLORREF GetFixedTextColor() const { return m_cellFixedRowDef.GetTextClr(); }
    void SetFixedBkColor(COLORREF color);
    COLORREF GetFixedBkColor() const { return m_cellFixedRowDef.GetBackClr(); }
    void SetGridLineColor(COLORREF color) { m_crGridLineColour = color; }
    COLORREF GetGridLineColor() const { return m_crGridLineColour; }
    void SetGridColor(COLORREF color) { SetGridLineColor(color); }
    COLORREF GetGridColor() const { return GetGridLineColor(); }
    // The colour outside the cells.
    void SetGridBkColor(COLORREF color) { m_crGridBkColour = color; }
    COLORREF GetGridBkColor() const { return m_crGridBkColour; }
    void SetBkColor(COLORREF color) { SetGridBkColor(color); }
    COLORREF GetBkColor() const { return GetGridBkColor(); }
    void SetTitleTipBackClr(COLORREF color = CLR_DEFAULT) { m_crTTipBackClr = color; }
    COLORREF GetTitleTipBackClr() const { return m_crTTipBackClr; }
    void SetTitleTipTextClr(COLORREF color = CLR_DEFAULT) { m_crTTipTextClr = color; }
    COLORREF GetTitleTipTextClr() const { return m_crTTipTextClr; }
    // All four default cells; the getters read the normal one.
    void SetDefCellMargin(int margin);
    int GetDefCellMargin() const { return static_cast<int>(m_cellDefault.GetMargin()); }
    void SetDefCellHeight(int height);
    int GetDefCellHeight() const { return m_cellDefault.GetHeight(); }
    void SetDefCellWidth(int width);
    int GetDefCellWidth() const { return m_cellDefault.GetWidth(); }

    // ---- Behaviour flags --------------------------------------------------------------------------
    void SetCallbackFunc(GRIDCALLBACK callback, LPARAM param)
    {
        m_pfnCallback = callback;
        m_lParam = param;
    }
    GRIDCALLBACK GetCallbackFunc() const { return m_pfnCallback; }
    BOOL GetVirtualMode() const { return m_bVirtualMode; }
    // Not owned.
    void SetImageList(CImageList* list) { m_pImageList = list; }
    CImageList* GetImageList() const { return m_pImageList; }
    // Clears the selection before and after storing.
    void EnableSelection(BOOL enable = TRUE);
    BOOL IsSelectable() const { return m_bEnableSelection; }
    void SetFixedRowSelection(BOOL select) { m_bFixedRowSelection = select; }
    BOOL GetFixedRowSelection() const { return m_bFixedRowSelection; }
    void SetFixedColumnSelection(BOOL select) { m_bFixedColumnSelection = select; }
    BOOL GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
    void SetSingleRowSelection(BOOL single = TRUE) { m_bSingleRowSelection = single; }
    // Nonzero only in list mode.
    BOOL GetSingleRowSelection() const { return m_bSingleRowSelection & m_bListMode; }
    BOOL GetListMode() const { return m_bListMode; }
    void EnableDragAndDrop(BOOL allow = TRUE) { m_bAllowDragAndDrop = allow; }
    BOOL GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    void SetRowResize(BOOL resize = TRUE) { m_bAllowRowResize = resize; }
    BOOL GetRowResize() const { return m_bAllowRowResize; }
    void SetColumnResize(BOOL resize = TRUE) { m_bAllowColumnResize = resize; }
    BOOL GetColumnResize() const { return m_bAllowColumnResize; }
    void SetHeaderSort(BOOL sortOnClick = TRUE) { m_bSortOnClick = sortOnClick; }
    BOOL GetHeaderSort() const { return m_bSortOnClick; }
    void SetSortAscending(BOOL ascending) { m_bAscending = ascending; }
    BOOL GetSortAscending() const { return m_bAscending; }
    // -1 none.
    int GetSortColumn() const { return m_nSortColumn; }
    void SetHandleTabKey(BOOL handle = TRUE) { m_bHandleTabKey = handle; }
    BOOL GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetDoubleBuffering(BOOL buffer = TRUE) { m_bDoubleBuffer = buffer; }
    BOOL GetDoubleBuffering() const { return m_bDoubleBuffer; }
    void EnableTitleTips(BOOL enable = TRUE) { m_bTitleTips = enable; }
    BOOL GetTitleTips() const { return m_bTitleTips; }
    // Highlights the fixed cells of the focus cell's row and column.
    void SetTrackFocusCell(BOOL track) { m_bTrackFocusCell = track; }
    BOOL GetTrackFocusCell() const { return m_bTrackFocusCell; }
    void SetFrameFocusCell(BOOL frame) { m_bFrameFocus = frame; }
    BOOL GetFrameFocusCell() const { return m_bFrameFocus; }
    // GVS_ bits.
    void SetAutoSizeStyle(int style = GVS_BOTH) { m_nAutoSizeColumnStyle = style; }
    int GetAutoSizeStyle() const { return m_nAutoSizeColumnStyle; }
    void EnableHiddenColUnhide(BOOL enable = TRUE) { m_bHiddenColUnhide = enable; }
    BOOL GetHiddenColUnhide() const { return m_bHiddenColUnhide; }
    void EnableHiddenRowUnhide(BOOL enable = TRUE) { m_bHiddenRowUnhide = enable; }
    BOOL GetHiddenRowUnhide() const { return m_bHiddenRowUnhide; }
    void EnableColumnHide(BOOL enable = TRUE) { m_bAllowColHide = enable; }
    BOOL GetColumnHide() const { return m_bAllowColHide; }
    void EnableRowHide(BOOL enable = TRUE) { m_bAllowRowHide = enable; }
    BOOL GetRowHide() const { return m_bAllowRowHide; }
    void EnableWysiwygPrinting(BOOL enable = TRUE) { m_bWysiwygPrinting = enable; }
    BOOL GetWysiwygPrinting() const { return m_bWysiwygPrinting; }
    void SetShadedPrintOut(BOOL enable = TRUE) { m_bShadedPrintOut = enable; }
    BOOL GetShadedPrintOut() const { return m_bShadedPrintOut; }
    // GVL_ mode.
    int GetGridLines() const { return m_nGridLines; }

protected:
    // 0 in virtual mode, outside the grid or for a missing row; else gives the cell its coordinates and
    // stores it (the previous cell is not freed); 1.
    BOOL SetCell(int row, int col, CLQGridCellBase* cell);
    // The previous mode.
    int SetMouseMode(int mode)
    {
        const int previous = m_nMouseMode;
        m_nMouseMode = mode;
        return previous;
    }
    int GetMouseMode() const { return m_nMouseMode; }
    BOOL IsVisibleVScroll() const { return (m_nBarState & 2) != 0; }
    BOOL IsVisibleHScroll() const { return (m_nBarState & 1) != 0; }

    // The settings block, in the order the grid configuration file carries it.
    COLORREF m_crReserved1 = 0;
    COLORREF m_crReserved2 = 0;
    COLORREF m_crGridBkColour = 0;
    COLORREF m_crGridLineColour = 0x00C0C0C0;
    COLORREF m_crWindowText = 0; // the remembered system colours
    COLORREF m_crWindowColour = 0;
    COLORREF m_cr3DFace = 0;
    COLORREF m_crShadow = 0;
    COLORREF m_crTTipBackClr = CLR_DEFAULT;
    COLORREF m_crTTipTextClr = CLR_DEFAULT;
    BOOL m_bVirtualMode = FALSE;
    GRIDCALLBACK m_pfnCallback = nullptr;
    LPARAM m_lParam = 0;
    int m_nGridLines = GVL_BOTH;
    BOOL m_bEditable = TRUE;
    BOOL m_bModified = FALSE;
    BOOL m_bAllowDragAndDrop = FALSE;
    BOOL m_bListMode = FALSE;
    BOOL m_bSingleRowSelection = FALSE;
    BOOL m_bSingleColSelection = FALSE;
    BOOL m_bAllowDraw = TRUE;
    BOOL m_bEnableSelection = TRUE;
    BOOL m_bFixedRowSelection = TRUE;
    BOOL m_bFixedColumnSelection = TRUE;
    BOOL m_bSortOnClick = FALSE;
    BOOL m_bHandleTabKey = TRUE;
    BOOL m_bDoubleBuffer = TRUE;
    BOOL m_bTitleTips = TRUE;
    int m_nBarState = 0; // 1 horizontal bar shown, 2 vertical bar shown
    BOOL m_bWysiwygPrinting = FALSE;
    BOOL m_bHiddenColUnhide = TRUE;
    BOOL m_bHiddenRowUnhide = TRUE;
    BOOL m_bAllowColHide = TRUE;
    BOOL m_bAllowRowHide = TRUE;
    BOOL m_bAutoSizeSkipColHdr = FALSE;
    BOOL m_bTrackFocusCell = TRUE;
    BOOL m_bFrameFocus = TRUE;
    int m_nAutoSizeColumnStyle = GVS_BOTH;

    int m_nRows = 0;
    int m_nFixedRows = 0;
    int m_nCols = 0;
    int m_nFixedCols = 0;

    // The four default cells: normal, fixed column, fixed row, fixed row and column.
    CLQGridDefaultCell m_cellDefault;
    CLQGridDefaultCell m_cellFixedColDef;
    CLQGridDefaultCell m_cellFixedRowDef;
    CLQGridDefaultCell m_cellFixedRowColDef;

    CImageList* m_pImageList = nullptr;
    // One entry per row outside virtual mode (empty in virtual mode); a null entry is a missing row.
    std::vector<std::unique_ptr<CLQGridRow>> m_RowData;

    int m_nMouseMode = 0;
    CLQCellID m_idCurrentCell; // the focus cell

    BOOL m_bAscending = TRUE;
    int m_nSortColumn = -1;
    BOOL m_bAllowRowResize = TRUE;
    BOOL m_bAllowColumnResize = TRUE;
    BOOL m_bShadedPrintOut = TRUE;
};
