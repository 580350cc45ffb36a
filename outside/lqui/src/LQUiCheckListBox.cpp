/*
 * Adds a check box to each list box item by making the items of the underlying Qt model checkable.
 * New strings are caught in WindowProc after the base class has inserted them, and changes the
 * user makes reach the parent as CLBN_CHKCHANGE. m_bSetting is shared by these paths to keep
 * changes made by code silent.
 */
#include <lqui/LQUiCheckListBox.h>

#include <mfcwnd/DialogMessages.h>

#include <QListView>
#include <QStandardItemModel>

namespace {

QStandardItemModel* modelOf(const CListBox& list)
{
    return list.GetListWidget() ? qobject_cast<QStandardItemModel*>(list.GetListWidget()->model()) : nullptr;
}

QStandardItem* itemAt(const CListBox& list, int index)
{
    QStandardItemModel* model = modelOf(list);
    return model && index >= 0 && index < model->rowCount() ? model->item(index) : nullptr;
}

} // namespace

LQUiCheckListBox::LQUiCheckListBox() = default;
LQUiCheckListBox::~LQUiCheckListBox() = default;

void LQUiCheckListBox::PreSubclassWindow()
{
    LQUiListBox::PreSubclassWindow();
    QStandardItemModel* model = modelOf(*this);
    if (!model)
        return;
    QObject::connect(model, &QStandardItemModel::itemChanged, this, [this](QStandardItem*) {
        if (!m_bSetting)
            Notify(CLBN_CHKCHANGE);
    });
}

LRESULT LQUiCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = LQUiListBox::WindowProc(message, wParam, lParam);
    // For both messages the result is the new item's index, or negative on failure, when there is
    // no item to prepare.
    if ((message == LB_ADDSTRING || message == LB_INSERTSTRING) && result >= 0) {
        if (QStandardItem* item = itemAt(*this, static_cast<int>(result))) {
            // Both setters below raise itemChanged, which would otherwise report a check change
            // for every string added.
            m_bSetting = true;
            item->setCheckable(true);
            item->setCheckState(Qt::Unchecked);
            m_bSetting = false;
        }
    }
    return result;
}

int LQUiCheckListBox::SetCheck(int index, int check)
{
    QStandardItem* item = itemAt(*this, index);
    if (!item)
        return LB_ERR;
    m_bSetting = true;
    // Any value but BST_CHECKED clears the box, so BST_INDETERMINATE ends up unchecked.
    item->setCheckState(check == BST_CHECKED ? Qt::Checked : Qt::Unchecked);
    m_bSetting = false;
    return 0;
}

int LQUiCheckListBox::GetCheck(int index) const
{
    const QStandardItem* item = itemAt(*this, index);
    if (!item)
        return LB_ERR;
    return item->checkState() == Qt::Checked ? BST_CHECKED : BST_UNCHECKED;
}
