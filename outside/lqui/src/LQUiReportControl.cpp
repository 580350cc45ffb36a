/*
 * Shows a tree of records as a flat list of rows in a Qt tree view. Populate walks the expanded
 * records depth first into m_rows, sorting each level by the sort column, and model, delegate and
 * hit tests address rows by their index there. The nested view passes mouse events on as window
 * messages; the handlers find the cell again by position, change the selection or start an edit,
 * and notify the parent window. Rows are held by value and point at records, so a row pointer is
 * invalid after the rows are rebuilt, inserted or removed.
 */
#include <lqui/LQUiReportControl.h>

#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportHeader.h>
#include <lqui/LQUiReportInplaceButton.h>
#include <lqui/LQUiReportInplaceEdit.h>
#include <lqui/LQUiReportPaintManager.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>

#include <win32/WindowInput.h>

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>

#include <QTimer>

#include <algorithm>
#include <cstring>
#include <unordered_set>

IMPLEMENT_DYNAMIC(LQUiReportControl, CWnd)

// A flat model: one model row per control row, one model column per column. Data lives in the
// records; the model only tells the view how many rows and columns there are.
class LQUiReportControl::Model : public QAbstractItemModel
{
public:
    explicit Model(LQUiReportControl* control) : QAbstractItemModel(control), m_control(control) {}

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        // Each index is a top level one. The model knows nothing of tree depth; GetTreeIndent
        // works out the offset from the row.
        return parent.isValid() ? QModelIndex() : createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_control->m_rows.GetCount();
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_control->m_pColumns->GetCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Other roles give nothing, since Delegate takes what it paints from the rows and records
        // directly.
        if (role != Qt::DisplayRole)
            return QVariant();
        LQUiReportRow* row = m_control->m_rows.GetAt(index.row());
        LQUiReportColumn* column = m_control->m_pColumns->GetAt(index.column());
        LQUiReportRecordItem* item =
            row && column ? row->GetRecord()->GetItem(column->GetItemIndex()) : nullptr;
        return item ? QString::fromUtf8(item->GetCaption(column).GetString()) : QVariant();
    }
    // Enabled but not selectable: the selection is kept by the rows, not by the view.
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }
    void Reset()
    {
        // The rows or columns have already changed when this is called, so both halves of the
        // reset follow each other directly.
        beginResetModel();
        endResetModel();
    }
    // The base class keeps these calls protected. AddRecordEx must change m_rows between the two,
    // and at no other time.
    void BeginInsert(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void EndInsert() { endInsertRows(); }

private:
    LQUiReportControl* m_control;
};

// Hands every visible cell to its item's Draw with a DC in the control's client coordinates.
class LQUiReportControl::Delegate : public QAbstractItemDelegate
{
public:
    explicit Delegate(LQUiReportControl* control) : QAbstractItemDelegate(control), m_control(control) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        LQUiReportRow* row = m_control->m_rows.GetAt(index.row());
        LQUiReportColumn* column = m_control->m_pColumns->GetAt(index.column());
        if (!row || !column)
            return;
        // The painter works in viewport coordinates, while items draw in those of the control.
        // With a header 20 high, the cell at viewport top 0 has client top 20, and the shift by
        // -20 puts it back in place.
        const QPoint offset = m_control->ViewportOffset();
        painter->save();
        painter->translate(-offset);
        LQUiPaintDC dc(painter);
        // QRect's right and bottom name the last pixel inside, CRect's the first one outside: 50
        // pixels from 0 give 49 and 50.
        CRect cell(option.rect.left() + offset.x(), option.rect.top() + offset.y(),
                   option.rect.right() + 1 + offset.x(), option.rect.bottom() + 1 + offset.y());
        if (LQUiReportRecordItem* item = row->GetRecord()->GetItem(column->GetItemIndex())) {
            LQUI_REPORTRECORDITEM_DRAWARGS args;
            args.pDC = &dc;
            args.pControl = m_control;
            args.pRow = row;
            args.pColumn = column;
            args.pItem = item;
            args.rcItem = cell;
            args.nTextAlign = column->GetAlignment();
            item->Draw(&args);
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        LQUiReportColumn* column = m_control->m_pColumns->GetAt(index.column());
        return QSize(column ? column->GetWidth() : 0, m_control->m_pPaintManager->m_nRowHeight);
    }

private:
    LQUiReportControl* m_control;
};

