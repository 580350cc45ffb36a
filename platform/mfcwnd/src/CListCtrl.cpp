/*
 * Implements a Win32 list view with two faces: a QTreeView shows the rows in report form, while in
 * icon view that tree is hidden and the control handles layout, hit testing, scrolling and mouse
 * itself. Both read the same QStandardItemModel, whose column 0 cells also hold each item's state
 * bits and data. Clicks, keys, drags and custom drawing become NMHDR structures that go through
 * Notify(), first to OnReflectedNotify() and then to the parent as WM_NOTIFY. Create() must
 * succeed before columns or items are inserted, as those methods use the model unchecked.
 */
#include <mfcwnd/CListCtrl.h>

#include <mfcwnd/OwnerDraw.h>
#include <mfcwnd/WindowFunctions.h>

#include <gdi/DeviceContext.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>

#include <win32/Message.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// Must stay distinct from the DataRole further down, since both values live on the same column 0
// cell.
constexpr int StateRole = Qt::UserRole + 2;

// Built from width and height because QRect::right() is the last pixel inside while RECT::right
// lies one past it: left 10 and width 50 give 60, where right() would give 59.
RECT toRect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

} // namespace

// Delegate that turns the painting of one cell into the custom-draw dialogue. Each stage is sent
// only if the answer to the one before asked for it, so an owner that answers 0 gets plain Qt
// painting. The control has one such delegate, parented to the view and deleted with it.
class CListCtrl::Private : public QStyledItemDelegate
{
public:
    Private(CListCtrl* owner, QObject* parent) : QStyledItemDelegate(parent), m_owner(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.hdr = NMHDR{m_owner->GetSafeHwnd(), m_owner->GetDlgCtrlID(), NM_CUSTOMDRAW};
        draw.nmcd.dwDrawStage = CDDS_PREPAINT;
        draw.nmcd.rc = toRect(option.rect);
        LRESULT answer = m_owner->Notify(&draw.nmcd.hdr);
        if (answer & CDRF_NOTIFYITEMDRAW) {
            draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(index.row());
            answer = m_owner->Notify(&draw.nmcd.hdr);
            if (answer & CDRF_NOTIFYSUBITEMDRAW) {
                bool skip = false;
                // The handler draws in client coordinates, as the cell rectangles are given.
                const QPoint offset = m_owner->m_view->viewport()->mapTo(m_owner, QPoint(0, 0));
                PaintThroughMemoryDC(*painter, option.rect, [&](HDC dc) {
                    // Shifts the origin so that client coordinates land in a bitmap that starts at
                    // the cell's corner. For a cell at viewport x 100 with the viewport 1 pixel
                    // inside the control, the handler draws at 101 and 101 - 100 - 1 gives 0.
                    SetViewportOrgEx(dc, -option.rect.left() - offset.x(), -option.rect.top() - offset.y(),
                                     nullptr);
                    const RECT cell = toRect(option.rect.translated(offset));
                    draw.nmcd.rc = cell;
                    // The background is filled and the default colours are set before the handler
                    // runs, so it starts from a clean cell.
                    FillSolidRect(dc, &cell, GetSysColor(COLOR_WINDOW));
                    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
                    draw.nmcd.hdc = dc;
                    draw.iSubItem = index.column();
                    draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
                    draw.clrTextBk = GetSysColor(COLOR_WINDOW);
                    skip = (m_owner->Notify(&draw.nmcd.hdr) & CDRF_SKIPDEFAULT) != 0;
                });
                // Without CDRF_SKIPDEFAULT the normal painting follows on top of what the handler
                // drew.
                if (skip)
                    return;
            }
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

    CListCtrl* m_owner;
};

CListCtrl::CListCtrl() = default;
CListCtrl::~CListCtrl() = default;

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("SysListView32", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    m_model = new QStandardItemModel(this);
    m_view = new QTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    // The template's WS_BORDER gives the sunken frame; owner-drawn lists inside other windows have none.
    m_view->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setUniformRowHeights(true);
    m_private = new Private(this, m_view);
    m_view->setItemDelegate(m_private);
    m_view->setGeometry(0, 0, width(), height());
    // Both filters are needed: mouse presses reach the viewport, key presses reach the view.
    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);
    setFocusProxy(m_view);
    m_view->show();
    return TRUE;
}

void CListCtrl::resizeEvent(QResizeEvent* event)
{
    CWnd::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(0, 0, width(), height());
    // The number of icon columns depends on the width, so the scroll range has to be worked out
    // again.
    if (m_iconView)
        Arrange(LVA_DEFAULT);
}

BOOL CListCtrl::OnReflectedNotify(NMHDR*, LRESULT*) { return FALSE; }

// Returns the reflected handler's result if it took the notification, otherwise the parent's
// answer. Without a parent the result is 0, which paint() reads as a request for default drawing.
LRESULT CListCtrl::Notify(NMHDR* header)
{
    LRESULT result = 0;
    if (OnReflectedNotify(header, &result))
        return result;
    if (HWND parent = ::GetParent(m_hWnd))
        return SendMessageA(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                            reinterpret_cast<LPARAM>(header));
    return 0;
}

// Reports presses and keys for the report view. The filter runs before the view sees the event, so
// a NM_CLICK handler still finds the selection as it was before the press.
bool CListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (m_view && watched == m_view->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint p = mouse->position().toPoint();
            const QModelIndex at = m_view->indexAt(p);
            const QPoint client = m_view->viewport()->mapTo(this, p);
            NMITEMACTIVATE click{};
            click.hdr = NMHDR{m_hWnd, GetDlgCtrlID(), NM_CLICK};
            // A press beside the rows is reported too, with -1 for item and subitem.
            click.iItem = at.isValid() ? at.row() : -1;
            click.iSubItem = at.isValid() ? at.column() : -1;
            click.ptAction = POINT{client.x(), client.y()};
            Notify(&click.hdr);
        }
    } else if (m_view && watched == m_view && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        NMLVKEYDOWN down{};
        down.hdr = NMHDR{m_hWnd, GetDlgCtrlID(), LVN_KEYDOWN};
        down.wVKey = static_cast<WORD>(VirtualKeyFromQt(key->key()));
        // Keys without a virtual-key equivalent map to 0 and are not reported.
        if (down.wVKey)
            Notify(&down.hdr);
    }
    return CWnd::eventFilter(watched, event);
}

