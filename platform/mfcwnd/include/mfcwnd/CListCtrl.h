#pragma once
// A list control in report style (rows of cells under a header) on a QTreeView. Custom draw asks the
// control, then its parent (WM_NOTIFY, NM_CUSTOMDRAW), stage by stage for every cell: prepaint, item
// prepaint, sub-item prepaint; a CDRF_SKIPDEFAULT answer keeps what the handler drew into the cell's
// DC (which starts in the window colour). Clicks (NM_CLICK with NMITEMACTIVATE) and key presses
// (LVN_KEYDOWN with NMLVKEYDOWN) go the same way. OnReflectedNotify sees each first and can keep it.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>

class QStandardItemModel;
class QTreeView;

constexpr DWORD LVS_REPORT = 0x0001;
constexpr int LVCFMT_LEFT = 0x0000;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_LABEL = 2;

constexpr UINT NM_CLICK = static_cast<UINT>(-2);
constexpr UINT NM_CUSTOMDRAW = static_cast<UINT>(-12);
constexpr UINT LVN_KEYDOWN = static_cast<UINT>(-155);
constexpr UINT LVN_BEGINDRAG = static_cast<UINT>(-109);

// Views of SetView: the icon view lays the items out left to right in cells of the icon spacing and
// draws nothing itself (a derived control paints them); the report view is the default.
constexpr DWORD LV_VIEW_ICON = 0x0000;
constexpr DWORD LV_VIEW_DETAILS = 0x0001;
constexpr UINT LVA_DEFAULT = 0x0000;

constexpr DWORD CDDS_PREPAINT = 0x00000001;
constexpr DWORD CDDS_ITEM = 0x00010000;
constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
constexpr DWORD CDDS_SUBITEM = 0x00020000;
constexpr LRESULT CDRF_DODEFAULT = 0x00;
constexpr LRESULT CDRF_SKIPDEFAULT = 0x04;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;
constexpr LRESULT CDRF_NOTIFYSUBITEMDRAW = 0x20;

struct NMCUSTOMDRAW
{
    NMHDR hdr;
    DWORD dwDrawStage;
    HDC hdc;
    RECT rc;
    DWORD_PTR dwItemSpec; // the row
    UINT uItemState;
    LPARAM lItemlParam;
};

struct NMLVCUSTOMDRAW
{
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;
    COLORREF clrTextBk;
    int iSubItem;
};

struct NMITEMACTIVATE
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};

struct NMLISTVIEW
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};

struct NMLVKEYDOWN
{
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};

class MFCWNDLAYER_EXPORT CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)

public:
    CListCtrl();
    ~CListCtrl() override;
    using CWnd::Create;

    // style: WS_ and LVS_ bits (always shown as a report); WS_CHILD is implied.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The new column's index, -1 past the end.
    int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1);
    int GetColumnCount() const;
    // The new row's index, -1 past the end.
    int InsertItem(int item, LPCSTR text);
    BOOL SetItemText(int item, int subItem, LPCSTR text);
    CString GetItemText(int item, int subItem) const;
    int GetItemCount() const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    // The cell's rectangle in client coordinates; LVIR_LABEL of column 0 leaves out nothing here.
    BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    BOOL RedrawItems(int first, int last);
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;

    // Icon view: a click selects the item under it alone (or none) and tells NM_CLICK; a press on an
    // item moved past the drag distance tells LVN_BEGINDRAG once. Rows that do not fit scroll with the
    // window's vertical bar (WS_VSCROLL) and the wheel.
    DWORD SetView(DWORD view);
    DWORD GetView() const { return m_iconView ? LV_VIEW_ICON : LV_VIEW_DETAILS; }
    // The cell size of the icon view; the previous one.
    CSize SetIconSpacing(int cx, int cy);
    CSize GetIconSpacing() const { return m_spacing; }
    // The item's cell in client coordinates (icon view) or its row (report view).
    BOOL GetItemRect(int item, CRect* rect, UINT code) const;
    // The item under a client point, -1 for none.
    int HitTest(CPoint point) const;
    // Lays the icons out again for the control's width and sets the scroll range.
    BOOL Arrange(UINT code);

    QTreeView* GetTreeWidget() const { return m_view; }

    class Private;

protected:
    // A notification before the parent hears it: TRUE keeps it (result set by the handler).
    virtual BOOL OnReflectedNotify(NMHDR* header, LRESULT* result);
    // Tells the control itself and then the parent; the answer.
    LRESULT Notify(NMHDR* header);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    int IconColumns() const;
    void ScrollIconsTo(int pos);

    bool m_iconView = false;
    CSize m_spacing{75, 75};
    int m_pressItem = -1;
    CPoint m_pressPoint;
    bool m_dragTold = false;

    QTreeView* m_view = nullptr;
    QStandardItemModel* m_model = nullptr;
    Private* m_private = nullptr;
};