// The tree view: no own selection, editing or branch decoration; mouse presses on the rows become the
// control's window messages.
class LQUiReportControl::View : public QTreeView
{
public:
    explicit View(LQUiReportControl* control) : QTreeView(control), m_control(control)
    {
        setFrameShape(QFrame::NoFrame);
        setRootIsDecorated(false);
        setIndentation(0);
        // The view may take one row's height for all of them; sizeHint gives the same height for
        // each row.
        setUniformRowHeights(true);
        setItemsExpandable(false);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Scrolling by item makes the value of the vertical scroll bar a row index, which
        // GetTopRowIndex and SetTopRow rely on.
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setFocusPolicy(Qt::StrongFocus);
        // Without tracking, moves would arrive only while a button is held.
        setMouseTracking(true);
        viewport()->setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // QTreeView's own handler is not called, so the view does nothing itself with the press.
        // Other buttons give 0, which Forward drops.
        Forward(e, e->button() == Qt::LeftButton    ? WM_LBUTTONDOWN
                   : e->button() == Qt::RightButton ? WM_RBUTTONDOWN
                                                    : 0);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Forward(e, e->button() == Qt::LeftButton ? WM_LBUTTONUP : 0);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        Forward(e, e->button() == Qt::LeftButton ? WM_LBUTTONDBLCLK : 0);
    }
    void mouseMoveEvent(QMouseEvent* e) override { Forward(e, WM_MOUSEMOVE); }
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void Forward(QMouseEvent* e, UINT message)
    {
        if (!message || !m_control->GetSafeHwnd())
            return;
        // The handlers of the control expect its client coordinates, which include the header
        // above the viewport.
        const QPoint p = viewport()->mapTo(m_control, e->position().toPoint());
        UINT flags = 0;
        if (e->buttons() & Qt::LeftButton)
            flags |= MK_LBUTTON;
        if (e->modifiers() & Qt::ControlModifier)
            flags |= MK_CONTROL;
        if (e->modifiers() & Qt::ShiftModifier)
            flags |= MK_SHIFT;
        // Focus is taken before the message goes out, so that a handler can still move it
        // elsewhere. A mere move does not take it.
        if (message != WM_MOUSEMOVE)
            setFocus(Qt::MouseFocusReason);
        m_control->SendMessage(message, flags, MAKELPARAM(p.x(), p.y()));
    }

    LQUiReportControl* m_control;
};

LQUiReportControl::LQUiReportControl()
{
    m_pRecords = std::make_unique<LQUiReportRecords>();
    m_pPaintManager = std::make_unique<LQUiReportPaintManager>();
    // The paint manager is set up ahead of the view, because sizeHint and AdjustLayout read the
    // row height and colours from it.
    m_pPaintManager->m_pControl = this;
    m_model = new Model(this);
    m_delegate = new Delegate(this);
    m_view = new View(this);
    m_view->setItemDelegate(m_delegate);
    // Comes after the view, since the constructor installs its header there through InstallHeader,
    // and before setModel, since the model asks m_pColumns for the column count.
    m_pColumns = std::make_unique<LQUiReportColumns>(this);
    m_view->setModel(m_model);
    SyncSections();
    AdjustLayout();
    m_pInplaceEdit = std::make_unique<LQUiReportInplaceEdit>();
}

LQUiReportControl::~LQUiReportControl()
{
    m_inplaceButtons.clear();
    m_pInplaceEdit.reset();
    // The view and its header go before the columns and records they show.
    delete m_view;
    // SyncSections tests this pointer and does nothing during the rest of the teardown.
    m_view = nullptr;
    m_pColumns.reset();
    m_pRecords.reset();
}

BOOL LQUiReportControl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, nullptr, style, rect, parent, id);
}

QTreeView* LQUiReportControl::GetView() const { return m_view; }

LQUiReportHeader* LQUiReportControl::GetReportHeader() const
{
    return m_pColumns ? m_pColumns->GetHeader() : nullptr;
}

QPoint LQUiReportControl::ViewportOffset() const { return m_view->viewport()->mapTo(this, QPoint(0, 0)); }

void LQUiReportControl::InstallHeader(LQUiReportHeader* header)
{
    if (m_view && header)
        m_view->setHeader(header);
}

void LQUiReportControl::SetColumns(LQUiReportColumns* columns)
{
    if (!columns)
        return;
    // The control owns the list from here on; the previous list and its columns are deleted.
    m_pColumns.reset(columns);
    if (m_view && columns->GetHeader() && m_view->header() != columns->GetHeader())
        m_view->setHeader(columns->GetHeader());
    SyncSections();
}

void LQUiReportControl::SetPaintManager(LQUiReportPaintManager* paintManager)
{
    if (!paintManager)
        return;
    m_pPaintManager.reset(paintManager);
    m_pPaintManager->m_pControl = this;
    // The new manager may have another row height and background colour, which the view has to
    // take over.
    AdjustLayout();
}

void LQUiReportControl::SetInplaceEdit(LQUiReportInplaceEdit* edit)
{
    if (edit)
        m_pInplaceEdit.reset(edit);
}

LQUiReportColumn* LQUiReportControl::AddColumn(LQUiReportColumn* column) { return m_pColumns->Add(column); }

// Only the record list changes; the row appears with the next Populate. AddRecordEx shows it at
// once.
LQUiReportRecord* LQUiReportControl::AddRecord(LQUiReportRecord* record) { return m_pRecords->Add(record); }