// The format argument is ignored. A column outside 0 to the current count gives -1, and a negative
// width keeps the view's default.
int CListCtrl::InsertColumn(int column, LPCSTR heading, int, int width)
{
    const int count = m_model->columnCount();
    if (column < 0 || column > count)
        return -1;
    m_model->insertColumn(column);
    m_model->setHeaderData(column, Qt::Horizontal, QString::fromUtf8(heading ? heading : ""));
    if (width >= 0)
        m_view->setColumnWidth(column, width);
    return column;
}

int CListCtrl::GetColumnCount() const { return m_model ? m_model->columnCount() : 0; }

int CListCtrl::InsertItem(int item, LPCSTR text)
{
    const int count = m_model->rowCount();
    // An index outside the list appends: with 3 rows, both -1 and 10 become 3, which is also the
    // value returned.
    if (item < 0 || item > count)
        item = count;
    QList<QStandardItem*> row;
    // At least one cell is made even when no column exists, because text, state and data need a
    // column 0 cell.
    for (int c = 0; c < std::max(1, m_model->columnCount()); ++c)
        row.append(new QStandardItem());
    row.first()->setText(QString::fromUtf8(text ? text : ""));
    m_model->insertRow(item, row);
    return item;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCSTR text)
{
    // GetItemCount() is 0 while there is no model, so this range check also covers a control that
    // is not created yet.
    if (item < 0 || item >= GetItemCount() || subItem < 0 || subItem >= std::max(1, GetColumnCount()))
        return FALSE;
    QStandardItem* cell = m_model->item(item, subItem);
    // A column inserted after the rows has no cells in them, so the cell is made on first use; the
    // model then owns it.
    if (!cell) {
        cell = new QStandardItem();
        m_model->setItem(item, subItem, cell);
    }
    cell->setText(QString::fromUtf8(text ? text : ""));
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    const QStandardItem* cell = m_model && item >= 0 && subItem >= 0 ? m_model->item(item, subItem) : nullptr;
    return cell ? CString(cell->text().toUtf8().constData()) : CString();
}

int CListCtrl::GetItemCount() const { return m_model ? m_model->rowCount() : 0; }

BOOL CListCtrl::DeleteItem(int item)
{
    if (item < 0 || item >= GetItemCount())
        return FALSE;
    m_model->removeRow(item);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    if (m_model)
        m_model->removeRows(0, m_model->rowCount());
    return TRUE;
}

