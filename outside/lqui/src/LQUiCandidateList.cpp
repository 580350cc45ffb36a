/*
 * Shows a list whose cells hold either a picture or text, drawn by the class itself instead of the
 * tree view's standard delegate. The view asks the delegate to paint a cell, the delegate hands it
 * to DrawCell, and DrawCell looks up the row's image indices and falls back to the item text. Row
 * changes in the view's selection model come back through OnSelectionChanged and leave as
 * LVN_ITEMCHANGED. Create must succeed first, since it installs the delegate and the connection
 * behind both paths.
 */
#include <lqui/LQUiCandidateList.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

class LQUiCandidateList::Delegate : public QStyledItemDelegate
{
public:
    Delegate(LQUiCandidateList* list, QObject* parent) : QStyledItemDelegate(parent), m_list(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        m_list->DrawCell(*painter, option.rect, index.row(), index.column(), selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The width stays Qt's own; only the height is replaced, so SetRowHeight has to force a
        // new layout before a changed value shows.
        size.setHeight(m_list->GetRowHeight());
        return size;
    }

private:
    LQUiCandidateList* m_list;
};

LQUiCandidateList::LQUiCandidateList() = default;

LQUiCandidateList::~LQUiCandidateList() = default;

BOOL LQUiCandidateList::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CListCtrl::Create(style, rect, parent, id))
        return FALSE;
    QTreeView* view = GetTreeWidget();
    // The view is the delegate's parent and deletes it, because setItemDelegate takes no
    // ownership.
    m_delegate = new Delegate(this, view);
    view->setItemDelegate(m_delegate);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // This is tied to the selection model the view has now; giving the view another model would
    // bring a new selection model without the connection.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [this](const QModelIndex& now, const QModelIndex& before) {
                         OnSelectionChanged(now.isValid() ? now.row() : -1,
                                            before.isValid() ? before.row() : -1);
                     });
    return TRUE;
}

const QImage* LQUiCandidateList::GetImage(int index) const
{
    return index >= 0 && index < GetImageCount() ? &m_images[static_cast<std::size_t>(index)] : nullptr;
}

void LQUiCandidateList::SetItemImages(int row, std::vector<int> images)
{
    if (row < 0)
        return;
    // The table grows on demand: setting row 5 on an empty table makes six entries, and rows 0 to
    // 4 get empty lists, which draw as text.
    if (static_cast<std::size_t>(row) >= m_rowImages.size())
        m_rowImages.resize(static_cast<std::size_t>(row) + 1);
    m_rowImages[static_cast<std::size_t>(row)] = std::move(images);
    if (QTreeView* view = GetTreeWidget())
        view->viewport()->update();
}

std::vector<int> LQUiCandidateList::GetItemImages(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < m_rowImages.size()
               ? m_rowImages[static_cast<std::size_t>(row)]
               : std::vector<int>();
}

// The answer is -1 for a row or column without an image entry, which sends DrawCell to its text
// branch.
int LQUiCandidateList::GetCellImage(int row, int column) const
{
    const std::vector<int> images = GetItemImages(row);
    return column >= 0 && static_cast<std::size_t>(column) < images.size()
               ? images[static_cast<std::size_t>(column)]
               : -1;
}

void LQUiCandidateList::SetRowHeight(int height)
{
    // Zero and negative heights become 1, so a row can't collapse to nothing.
    m_rowHeight = std::max(1, height);
    if (QTreeView* view = GetTreeWidget())
        view->doItemsLayout();
}

void LQUiCandidateList::AutoSizeColumn(int column)
{
    QTreeView* view = GetTreeWidget();
    if (!view || column < 0 || column >= GetColumnCount())
        return;
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int row = 0; row < GetItemCount(); ++row)
        widest = std::max(widest,
                          metrics.horizontalAdvance(QString::fromUtf8(GetItemText(row, column).GetString())));
    // The 4 extra pixels match the 2 that DrawCell leaves free on each side of the text: a widest
    // text of 60 gives a column of 64. Pictures are not measured.
    view->setColumnWidth(column, widest + 4);
}

int LQUiCandidateList::GetSelectedRow() const
{
    QTreeView* view = GetTreeWidget();
    if (!view || !view->selectionModel())
        return -1;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void LQUiCandidateList::SelectRow(int row)
{
    QTreeView* view = GetTreeWidget();
    if (!view || !view->selectionModel() || row < 0 || row >= GetItemCount())
        return;
    // Setting the current index also raises currentRowChanged, so selecting by code notifies just
    // as a click does; choosing the row that is already current sends nothing. The Rows flag marks
    // every cell of the row, which gives each one the selected state when painted.
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void LQUiCandidateList::DrawCell(QPainter& painter, const QRect& cell, int row, int column,
                                 bool selected) const
{
    const QPalette palette = GetTreeWidget() ? GetTreeWidget()->palette() : QApplication::palette();
    painter.fillRect(cell, palette.color(QPalette::Base));
    const int image = GetCellImage(row, column);
    // An index outside the image list yields null here and is treated like no image at all.
    if (const QImage* picture = image >= 0 ? GetImage(image) : nullptr) {
        // Centres the picture at its own size: 16 pixels wide in a cell of 40 starts 12 from the
        // left. A picture larger than the cell gets a negative offset and is not scaled down.
        const QPoint at(cell.left() + (cell.width() - picture->width()) / 2,
                        cell.top() + (cell.height() - picture->height()) / 2);
        painter.drawImage(at, *picture);
    } else {
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         QString::fromUtf8(GetItemText(row, column).GetString()));
    }
    // The tint is blended over the finished content, so it has to come after the picture or text;
    // the grid lines follow it and keep their plain grey.
    if (selected) {
        QColor tint = palette.color(QPalette::Highlight);
        tint.setAlpha(kSelectionAlpha);
        painter.fillRect(cell, tint);
    }
    // Grey lines under the cell and at its right, but not after the last column.
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    if (column < GetColumnCount() - 1)
        painter.drawLine(cell.topRight(), cell.bottomRight());
}

void LQUiCandidateList::OnSelectionChanged(int row, int previous)
{
    if (!m_hWnd)
        return;
    NMLISTVIEW notify{};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = GetDlgCtrlID();
    notify.hdr.code = LVN_ITEMCHANGED;
    // When no row is current any more, row is -1, so iItem is -1 and the new state is 0.
    notify.iItem = row;
    notify.uNewState = row >= 0 ? LVIS_SELECTED : 0;
    notify.uOldState = previous >= 0 ? LVIS_SELECTED : 0;
    notify.uChanged = 0x8; // the state
    Notify(&notify.hdr);
}