void LQUiReportControl::ResetModel()
{
    if (m_model)
        m_model->Reset();
}

void LQUiReportControl::SyncSections()
{
    if (!m_model || !m_view)
        return;
    // The reset comes first, so that the header has counted the columns before its sections are
    // sized and hidden.
    ResetModel();
    LQUiReportHeader* header = GetReportHeader();
    if (!header)
        return;
    for (int i = 0; i < m_pColumns->GetCount() && i < header->count(); ++i) {
        LQUiReportColumn* column = m_pColumns->GetAt(i);
        header->resizeSection(i, column->GetWidth());
        header->setSectionHidden(i, !column->IsVisible());
    }
}

void LQUiReportControl::Populate()
{
    // Row indexes lose their meaning in the rebuild, so a pending scroll is dropped.
    m_nEnsureVisibleRow = -1;
    // The edited item may be gone with the records being rebuilt: the edit ends without its text.
    if (m_pInplaceEdit && m_pInplaceEdit->IsEditing())
        m_pInplaceEdit->EndEdit(FALSE);
    ClearInplaceButtons();
    std::vector<LQUiReportRecord*> scratch;
    m_rows.m_rows.clear();
    m_rows.m_rows.reserve(static_cast<std::size_t>(m_pRecords->GetCount()));
    AddRows(m_pRecords.get(), 0, -1, scratch);
    // The focus keeps its index, not its record. When fewer rows remain it goes to the last one,
    // or to -1 when there is none.
    if (m_nFocusedRow >= m_rows.GetCount())
        m_nFocusedRow = m_rows.GetCount() - 1;
    SyncSections();
}

void LQUiReportControl::AddRows(LQUiReportRecords* records, int depth, int parent,
                                std::vector<LQUiReportRecord*>& scratch)
{
    // All levels share one buffer. This level uses the part from base on; the recursion appends
    // its children behind it and cuts them off again, so the part is intact when the call returns.
    // It is read by index, as growth may move the buffer.
    const std::size_t base = scratch.size();
    for (int i = 0; i < records->GetCount(); ++i)
        scratch.push_back(records->GetAt(i));
    LQUiReportColumn* sort = m_pColumns->GetSortColumn();
    if (sort) {
        const int itemIndex = sort->GetItemIndex();
        const bool increasing = sort->IsSortedIncreasing();
        // Stable, so records that compare equal keep the order of their list.
        std::stable_sort(scratch.begin() + static_cast<std::ptrdiff_t>(base), scratch.end(),
                         [sort, itemIndex, increasing](LQUiReportRecord* a, LQUiReportRecord* b) {
                             LQUiReportRecordItem* ia = a->GetItem(itemIndex);
                             LQUiReportRecordItem* ib = b->GetItem(itemIndex);
                             // A record without an item in the sort column counts as the smaller
                             // one: first when increasing, last when decreasing. Two such records
                             // are equal.
                             int c = ia && ib ? ia->Compare(sort, ib) : ia ? 1 : ib ? -1 : 0;
                             return increasing ? c < 0 : c > 0;
                         });
    }
    for (std::size_t i = base; i < scratch.size(); ++i) {
        LQUiReportRecord* record = scratch[i];
        // Taken before the row is appended, so it is the row's own place. A with an expanded child
        // A1, followed by B, gives A index 0 and parent -1, A1 index 1 and parent 0, B index 2 and
        // parent -1.
        const int index = m_rows.GetCount();
        m_rows.m_rows.emplace_back(this, record, index, depth, parent);
        if (record->HasChildren() && record->IsExpanded())
            AddRows(record->GetChilds(), depth + 1, index, scratch);
    }
    scratch.resize(base);
}

void LQUiReportControl::MakeRecordRows(LQUiReportRecord* record, int depth, int parent, int first,
                                       std::vector<LQUiReportRow>& out)
{
    // Numbers the rows as if they already stood at first: with first 5 the record gets 5, and its
    // first child gets 6 with parent 5. Nothing is sorted, as AddRecordEx comes here only without
    // a sort column.
    const int index = first + static_cast<int>(out.size());
    out.emplace_back(this, record, index, depth, parent);
    if (record->HasChildren() && record->IsExpanded()) {
        LQUiReportRecords* children = record->GetChilds();
        for (int i = 0; i < children->GetCount(); ++i)
            MakeRecordRows(children->GetAt(i), depth + 1, index, first, out);
    }
}