// Gives the cell in the control's client coordinates, with right and bottom one past the last
// pixel. The area code is ignored.
BOOL CListCtrl::GetSubItemRect(int item, int subItem, int, CRect& rect) const
{
    if (item < 0 || item >= GetItemCount() || subItem < 0 || subItem >= std::max(1, GetColumnCount()))
        return FALSE;
    const QRect r = m_view->visualRect(m_model->index(item, subItem));
    const QPoint topLeft = m_view->viewport()->mapTo(const_cast<CListCtrl*>(this), r.topLeft());
    rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + r.width(), topLeft.y() + r.height());
    return TRUE;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    if (item < 0 || item >= GetItemCount())
        return FALSE;
    QStandardItem* cell = m_model->item(item, 0);
    const UINT old = cell->data(StateRole).toUInt();
    // Only bits in mask change: with LVIS_FOCUSED stored, state and mask both LVIS_SELECTED give
    // the two together, and state 0 with that mask leaves LVIS_FOCUSED alone.
    const UINT now = (old & ~mask) | (state & mask);
    cell->setData(now, StateRole);
    if ((mask & LVIS_FOCUSED) && (now & LVIS_FOCUSED))
        m_view->selectionModel()->setCurrentIndex(m_model->index(item, 0), QItemSelectionModel::NoUpdate);
    if (mask & LVIS_SELECTED)
        m_view->selectionModel()->select(
            m_model->index(item, 0),
            ((now & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                QItemSelectionModel::Rows);
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    if (item < 0 || item >= GetItemCount())
        return 0;
    return m_model->item(item, 0)->data(StateRole).toUInt() & mask;
}

// Both ends are included, and rows outside the list are skipped rather than refused.
BOOL CListCtrl::RedrawItems(int first, int last)
{
    if (!m_view)
        return FALSE;
    for (int row = std::max(first, 0); row <= last && row < GetItemCount(); ++row)
        for (int c = 0; c < std::max(1, GetColumnCount()); ++c)
            m_view->update(m_model->index(row, c));
    return TRUE;
}

namespace {
constexpr int DataRole = Qt::UserRole + 3;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    if (item < 0 || item >= GetItemCount())
        return FALSE;
    m_model->item(item, 0)->setData(QVariant::fromValue(static_cast<qulonglong>(data)), DataRole);
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    if (item < 0 || item >= GetItemCount())
        return 0;
    return static_cast<DWORD_PTR>(m_model->item(item, 0)->data(DataRole).toULongLong());
}

DWORD CListCtrl::SetView(DWORD view)
{
    // Read before m_iconView changes, since the caller is given the former view.
    const DWORD old = GetView();
    m_iconView = view == LV_VIEW_ICON;
    if (m_view) {
        // Hiding the tree lets mouse events reach the control's own handlers, and dropping the
        // focus proxy lets it take the keyboard itself. Any view other than LV_VIEW_ICON is shown
        // by the tree.
        m_view->setVisible(!m_iconView);
        setFocusProxy(m_iconView ? nullptr : m_view);
    }
    update();
    return old;
}

CSize CListCtrl::SetIconSpacing(int cx, int cy)
{
    const CSize old = m_spacing;
    // Kept at 1 or more because IconColumns() divides by the width.
    m_spacing = CSize(std::max(1, cx), std::max(1, cy));
    update();
    return old;
}

BOOL CListCtrl::GetItemRect(int item, CRect* rect, UINT code) const
{
    if (!rect || item < 0 || item >= GetItemCount())
        return FALSE;
    if (!m_iconView)
        return GetSubItemRect(item, 0, static_cast<int>(code), *rect);
    const int columns = IconColumns();
    // Cells run left to right, then down. With 3 columns, spacing 80 by 60 and a scroll position
    // of 20, item 7 is in column 1 of row 2, at x 80 and y 100.
    const int x = (item % columns) * m_spacing.cx;
    const int y = (item / columns) * m_spacing.cy - GetScrollPos(SB_VERT);
    *rect = CRect(x, y, x + m_spacing.cx, y + m_spacing.cy);
    return TRUE;
}

int CListCtrl::HitTest(CPoint point) const
{
    if (!m_iconView) {
        const QModelIndex at =
            m_view ? m_view->indexAt(m_view->viewport()->mapFrom(this, QPoint(point.x, point.y)))
                   : QModelIndex();
        return at.isValid() ? at.row() : -1;
    }
    CRect r;
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItemRect(i, &r, LVIR_BOUNDS) && r.PtInRect(point))
            return i;
    return -1;
}

