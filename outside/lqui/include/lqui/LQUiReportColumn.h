#pragma once
// The kit's columns: each shows the record item at its item index under a header caption. The
// collection owns its columns; the header widget belongs to the control's view.

#include <lqui/LQUiReportDefs.h>
#include <lqui/lquilayer_export.h>

#include <mfc/CObject.h>
#include <mfc/CString.h>

#include <memory>
#include <vector>

class LQUiReportColumns;
class LQUiReportHeader;
struct LQUiReportRecordItemEditOptions;

class LQUILAYER_EXPORT LQUiReportColumn : public CObject
{
    DECLARE_DYNAMIC(LQUiReportColumn)

public:
    LQUiReportColumn(int itemIndex, const CString& caption, int width, BOOL autoSize = TRUE,
                     UINT iconID = static_cast<UINT>(-1), BOOL sortable = TRUE, BOOL visible = TRUE);
    ~LQUiReportColumn() override;

    // Shows or hides the column's header section and cells.
    virtual void SetVisible(BOOL visible);
    // The header check state a layout keeps (-1: the column has none), and its restore (no notification).
    virtual int GetStateCheck() const { return -1; }
    virtual void SetStateCheck(int) {}

    int GetItemIndex() const { return m_nItemIndex; }
    const CString& GetCaption() const { return m_strCaption; }
    void SetCaption(const CString& caption);
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int width);
    BOOL IsAutoSize() const { return m_bAutoSize; }
    UINT GetIconID() const { return m_nIconID; }
    BOOL IsSortable() const { return m_bSortable; }
    void SetSortable(BOOL sortable) { m_bSortable = sortable; }
    BOOL IsVisible() const { return m_bVisible; }
    BOOL IsSortedIncreasing() const { return m_bSortIncreasing; }
    void SetSortIncreasing(BOOL increasing) { m_bSortIncreasing = increasing; }
    // TRUE while the rows are sorted by this column.
    BOOL IsSorted() const;
    int GetAlignment() const { return m_nAlignment; }
    void SetAlignment(int alignment) { m_nAlignment = alignment; }
    // Pixels the header caption and the cells are moved right by.
    int GetIndent() const { return m_nIndent; }
    void SetIndent(int indent) { m_nIndent = indent; }
    // The column marked as the tree column carries the tree of child records; without one, the first
    // visible column.
    BOOL IsTreeColumn() const;
    void SetTreeColumn(BOOL tree) { m_bTreeColumn = tree ? TRUE : FALSE; }
    // Whether its items may be edited in place.
    BOOL IsEditable() const { return m_bEditable; }
    void SetEditable(BOOL editable) { m_bEditable = editable ? TRUE : FALSE; }
    int GetMinWidth() const { return m_nMinWidth; }
    void SetMinWidth(int width) { m_nMinWidth = width > 0 ? width : 0; }
    // The column's header section in the control's client coordinates (empty while hidden).
    CRect GetRect() const;
    // Position in the collection; the model column of the column.
    int GetIndex() const { return m_nIndex; }
    LQUiReportColumns* GetColumns() const { return m_pColumns; }
    LQUiReportControl* GetControl() const;
    LQUiReportRecordItemEditOptions* GetEditOptions();

protected:
    friend class LQUiReportColumns;
    LQUiReportColumns* m_pColumns = nullptr;
    std::unique_ptr<LQUiReportRecordItemEditOptions> m_pEditOptions;
    CString m_strCaption;
    int m_nItemIndex;
    int m_nWidth;
    int m_nIndex = -1;
    int m_nAlignment = DT_LEFT;
    int m_nIndent = 0;
    UINT m_nIconID;
    BOOL m_bAutoSize;
    BOOL m_bSortable;
    BOOL m_bVisible;
    BOOL m_bSortIncreasing = TRUE;
    BOOL m_bTreeColumn = FALSE;
    BOOL m_bEditable = TRUE;
    int m_nMinWidth = 0;
};

class LQUILAYER_EXPORT LQUiReportColumns : public CObject
{
public:
    explicit LQUiReportColumns(LQUiReportControl* control);
    ~LQUiReportColumns() override;
    LQUiReportColumns(const LQUiReportColumns&) = delete;
    LQUiReportColumns& operator=(const LQUiReportColumns&) = delete;

    // Appends a column, which the collection then owns; returns it.
    LQUiReportColumn* Add(LQUiReportColumn* column);
    // Inserts a column at a position (clamped to the collection), which the collection then owns.
    // Meant for collections whose header shows them in collection order (see ApplyVisualOrder).
    LQUiReportColumn* Insert(int position, LQUiReportColumn* column);
    // Deletes the column; nothing for a column of another collection.
    void Remove(LQUiReportColumn* column);
    // Puts the columns in the order the header shows them and gives the header that order as its own,
    // so positions in the collection are positions on the screen.
    void ApplyVisualOrder();
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_columns.size()); }
    // Null outside the range.
    LQUiReportColumn* GetAt(int index) const;
    // The first column showing an item index, or null.
    LQUiReportColumn* Find(int itemIndex) const;
    // Header order: the column at a visual position among all columns, null outside.
    LQUiReportColumn* GetAtVisual(int position) const;
    int GetVisualIndex(const LQUiReportColumn* column) const;
    // Moves a column to a visual position.
    void ChangeColumnOrder(int newPosition, LQUiReportColumn* column);

    // The sort column (null: records in their order) and its direction.
    LQUiReportColumn* GetSortColumn() const { return m_pSortColumn; }
    void SetSortColumn(LQUiReportColumn* column, BOOL increasing);

    LQUiReportControl* GetControl() const { return m_pControl; }
    LQUiReportHeader* GetHeader() const { return m_pHeader; }

protected:
    // For collections that bring their own header: no kit header is made.
    LQUiReportColumns(LQUiReportControl* control, bool makeHeader);
    // Installs the header the control's view shows (the view owns the widget).
    void SetHeader(LQUiReportHeader* header);

private:
    std::vector<LQUiReportColumn*> m_columns;
    LQUiReportControl* m_pControl;
    LQUiReportHeader* m_pHeader = nullptr;
    LQUiReportColumn* m_pSortColumn = nullptr;
};