LQUiReportRecord* LQUiReportControl::AddRecordEx(LQUiReportRecord* record, LQUiReportRecord* parent)
{
    if (!record)
        return nullptr;
    (parent ? parent->GetChilds() : m_pRecords.get())->Add(record);
    // With a sort column the place depends on comparing records, so all rows are rebuilt.
    if (m_pColumns->GetSortColumn()) {
        Populate();
        return record;
    }
    int position = m_rows.GetCount();
    int depth = 0;
    int parentRow = -1;
    if (parent) {
        // The parent is most often the last record added: look for its row from the end.
        for (int i = m_rows.GetCount() - 1; i >= 0 && parentRow < 0; --i)
            if (m_rows.m_rows[static_cast<std::size_t>(i)].m_pRecord == parent)
                parentRow = i;
        if (parentRow < 0 || !parent->IsExpanded()) {
            // No row shows the new record; the parent's glyph may have changed.
            RedrawControl();
            return record;
        }
        depth = m_rows.m_rows[static_cast<std::size_t>(parentRow)].m_nDepth + 1;
        // The row goes behind the whole visible subtree of the parent. With the parent at row 2
        // and depth 0, and rows 3 to 5 at depths 1, 2 and 1, position ends at 6.
        position = parentRow + 1;
        while (position < m_rows.GetCount() &&
               m_rows.m_rows[static_cast<std::size_t>(position)].m_nDepth >= depth)
            ++position;
    }
    std::vector<LQUiReportRow> fresh;
    MakeRecordRows(record, depth, parentRow, position, fresh);
    const int added = static_cast<int>(fresh.size());
    // Announced before m_rows changes. The last index is inclusive, and fresh holds at least the
    // record itself, so the range is never empty.
    m_model->BeginInsert(position, position + added - 1);
    std::vector<LQUiReportRow>& rows = m_rows.m_rows;
    // Rows behind the gap move down, and so do parent links that point behind it. With position 3
    // and added 2, parent 4 becomes 6 while parent 1 stays.
    for (std::size_t i = static_cast<std::size_t>(position); i < rows.size(); ++i) {
        rows[i].m_nIndex += added;
        if (rows[i].m_nParent >= position)
            rows[i].m_nParent += added;
    }
    rows.insert(rows.begin() + position, std::make_move_iterator(fresh.begin()),
                std::make_move_iterator(fresh.end()));
    // The focus and a pending scroll stay with their rows.
    if (m_nFocusedRow >= position)
        m_nFocusedRow += added;
    if (m_nEnsureVisibleRow >= position)
        m_nEnsureVisibleRow += added;
    m_model->EndInsert();
    return record;
}

int LQUiReportControl::RemoveRecordsEx(const std::vector<LQUiReportRecord*>& records)
{
    // The set also drops duplicates in the request.
    std::unordered_set<const LQUiReportRecord*> doomed(records.begin(), records.end());
    doomed.erase(nullptr);
    if (doomed.empty())
        return 0;
    // Only the outermost doomed records of this control are deleted; their children go with them.
    std::unordered_set<const LQUiReportRecord*> outermost;
    for (const LQUiReportRecord* record : doomed) {
        bool inside = false;
        // Climbs from list to list up to the root. The record counts only if that root is this
        // control's own list and no ancestor on the way is doomed as well.
        LQUiReportRecords* list = record->GetRecords();
        while (list && list->GetOwnerRecord()) {
            inside = inside || doomed.count(list->GetOwnerRecord()) > 0;
            list = list->GetOwnerRecord()->GetRecords();
        }
        if (list == m_pRecords.get() && !inside)
            outermost.insert(record);
    }
    if (outermost.empty())
        return 0;
    // The edited item may be among the deleted ones, so the edit is dropped while the item still
    // exists.
    if (m_pInplaceEdit && m_pInplaceEdit->IsEditing())
        m_pInplaceEdit->EndEdit(FALSE);
    ClearInplaceButtons();
    // Rows come after their parent row, so one pass knows whether a row's parent stays.
    std::vector<LQUiReportRow>& rows = m_rows.m_rows;
    // Maps old row indexes to new ones, -1 for a removed row. With A at 0, its child A1 at 1 and B
    // at 2, removing A leaves -1, -1 and 0.
    std::vector<int> renumbered(rows.size(), -1);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LQUiReportRow& row = rows[i];
        const bool parentGone = row.m_nParent >= 0 && renumbered[static_cast<std::size_t>(row.m_nParent)] < 0;
        if (parentGone || outermost.count(row.m_pRecord))
            continue;
        renumbered[i] = static_cast<int>(kept);
        row.m_nIndex = static_cast<int>(kept);
        row.m_nParent = row.m_nParent >= 0 ? renumbered[static_cast<std::size_t>(row.m_nParent)] : -1;
        // Rows move forward within the same vector; kept never passes i, so no row is overwritten
        // before it has been read.
        rows[kept++] = row;
    }
    const auto moved = [&renumbered](int index) {
        return index >= 0 && index < static_cast<int>(renumbered.size())
                   ? renumbered[static_cast<std::size_t>(index)]
                   : -1;
    };
    // If the focused row was removed, this gives -1 and no row has the focus.
    m_nFocusedRow = moved(m_nFocusedRow);
    m_nEnsureVisibleRow = moved(m_nEnsureVisibleRow);
    // The records go before the view hears of it, while no row points at them any more.
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kept), rows.end());
    int removed = 0;
    // The records may sit in several lists, each of which is asked once. No outermost record has a
    // doomed ancestor, so none of these lists goes away with a record from another.
    std::unordered_set<LQUiReportRecords*> lists;
    for (const LQUiReportRecord* record : outermost)
        lists.insert(record->GetRecords());
    for (LQUiReportRecords* list : lists)
        removed += list->RemoveRecords(outermost);
    // One reset covers rows taken out in scattered places.
    ResetModel();
    return removed;
}

