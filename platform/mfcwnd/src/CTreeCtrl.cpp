/*
 * Presents a QTreeWidget as a tree control whose handles are the addresses of its items. Methods
 * that take an item handle pass it through Find, which walks the tree and yields null for an
 * address no longer there, so lookups cost time in proportion to the tree. The text, check state
 * and caller's data live in the Qt item itself. A change of the current item, by click or by
 * SelectItem, is sent to the parent as TVN_SELCHANGED, except while InsertItem holds m_quiet.
 */
#include <mfcwnd/CTreeCtrl.h>

#include "SortedPlace.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// A role of its own keeps the caller's data apart from the text and check state of the same
// column.
constexpr int kDataRole = Qt::UserRole + 1;

HTREEITEM handleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }

} // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("SysTreeView32", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    m_tree = new QTreeWidget(this);
    m_tree->setGeometry(0, 0, width(), height());
    m_tree->setHeaderHidden(true);
    m_tree->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    m_tree->setColumnCount(1);
    m_tree->setRootIsDecorated(style & TVS_LINESATROOT);
    m_tree->setItemsExpandable(style & TVS_HASBUTTONS);
    m_tree->setIndentation((style & (TVS_HASLINES | TVS_HASBUTTONS)) ? 19 : 10);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                // InsertItem raises m_quiet around its change, and without a handle there is no
                // parent to notify.
                if (m_quiet || !m_hWnd)
                    return;
                NMTREEVIEW notify{};
                notify.hdr = NMHDR{m_hWnd, GetDlgCtrlID(), TVN_SELCHANGED};
                notify.itemOld.hItem = handleOf(previous);
                // Either side may be null, as when nothing was current before; handle and data are
                // then both zero.
                notify.itemOld.lParam =
                    previous ? static_cast<LPARAM>(previous->data(0, kDataRole).toLongLong()) : 0;
                notify.itemNew.hItem = handleOf(current);
                notify.itemNew.lParam =
                    current ? static_cast<LPARAM>(current->data(0, kDataRole).toLongLong()) : 0;
                ::SendMessageA(::GetParent(m_hWnd), WM_NOTIFY, GetDlgCtrlID(),
                               reinterpret_cast<LPARAM>(&notify));
            });
    setFocusProxy(m_tree);
    m_tree->show();
    return TRUE;
}

QTreeWidgetItem* CTreeCtrl::Find(HTREEITEM item) const
{
    if (!m_tree || !item)
        return nullptr;
    // A handle is only trusted once it is found in the tree: a stale one answers null.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (handleOf(*it) == item)
            return *it;
    return nullptr;
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after)
{
    if (!m_tree)
        return nullptr;
    // Null and TVI_ROOT both mean the top level, whose items are children of Qt's invisible root.
    QTreeWidgetItem* parentItem = parent == TVI_ROOT || !parent ? m_tree->invisibleRootItem() : Find(parent);
    if (!parentItem)
        return nullptr;
    const QString label = QString::fromUtf8(text ? text : "");
    // The end is the default place, used for TVI_LAST and for a null handle.
    int at = parentItem->childCount();
    if (after == TVI_FIRST) {
        at = 0;
    } else if (after == TVI_SORT) {
        at = SortedPlace(
            parentItem->childCount(), [parentItem](int i) { return parentItem->child(i)->text(0); }, text);
    } else if (after != TVI_LAST && after) {
        // The item to insert after must be a child of the same parent, otherwise nothing is
        // inserted. Qt reports null, not the invisible root, as the parent of a top-level item,
        // hence the translation in the test.
        QTreeWidgetItem* previous = Find(after);
        if (!previous ||
            previous->parent() != (parentItem == m_tree->invisibleRootItem() ? nullptr : parentItem))
            return nullptr;
        // After the child at index 1 the new item goes to index 2.
        at = parentItem->indexOfChild(previous) + 1;
    }
    auto* item = new QTreeWidgetItem(QStringList{label});
    item->setData(0, kDataRole, 0LL);
    // Qt draws a check box only for an item that has a check state, so setting one creates the
    // box.
    if (GetStyle() & TVS_CHECKBOXES)
        item->setCheckState(0, Qt::Unchecked);
    // The old value is put back rather than false, so an insertion nested in another quiet section
    // does not end it early.
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    parentItem->insertChild(at, item);
    m_quiet = wasQuiet;
    return handleOf(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    // TVI_ROOT is a marker and not an item in the tree, so it has to be caught before Find.
    if (item == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* found = Find(item);
    if (!found)
        return FALSE;
    // Deleting a Qt item takes it out of the tree together with its children; Find then answers
    // null for all their handles.
    delete found;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    if (!m_tree)
        return FALSE;
    m_tree->clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    UINT n = 0;
    // The iterator visits items at every depth, including those under collapsed parents.
    if (m_tree)
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
            ++n;
    return n;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    const QTreeWidgetItem* found = Find(item);
    return found ? CString(found->text(0).toUtf8().constData()) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text)
{
    QTreeWidgetItem* found = Find(item);
    if (!found)
        return FALSE;
    found->setText(0, QString::fromUtf8(text ? text : ""));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    const QTreeWidgetItem* found = Find(item);
    return found ? static_cast<DWORD_PTR>(found->data(0, kDataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    QTreeWidgetItem* found = Find(item);
    if (!found)
        return FALSE;
    found->setData(0, kDataRole, static_cast<qulonglong>(data));
    return TRUE;
}

BOOL CTreeCtrl::GetCheck(HTREEITEM item) const
{
    const QTreeWidgetItem* found = Find(item);
    return found && found->checkState(0) == Qt::Checked;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check)
{
    QTreeWidgetItem* found = Find(item);
    if (!found)
        return FALSE;
    found->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return m_tree && m_tree->topLevelItemCount() ? handleOf(m_tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    const QTreeWidgetItem* found = Find(item);
    return found ? handleOf(found->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    // Null and TVI_ROOT ask for the first top-level item, as in InsertItem.
    if (item == TVI_ROOT || !item)
        return GetRootItem();
    const QTreeWidgetItem* found = Find(item);
    return found && found->childCount() ? handleOf(found->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    QTreeWidgetItem* found = Find(item);
    if (!found)
        return nullptr;
    // Siblings at the top level hang under the invisible root, although parent() is null for them.
    // m_tree is set here, since Find found something.
    QTreeWidgetItem* parent = found->parent() ? found->parent() : m_tree->invisibleRootItem();
    const int next = parent->indexOfChild(found) + 1;
    return next < parent->childCount() ? handleOf(parent->child(next)) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return m_tree ? handleOf(m_tree->currentItem()) : nullptr; }

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    if (!m_tree)
        return FALSE;
    // A null handle clears the current item, while an unknown one leaves it alone and returns
    // FALSE.
    QTreeWidgetItem* found = item ? Find(item) : nullptr;
    if (item && !found)
        return FALSE;
    m_tree->setCurrentItem(found);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    QTreeWidgetItem* found = Find(item);
    if (!found)
        return FALSE;
    // TVE_TOGGLE flips the state, TVE_EXPAND opens, and other codes close the item.
    found->setExpanded(code == TVE_TOGGLE ? !found->isExpanded() : code == TVE_EXPAND);
    return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    const QTreeWidgetItem* found = Find(item);
    return found && found->childCount() > 0;
}

void CTreeCtrl::resizeEvent(QResizeEvent* e)
{
    if (m_tree)
        m_tree->setGeometry(0, 0, width(), height());
    CWnd::resizeEvent(e);
}
