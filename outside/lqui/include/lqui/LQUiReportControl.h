#pragma once
// The kit's report control: a multi-column list of records on a tree view that draws only its visible
// rows. Records live in the control's model (no widget or item object per cell); Populate builds the
// row list, sorted by the sort column's item Compare, children under expanded parents. Every cell is
// drawn by its item, every header section by the paint manager. Mouse input reaches the control's
// handlers as window messages in client coordinates. The owner is told with WM_NOTIFY.

#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiReportDefs.h>
#include <lqui/LQUiReportRow.h>
#include <lqui/lquilayer_export.h>

#include <mfcwnd/CWnd.h>

#include <memory>
#include <vector>

class LQUiReportColumns;
class LQUiReportHeader;
class LQUiReportInplaceEdit;
class LQUiReportPaintManager;
class LQUiReportRecord;
class LQUiReportRecords;
class QTreeView;

class LQUILAYER_EXPORT LQUiReportControl : public CWnd
{
    DECLARE_DYNAMIC(LQUiReportControl)

public:
    LQUiReportControl();
    ~LQUiReportControl() override;

    // Builds the rows from the records; an open edit ends without applying its text.
    virtual void Populate();

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    LQUiReportColumns* GetColumns() const { return m_pColumns.get(); }
    LQUiReportRecords* GetRecords() const { return m_pRecords.get(); }
    LQUiReportRows* GetRows() { return &m_rows; }
    LQUiReportHeader* GetReportHeader() const;
    LQUiReportInplaceEdit* GetInplaceEdit() const { return m_pInplaceEdit.get(); }
    LQUiImageManager* GetImageManager() { return &m_images; }
    LQUiReportPaintManager* GetKitPaintManager() const { return m_pPaintManager.get(); }

    // Appends a column or a record (the control takes it); call Populate after adding records.
    LQUiReportColumn* AddColumn(LQUiReportColumn* column);
    LQUiReportRecord* AddRecord(LQUiReportRecord* record);
    // Adds a record (to the parent's children when given) and inserts only its rows, so a run of adds
    // costs the rows it adds; a sorted control populates whole. Returns the record.
    LQUiReportRecord* AddRecordEx(LQUiReportRecord* record, LQUiReportRecord* parent = nullptr);
    // Deletes the records (each with its children; a record of another control is skipped) and takes
    // their rows out in one pass over the rows. The number of records deleted.
    int RemoveRecordsEx(const std::vector<LQUiReportRecord*>& records);
    // Scrolls the row into view once control events run, so a run of adds lays the rows out once.
    void EnsureVisible(LQUiReportRow* row);

    // The column layout: order, width, visibility, alignment and header check of every column, keyed
    // by item index. Versioned and length-checked.
    std::vector<BYTE> SaveState() const;
    // Restores a layout SaveState wrote; FALSE, changing nothing, when the bytes are not a whole layout.
    // Entries of item indexes the control has no column for are skipped.
    BOOL LoadState(const std::vector<BYTE>& state);
    // One column's entry of a layout.
    struct ColumnState
    {
        int itemIndex = 0;
        int position = 0;
        int width = 0;
        BOOL visible = TRUE;
        int alignment = 0;
        int check = -1;
    };
    // The entries of a layout in stored order; FALSE when the bytes are not a whole layout.
    static BOOL ParseState(const std::vector<BYTE>& state, std::vector<ColumnState>* columns);
    static constexpr DWORD kStateVersion = 1;
    static constexpr int kMaxStateColumns = 4096;

    int GetFocusedRowIndex() const { return m_nFocusedRow; }
    void SetFocusedRowIndex(int index) { m_nFocusedRow = index; }
    LQUiReportRow* GetFocusedRow() { return m_rows.GetAt(m_nFocusedRow); }
    LQUiReportColumn* GetFocusedColumn() const { return m_pFocusedColumn; }
    // The index of the first row shown.
    int GetTopRowIndex() const;
    void SetTopRow(int index);
    // Rows that fit the view.
    int GetPageRowCount() const;
    // Deselects every row (the records keep the state between populates).
    void ClearSelection();
    int GetSelectedCount();

    // Hit tests in client coordinates: the row under a point (null off the rows), the column of an x.
    LQUiReportRow* HitTest(CPoint point);
    LQUiReportColumn* HitTestColumn(CPoint point) const;
    // The cell of a row and column, client coordinates.
    CRect GetItemRect(LQUiReportRow* row, LQUiReportColumn* column) const;
    // Width of the tree indent of a row in the tree column, glyph excluded.
    int GetTreeIndent(const LQUiReportRow* row) const;
    int GetIndent() const { return m_nTreeIndent; }

    // Opens editing of the item (OnBeginEdit); null ends any editing with its text.
    void EditItem(LQUI_REPORTRECORDITEM_ARGS* args);
    // A button at the item's right end, kept until editing ends; the button.
    LQUiReportInplaceButton* AddInplaceButton(UINT id, const LQUI_REPORTRECORDITEM_ARGS& args);
    int GetInplaceButtonCount() const { return static_cast<int>(m_inplaceButtons.size()); }
    LQUiReportInplaceButton* GetInplaceButton(int index) const;