void LQUiReportControl::EnsureVisible(LQUiReportRow* row)
{
    if (!row || row->GetControl() != this)
        return;
    // The scroll waits for the event loop. Calls made before then share the queued timer, and the
    // last row asked for wins.
    const bool queued = m_nEnsureVisibleRow >= 0;
    m_nEnsureVisibleRow = row->GetIndex();
    if (!queued)
        QTimer::singleShot(0, this, [this] { ApplyEnsureVisible(); });
}

void LQUiReportControl::ApplyEnsureVisible()
{
    const int row = m_nEnsureVisibleRow;
    // Cleared at once: if Populate dropped a request and a new one queued a second timer, the
    // later timer finds -1 and does nothing.
    m_nEnsureVisibleRow = -1;
    if (row < 0 || row >= m_rows.GetCount())
        return;
    m_view->scrollTo(m_model->index(row, 0, QModelIndex()), QAbstractItemView::EnsureVisible);
}

namespace {
// Saved layouts start with these 4 bytes, then the version and the column count as 4 byte
// integers, 12 bytes in all. Each column follows as six integers, which makes 24 bytes.
constexpr char kStateMagic[4] = {'L', 'Q', 'R', 'S'};
constexpr std::size_t kStateHead = 12;
constexpr std::size_t kStateEntry = 24;
constexpr int kMaxStateWidth = 100000;

void putInt(std::vector<BYTE>& out, int value)
{
    const auto v = static_cast<DWORD>(value);
    // Lowest byte first, whatever the byte order of the machine: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<BYTE>(v >> shift));
}

int getInt(const BYTE* p)
{
    // Reverses putInt. The caller has to make sure that 4 bytes can be read at p.
    const DWORD v = DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
    return static_cast<int>(v);
}
} // namespace

std::vector<BYTE> LQUiReportControl::SaveState() const
{
    std::vector<BYTE> out(kStateMagic, kStateMagic + 4);
    const int count = m_pColumns->GetCount();
    putInt(out, static_cast<int>(kStateVersion));
    putInt(out, count);
    // Number and order of these fields must match kStateEntry and the offsets in ParseState.
    // Columns are written in list order; the place on screen is a field of its own.
    for (int i = 0; i < count; ++i) {
        const LQUiReportColumn* column = m_pColumns->GetAt(i);
        putInt(out, column->GetItemIndex());
        putInt(out, m_pColumns->GetVisualIndex(column));
        putInt(out, column->GetWidth());
        putInt(out, column->IsVisible() ? 1 : 0);
        putInt(out, column->GetAlignment());
        putInt(out, column->GetStateCheck());
    }
    return out;
}

BOOL LQUiReportControl::ParseState(const std::vector<BYTE>& state, std::vector<ColumnState>* columns)
{
    // The size is tested first, because the magic, the version and the count are read from these
    // leading bytes.
    if (state.size() < kStateHead || std::memcmp(state.data(), kStateMagic, 4) != 0 ||
        getInt(state.data() + 4) != static_cast<int>(kStateVersion))
        return FALSE;
    // For two columns the data must be exactly 12 + 2 * 24 = 60 bytes long.
    const int count = getInt(state.data() + 8);
    // The count must describe exactly the bytes that follow.
    if (count < 0 || count > kMaxStateColumns ||
        state.size() != kStateHead + static_cast<std::size_t>(count) * kStateEntry)
        return FALSE;
    // Filled on the side, so that the caller's vector stays as it was when a later entry is
    // refused.
    std::vector<ColumnState> parsed(static_cast<std::size_t>(count));
    std::unordered_set<int> itemIndexes;
    std::vector<bool> positions(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        const BYTE* p = state.data() + kStateHead + static_cast<std::size_t>(i) * kStateEntry;
        ColumnState& c = parsed[static_cast<std::size_t>(i)];
        c.itemIndex = getInt(p);
        c.position = getInt(p + 4);
        c.width = getInt(p + 8);
        const int visible = getInt(p + 12);
        c.alignment = getInt(p + 16);
        c.check = getInt(p + 20);
        // Positions must lie in 0 to count - 1 without repeats, so together they use each place
        // once. Item indexes must differ too, because LoadState finds the columns by them.
        if (c.position < 0 || c.position >= count || positions[static_cast<std::size_t>(c.position)] ||
            !itemIndexes.insert(c.itemIndex).second || c.width < 0 || c.width > kMaxStateWidth ||
            (visible != 0 && visible != 1) || c.alignment < 0 || c.alignment > 0xFFFF || c.check < -1 ||
            c.check > 2)
            return FALSE;
        positions[static_cast<std::size_t>(c.position)] = true;
        c.visible = visible ? TRUE : FALSE;
    }
    // Null is allowed and means that the data is only checked.
    if (columns)
        *columns = std::move(parsed);
    return TRUE;
}