int CListCtrl::IconColumns() const
{
    CRect client;
    GetClientRect(&client);
    // Never below 1, as callers divide by it: a width of 250 with spacing 80 gives 3, and a width
    // of 50 gives 1 instead of 0.
    return std::max(1, client.Width() / m_spacing.cx);
}

BOOL CListCtrl::Arrange(UINT)
{
    if (m_iconView && (GetStyle() & WS_VSCROLL)) {
        CRect client;
        GetClientRect(&client);
        // Rounds up so that a partly filled last row counts: 7 items in 3 columns make 3 rows. The
        // range below ends at the height minus 1 because scroll ranges include their last value.
        const int rows = (GetItemCount() + IconColumns() - 1) / IconColumns();
        SCROLLINFO info{sizeof(SCROLLINFO),
                        SIF_RANGE | SIF_PAGE,
                        0,
                        std::max(0, rows * m_spacing.cy - 1),
                        static_cast<UINT>(std::max(1, client.Height())),
                        0,
                        0};
        SetScrollInfo(SB_VERT, &info);
    }
    update();
    return TRUE;
}

// Clamps the position, so callers may pass one beyond either end.
void CListCtrl::ScrollIconsTo(int pos)
{
    SetScrollPos(SB_VERT, std::clamp(pos, 0, std::max(0, GetScrollLimit(SB_VERT))));
    update();
}

void CListCtrl::OnVScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    if (!m_iconView) {
        CWnd::OnVScroll(code, pos, scrollBar);
        return;
    }
    CRect client;
    GetClientRect(&client);
    const int now = GetScrollPos(SB_VERT);
    switch (code) {
    case SB_LINEUP:
        ScrollIconsTo(now - m_spacing.cy / 4);
        break;
    case SB_LINEDOWN:
        ScrollIconsTo(now + m_spacing.cy / 4);
        break;
    case SB_PAGEUP:
        ScrollIconsTo(now - client.Height());
        break;
    case SB_PAGEDOWN:
        ScrollIconsTo(now + client.Height());
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        ScrollIconsTo(static_cast<int>(pos));
        break;
    case SB_TOP:
        ScrollIconsTo(0);
        break;
    case SB_BOTTOM:
        ScrollIconsTo(GetScrollLimit(SB_VERT));
        break;
    default:
        break;
    }
}

BOOL CListCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (!m_iconView)
        return CWnd::OnMouseWheel(flags, delta, point);
    // Multiplying before dividing keeps small deltas from vanishing: with a cell height of 60, a
    // delta of 120 moves 15 pixels and one of 30 still moves 3. A positive delta scrolls up.
    ScrollIconsTo(GetScrollPos(SB_VERT) - delta * m_spacing.cy / 4 / 120);
    return TRUE;
}

void CListCtrl::mousePressEvent(QMouseEvent* event)
{
    CWnd::mousePressEvent(event);
    if (!m_iconView || event->button() != Qt::LeftButton)
        return;
    const CPoint p(event->position().toPoint().x(), event->position().toPoint().y());
    m_pressItem = HitTest(p);
    m_pressPoint = p;
    m_dragTold = false;
    // Icon view keeps a single selection: the pressed item gets both bits and the others lose
    // them. A press on empty space leaves m_pressItem at -1, which clears them all.
    for (int i = 0; i < GetItemCount(); ++i)
        SetItemState(i, i == m_pressItem ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
    update();
    NMITEMACTIVATE click{};
    click.hdr = NMHDR{m_hWnd, GetDlgCtrlID(), NM_CLICK};
    click.iItem = m_pressItem;
    click.ptAction = POINT{p.x, p.y};
    Notify(&click.hdr);
}

// Sends LVN_BEGINDRAG at most once per press, once the mouse has moved Qt's drag distance from
// where the button went down.
void CListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    CWnd::mouseMoveEvent(event);
    if (!m_iconView || m_pressItem < 0 || m_dragTold || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->position().toPoint();
    if ((p - QPoint(m_pressPoint.x, m_pressPoint.y)).manhattanLength() < QApplication::startDragDistance())
        return;
    // Set before Notify(), so moves that arrive while the handler is still running do not start a
    // second drag.
    m_dragTold = true;
    NMLISTVIEW drag{};
    drag.hdr = NMHDR{m_hWnd, GetDlgCtrlID(), LVN_BEGINDRAG};
    drag.iItem = m_pressItem;
    drag.ptAction = POINT{m_pressPoint.x, m_pressPoint.y};
    Notify(&drag.hdr);
}