    // WM_NOTIFY to the parent with the header filled in; the parent's answer.
    LRESULT SendNotifyMessage(UINT code, NMHDR* header);
    // The record-item notification with row, item, column and point.
    LRESULT SendMessageToParent(LQUiReportRow* row, LQUiReportRecordItem* item, LQUiReportColumn* column,
                                UINT code, const POINT* point);

    void EnableToolTips(BOOL enable) { m_bToolTips = enable; }
    BOOL IsToolTipsEnabled() const { return m_bToolTips; }
    void AllowColumnReorder(BOOL allow) { m_bAllowColumnReorder = allow; }
    BOOL IsAllowColumnReorder() const { return m_bAllowColumnReorder; }
    void AllowColumnRemove(BOOL allow) { m_bAllowColumnRemove = allow; }
    // Whether a caption click sorts by its column.
    void AllowColumnSort(BOOL allow) { m_bAllowColumnSort = allow; }
    BOOL IsAllowColumnSort() const { return m_bAllowColumnSort; }
    // Whether any item is edited in place (an item and its column must allow it too).
    void AllowEdit(BOOL allow) { m_bAllowEdit = allow; }
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    // The grid: its colour and whether vertical lines are drawn, with the kit's line style.
    void SetGridColor(COLORREF color);
    void SetGridStyle(BOOL vertical, int style);
    BOOL IsVerticalGrid() const { return m_bVerticalGrid; }
    int GetGridStyle() const { return m_nGridStyle; }
    BOOL IsAllowColumnRemove() const { return m_bAllowColumnRemove; }
    int GetMouseMode() const { return m_nMouseMode; }
    void SetMouseMode(int mode) { m_nMouseMode = mode; }
    // Whether the control or its view has the keyboard focus.
    BOOL HasFocus() const;

    // Repaints the rows; AdjustLayout also takes new row and header heights and column widths.
    void RedrawControl();
    void AdjustLayout();
    // Renders the whole control (header and visible rows) into the painter's device.
    void RenderTo(QPainter* painter);
    QTreeView* GetView() const;

protected:
    // Replace the kit's collaborators; the replaced ones are released.
    void SetColumns(LQUiReportColumns* columns);
    void SetPaintManager(LQUiReportPaintManager* paintManager);
    void SetInplaceEdit(LQUiReportInplaceEdit* edit);
    // Installs a header on the view; used by a columns collection that brings its own.
    friend class LQUiReportColumns;
    void InstallHeader(LQUiReportHeader* header);

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    // Tells the parent with the row, column and item under the point (null off the rows).
    void NotifyAt(CPoint point, UINT code);
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Fills the rows of one level, sorted, with the children of expanded records after each.
    void AddRows(LQUiReportRecords* records, int depth, int parent, std::vector<LQUiReportRecord*>& scratch);
    // The rows of a record and its expanded children, numbered from `first`, into `out`.
    void MakeRecordRows(LQUiReportRecord* record, int depth, int parent, int first,
                        std::vector<LQUiReportRow>& out);
    void ClearInplaceButtons();
    // The row, column, item and cell under a point; false off the items.
    bool MakeClickArgs(CPoint point, LQUI_REPORTRECORDITEM_CLICKARGS& args);

    std::unique_ptr<LQUiReportColumns> m_pColumns;
    std::unique_ptr<LQUiReportRecords> m_pRecords;
    std::unique_ptr<LQUiReportPaintManager> m_pPaintManager;
    std::unique_ptr<LQUiReportInplaceEdit> m_pInplaceEdit;
    std::vector<std::unique_ptr<LQUiReportInplaceButton>> m_inplaceButtons;
    LQUiImageManager m_images;
    LQUiReportRows m_rows;
    LQUiReportColumn* m_pFocusedColumn = nullptr;
    int m_nFocusedRow = -1;
    int m_nTreeIndent = 16;
    int m_nMouseMode = LQUI_REPORTMOUSE_NOTHING;
    BOOL m_bToolTips = TRUE;
    BOOL m_bAllowColumnReorder = TRUE;
    BOOL m_bAllowColumnRemove = TRUE;
    BOOL m_bAllowColumnSort = TRUE;
    BOOL m_bAllowEdit = TRUE;
    BOOL m_bVerticalGrid = FALSE;
    int m_nGridStyle = 0;

private:
    class View;
    class Model;
    class Delegate;
    friend class LQUiReportHeader;
    friend class LQUiReportPaintManager;
    void ResetModel();
    // Where the view's rows start in client coordinates.
    QPoint ViewportOffset() const;
    void SyncSections();
    void ApplyEnsureVisible();
    View* m_view = nullptr;
    // The row EnsureVisible waits to scroll to, -1 for none.
    int m_nEnsureVisibleRow = -1;
    Model* m_model = nullptr;
    Delegate* m_delegate = nullptr;
};