BOOL LQUiReportControl::LoadState(const std::vector<BYTE>& state)
{
    std::vector<ColumnState> stored;
    // Refused data leaves the columns untouched, as nothing has been applied yet.
    if (!ParseState(state, &stored))
        return FALSE;
    std::sort(stored.begin(), stored.end(),
              [](const ColumnState& a, const ColumnState& b) { return a.position < b.position; });
    // Known columns take the stored order among themselves, in front of the ones the layout lacks.
    int next = 0;
    for (const ColumnState& c : stored) {
        LQUiReportColumn* column = m_pColumns->Find(c.itemIndex);
        if (!column)
            continue;
        // next counts only columns that were found: with X, Y, Z stored and Y unknown, X goes to 0
        // and Z to 1. Filling from the left leaves the ones already placed where they are.
        m_pColumns->ChangeColumnOrder(next++, column);
        column->SetWidth(c.width);
        column->SetVisible(c.visible);
        column->SetAlignment(c.alignment);
        // A stored -1 keeps the column's present check state.
        if (c.check >= 0)
            column->SetStateCheck(c.check);
    }
    AdjustLayout();
    return TRUE;
}

void LQUiReportControl::SetGridColor(COLORREF color)
{
    m_pPaintManager->m_clrGridLine = color;
    RedrawControl();
}

void LQUiReportControl::SetGridStyle(BOOL vertical, int style)
{
    m_bVerticalGrid = vertical ? TRUE : FALSE;
    m_nGridStyle = style;
    RedrawControl();
}

int LQUiReportControl::GetTopRowIndex() const { return m_view->verticalScrollBar()->value(); }

void LQUiReportControl::SetTopRow(int index)
{
    // The scroll range follows the rows only once the view has laid them out.
    if (m_view->verticalScrollBar()->maximum() < index)
        m_view->doItemsLayout();
    m_view->verticalScrollBar()->setValue(index);
}

int LQUiReportControl::GetPageRowCount() const
{
    // Both limits of 1 matter: the first avoids a division by zero, the second keeps a page from
    // being empty. A viewport of 210 with rows of 20 gives 10, so a partly shown row does not
    // count.
    const int h = std::max(m_pPaintManager->m_nRowHeight, 1);
    return std::max(m_view->viewport()->height() / h, 1);
}

// Sends no notification to the parent window, unlike a change of selection by mouse.
void LQUiReportControl::ClearSelection()
{
    for (int i = 0; i < m_rows.GetCount(); ++i)
        m_rows.GetAt(i)->SetSelected(FALSE);
    RedrawControl();
}

int LQUiReportControl::GetSelectedCount()
{
    int n = 0;
    for (int i = 0; i < m_rows.GetCount(); ++i)
        n += m_rows.GetAt(i)->IsSelected() ? 1 : 0;
    return n;
}

LQUiReportRow* LQUiReportControl::HitTest(CPoint point)
{
    const QPoint p = m_view->viewport()->mapFrom(this, QPoint(point.x, point.y));
    // Points over the header lie outside the viewport and hit no row.
    if (!m_view->viewport()->rect().contains(p))
        return nullptr;
    const QModelIndex index = m_view->indexAt(p);
    return index.isValid() ? m_rows.GetAt(index.row()) : nullptr;
}

LQUiReportColumn* LQUiReportControl::HitTestColumn(CPoint point) const
{
    const QPoint p = m_view->viewport()->mapFrom(this, QPoint(point.x, point.y));
    // Only x counts, so a point above or below the rows still finds a column. Right of the last
    // section the header answers -1, which GetAt turns into null.
    return m_pColumns->GetAt(m_view->header()->logicalIndexAt(p.x()));
}

CRect LQUiReportControl::GetItemRect(LQUiReportRow* row, LQUiReportColumn* column) const
{
    if (!row || !column)
        return CRect();
    // The view answers in viewport coordinates; the offset and the + 1 below convert as in
    // Delegate::paint.
    const QRect r = m_view->visualRect(m_model->index(row->GetIndex(), column->GetIndex(), QModelIndex()));
    if (!r.isValid())
        return CRect();
    const QPoint o = ViewportOffset();
    return CRect(r.left() + o.x(), r.top() + o.y(), r.right() + 1 + o.x(), r.bottom() + 1 + o.y());
}

