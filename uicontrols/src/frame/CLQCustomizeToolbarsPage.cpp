#include <lquiex/CLQCustomizeToolbarsPage.h>

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiCustomizeSheet.h>

#include <QListWidget>
#include <QSignalBlocker>

CLQCustomizeToolbarsPage::CLQCustomizeToolbarsPage(LQUiCustomizeSheet* sheet)
    : LQUiCustomizeToolbarsPage(sheet)
{
}

void CLQCustomizeToolbarsPage::RefreshToolbarsList()
{
    QListWidget* list = GetToolbarList();
    LQUiCommandBars* bars = GetSheet() ? GetSheet()->GetCommandBars() : nullptr;
    const QListWidgetItem* current = list->currentItem();
    const int selected = current ? current->data(Qt::UserRole).toInt() : -1;
    const QListWidgetItem* top = list->itemAt(0, 0);
    const int topIndex = top ? list->row(top) : 0;
    {
        // Filling the list is no change of a bar's visibility.
        const QSignalBlocker quiet(list);
        list->clear();
        for (int i = 0; bars && i < bars->GetCount(); ++i) {
            const LQUiToolBar* bar = bars->GetAt(i);
            if (bar->GetType() == LQUI_BARTYPE_MENUBAR || !bar->IsContextMenuPresent())
                continue;
            auto* item = new QListWidgetItem(QString::fromUtf8(bar->GetTitle().GetString()), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(bar->IsVisible() ? Qt::Checked : Qt::Unchecked);
            item->setData(Qt::UserRole, i);
            if (i == selected)
                list->setCurrentItem(item);
        }
    }
    const QListWidgetItem* newTop = list->itemAt(0, 0);
    if ((newTop ? list->row(newTop) : 0) != topIndex && topIndex < list->count())
        list->scrollToItem(list->item(topIndex), QAbstractItemView::PositionAtTop);
    UpdateButtons();
}