int LQUiReportControl::GetTreeIndent(const LQUiReportRow* row) const
{
    const int depth = row ? row->GetTreeDepth() - row->GetGroupLevel() : 0;
    // Depth 0 has no indent, and deeper rows get one step more than their depth: with
    // m_nTreeIndent 16, depths 0, 1 and 2 give 0, 32 and 48.
    return m_nTreeIndent * (depth > 0 ? depth + 1 : 0);
}

void LQUiReportControl::EditItem(LQUI_REPORTRECORDITEM_ARGS* args)
{
    // A running edit is ended with TRUE before any check, so even a call with null args closes it.
    // Populate and RemoveRecordsEx end it with FALSE instead.
    if (m_pInplaceEdit && m_pInplaceEdit->IsEditing())
        m_pInplaceEdit->EndEdit(TRUE);
    ClearInplaceButtons();
    if (!args || !args->pItem || !args->pItem->IsEditable() || !m_bAllowEdit ||
        (args->pColumn && !args->pColumn->IsEditable()))
        return;
    // The item gets a copy with the cell's current rectangle; the caller's arguments stay
    // unchanged.
    LQUI_REPORTRECORDITEM_ARGS copy = *args;
    copy.rcItem = GetItemRect(copy.pRow, copy.pColumn);
    args->pItem->OnBeginEdit(&copy);
}

LQUiReportInplaceButton* LQUiReportControl::AddInplaceButton(UINT id, const LQUI_REPORTRECORDITEM_ARGS& args)
{
    auto button = std::make_unique<LQUiReportInplaceButton>(id, args, this);
    // Buttons line up leftwards from the right edge of the cell. If kWidth were 16 and the edge
    // 200, the first would span 184 to 200 and the second 168 to 184. All existing buttons are
    // counted, so they should belong to the same cell.
    const int right =
        args.rcItem.right - LQUiReportInplaceButton::kWidth * static_cast<int>(m_inplaceButtons.size());
    button->setGeometry(right - LQUiReportInplaceButton::kWidth, args.rcItem.top,
                        LQUiReportInplaceButton::kWidth, args.rcItem.Height());
    button->show();
    button->raise();
    m_inplaceButtons.push_back(std::move(button));
    // The control keeps ownership; the pointer is good until ClearInplaceButtons.
    return m_inplaceButtons.back().get();
}

LQUiReportInplaceButton* LQUiReportControl::GetInplaceButton(int index) const
{
    return index >= 0 && index < GetInplaceButtonCount()
               ? m_inplaceButtons[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void LQUiReportControl::ClearInplaceButtons()
{
    // A button may be the sender of the click being handled: delete it later.
    for (auto& button : m_inplaceButtons) {
        button->hide();
        // release gives up the ownership, otherwise clear would delete the button at once.
        button.release()->deleteLater();
    }
    m_inplaceButtons.clear();
}

LRESULT LQUiReportControl::SendNotifyMessage(UINT code, NMHDR* header)
{
    NMHDR plain{};
    // Without a header of the caller's, a local one carries the code. SendMessage returns only
    // after the parent has handled it, so a local is enough.
    if (!header)
        header = &plain;
    header->hwndFrom = m_hWnd;
    header->idFrom = GetDlgCtrlID();
    header->code = code;
    CWnd* parent = GetParent();
    if (!m_hWnd || !parent)
        return 0;
    return parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(header));
}

LRESULT LQUiReportControl::SendMessageToParent(LQUiReportRow* row, LQUiReportRecordItem* item,
                                               LQUiReportColumn* column, UINT code, const POINT* point)
{
    LQUI_REPORTRECORDITEM_NOTIFY notify{};
    notify.pRow = row;
    notify.pItem = item;
    notify.pColumn = column;
    if (point)
        notify.pt = *point;
    // The parent gets the address of hdr inside this local structure and must not keep it after
    // the call.
    return SendNotifyMessage(code, &notify.hdr);
}

BOOL LQUiReportControl::HasFocus() const
{
    // Clicks give the focus to the view, so asking the control alone would miss it.
    return hasFocus() || m_view->hasFocus() || m_view->viewport()->hasFocus();
}

void LQUiReportControl::RedrawControl()
{
    m_view->viewport()->update();
    m_view->header()->viewport()->update();
}

void LQUiReportControl::paintEvent(QPaintEvent*)
{
    // The view covers the whole client area.
}

void LQUiReportControl::AdjustLayout()
{
    if (!m_view)
        return;
    // Cells without a background of their own show the paint manager's window colour.
    const COLORREF back = m_pPaintManager->m_clrControlBack;
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
    m_view->setPalette(palette);
    m_view->header()->updateGeometry();
    // Has the view lay out its rows again with the current row height.
    m_view->doItemsLayout();
    // The view asks for the header's height when its geometry is updated.
    QEvent relayout(QEvent::LayoutRequest);
    // sendEvent delivers at once, so the geometry is up to date when this method returns.
    QCoreApplication::sendEvent(m_view, &relayout);
    RedrawControl();
}

void LQUiReportControl::RenderTo(QPainter* painter)
{
    // The control paints nothing itself; the whole picture comes from its children.
    render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void LQUiReportControl::resizeEvent(QResizeEvent* event)
{
    CWnd::resizeEvent(event);
    m_view->setGeometry(rect());
}

void LQUiReportControl::OnLButtonDown(UINT flags, CPoint point)
{
    LQUiReportRow* row = HitTest(point);
    // A click outside the rows keeps the selection and sends no notification.
    if (!row)
        return;
    LQUiReportColumn* column = HitTestColumn(point);
    const CRect cell = GetItemRect(row, column);
    // The expand glyph of the tree column toggles the children.
    if (column && column->IsTreeColumn() && row->HasChildren()) {
        // The glyph takes one step of m_nTreeIndent behind the row's indent: with an indent of 32
        // and a step of 16, x from cell.left + 32 to cell.left + 47.
        const int glyphLeft = cell.left + GetTreeIndent(row);
        if (point.x >= glyphLeft && point.x < glyphLeft + m_nTreeIndent) {
            row->GetRecord()->SetExpanded(!row->IsExpanded());
            // Rebuilds m_rows, so row is invalid from here on. The click ends without a change of
            // selection.
            Populate();
            return;
        }
    }
    // Read before the focus moves: the first click on a cell focuses it, and a further one on the
    // same cell starts the edit.
    const bool wasFocused = row->IsFocused() && m_pFocusedColumn == column;
    if (!(flags & MK_CONTROL)) {
        for (int i = 0; i < m_rows.GetCount(); ++i)
            m_rows.GetAt(i)->SetSelected(FALSE);
        row->SetSelected(TRUE);
    } else {
        // With Ctrl held only this row is toggled, and the others keep their state.
        row->SetSelected(!row->IsSelected());
    }
    m_nFocusedRow = row->GetIndex();
    m_pFocusedColumn = column;
    RedrawControl();
    LQUI_REPORTRECORDITEM_CLICKARGS args;
    if (MakeClickArgs(point, args)) {
        // An item with a checkbox gets OnClick each time, even when its cell already has the
        // focus.
        if (wasFocused && !args.pItem->HasCheckbox())
            EditItem(&args);
        else
            args.pItem->OnClick(&args);
    }
    // The click may have rebuilt the rows: the row is looked up again.
    NotifyAt(point, LQUI_NM_REPORT_SELCHANGED);
}

void LQUiReportControl::NotifyAt(CPoint point, UINT code)
{
    LQUiReportRow* row = HitTest(point);
    LQUiReportColumn* column = row ? HitTestColumn(point) : nullptr;
    LQUiReportRecordItem* item = column ? row->GetRecord()->GetItem(column->GetItemIndex()) : nullptr;
    // Sent even when nothing is hit; row, item and column may then be null, and the parent has to
    // expect that.
    SendMessageToParent(row, item, column, code, &point);
}

void LQUiReportControl::OnRButtonDown(UINT, CPoint point)
{
    // A right click on an unselected row selects it alone first, so the menu is about that row.
    if (LQUiReportRow* row = HitTest(point); row && !row->IsSelected()) {
        for (int i = 0; i < m_rows.GetCount(); ++i)
            m_rows.GetAt(i)->SetSelected(FALSE);
        row->SetSelected(TRUE);
        m_nFocusedRow = row->GetIndex();
        RedrawControl();
        NotifyAt(point, LQUI_NM_REPORT_SELCHANGED);
    }
    // Goes out for each right click, after any change of selection. The cell is looked up afresh,
    // as the parent may have rebuilt the rows while handling the first message.
    NotifyAt(point, LQUI_NM_REPORT_RCLICK);
}

bool LQUiReportControl::MakeClickArgs(CPoint point, LQUI_REPORTRECORDITEM_CLICKARGS& args)
{
    LQUiReportRow* row = HitTest(point);
    LQUiReportColumn* column = row ? HitTestColumn(point) : nullptr;
    LQUiReportRecordItem* item = column ? row->GetRecord()->GetItem(column->GetItemIndex()) : nullptr;
    // args is filled only when row, column and item are all found, so callers may use pItem
    // without a test after true.
    if (!item)
        return false;
    args.pControl = this;
    args.pRow = row;
    args.pColumn = column;
    args.pItem = item;
    args.rcItem = GetItemRect(row, column);
    args.ptClient = point;
    return true;
}

void LQUiReportControl::OnLButtonDblClk(UINT, CPoint point)
{
    LQUI_REPORTRECORDITEM_CLICKARGS args;
    if (MakeClickArgs(point, args))
        args.pItem->OnDblClick(&args);
    // Sent after the item's own handler, also when no item was hit. The position is searched
    // again, since that handler may have rebuilt the rows.
    NotifyAt(point, LQUI_NM_REPORT_DBLCLK);
}
